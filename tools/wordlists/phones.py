"""The CMU phone set and the one-letter codes angol.kiejtes writes them in
(a consonant a small letter, a vowel a capital and its stress digit), with
what the derivations need to know of a coded pronunciation."""

from wordlists.sources import fail

CONSONANTS = ["B", "CH", "D", "DH", "F", "G", "HH", "JH", "K", "L", "M", "N",
              "NG", "P", "R", "S", "SH", "T", "TH", "V", "W", "Y", "Z", "ZH"]
VOWELS = ["AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY",
          "OW", "OY", "UH", "UW"]
CODES = {phone: chr(ord("a") + i) for i, phone in enumerate(CONSONANTS)}
CODES.update({phone: chr(ord("A") + i) for i, phone in enumerate(VOWELS)})


def compact(phones, source="CMU"):
    """"L AH1 V" -> "jC1t"."""
    out = []
    for phone in phones.split():
        base, stress = phone.rstrip("012"), phone[len(phone.rstrip("012")):]
        if base not in CODES or (base in VOWELS) != (stress != "") \
                or len(stress) > 1:
            fail(f"{source}: unknown phone {phone}")
        out.append(CODES[base] + stress)
    return "".join(out)


def sounds(codes):
    """The sounds of a coded pronunciation, a vowel with its stress."""
    out, i = [], 0
    while i < len(codes):
        step = 2 if codes[i].isupper() else 1
        out.append(codes[i:i + step])
        i += step
    return out


def rhyme_part(codes):
    """From the last vowel with primary stress (else secondary, else any)
    to the end, stress left out: what a perfect rhyme compares."""
    parts = sounds(codes)
    start = 0
    for wanted in ("1", "2", "0"):
        found = [i for i, s in enumerate(parts) if s.endswith(wanted)]
        if found:
            start = found[-1]
            break
    return "".join(s[0] for s in parts[start:])


def last_sound(codes):
    return sounds(codes)[-1] if codes else ""


def demoted(codes):
    """Primary stress made secondary: a compound's later members."""
    return codes.replace("1", "2")


def with_primary(codes):
    """A pronunciation with one primary stress at least: the last
    secondary, else the first vowel, takes it when none has it."""
    if "1" in codes or not any(c.isdigit() for c in codes):
        return codes
    at = codes.rfind("2")
    if at < 0:
        at = next(i for i, c in enumerate(codes) if c.isdigit())
    return codes[:at] + "1" + codes[at + 1:]
