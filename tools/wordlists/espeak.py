"""Pronunciations from espeak-ng (American English) for words neither the
CMU dictionary nor the word's parts give, mapped onto the CMU phone set:
espeak's own phoneme names (its -x output), stress marks ' (primary) and
, (secondary) before a syllable's vowel."""

import subprocess

from wordlists.phones import compact, with_primary
from wordlists.sources import fail

COMMAND = ["espeak-ng", "-q", "-v", "en-us", "-x", "--sep=_"]

# espeak's vowels: CMU phones, the first taking the syllable's stress.
VOWELS = {
    "a": "AE", "aa": "AE", "a#": "AH", "A:": "AA", "A@": "AA R", "0": "AA",
    "aI": "AY", "aI@": "AY ER", "aI3": "AY ER", "aU": "AW", "aU@": "AW ER",
    "@": "AH", "@2": "AH", "@5": "AH", "@L": "AH L", "3": "ER", "3:": "ER",
    "E": "EH", "e": "EH", "e@": "EH R", "eI": "EY", "I": "IH", "I2": "IH",
    "I#": "AH", "i": "IY", "i:": "IY", "i::": "IY", "i@": "IY AH",
    "i@3": "IH R",
    "O": "AO", "O:": "AO", "O@": "AO R", "o@": "AO R", "oU": "OW",
    "@U": "OW", "OI": "OY", "U": "UH", "U@": "UH R", "u:": "UW", "u": "UW",
    "V": "AH", "IR": "IH R", "VR": "ER", "aI2": "AY", "o": "OW",
    "O2": "AO", "@-": "AH", "A~": "AA N", "O~": "AO N",
}
# Unstressed vowels that the dictionary writes otherwise, by what follows:
# the endings -es and -ed are IH0 (boxes, wanted), unstressed "near" is
# IY0 ER0 (barriers).
UNSTRESSED = {
    "I#": lambda after: "IH" if after in (["z"], ["d"]) else "AH",
    "i@3": lambda after: "IY ER",
}
# espeak's consonants; None: no sound of CMU's (a linking r, a pause).
CONSONANTS = {
    "p": "P", "b": "B", "t": "T", "d": "D", "k": "K", "g": "G", "f": "F",
    "v": "V", "T": "TH", "D": "DH", "s": "S", "z": "Z", "S": "SH", "Z": "ZH",
    "h": "HH", "tS": "CH", "dZ": "JH", "m": "M", "n": "N", "N": "NG",
    "l": "L", "r": "R", "j": "Y", "w": "W", "t#": "T", "d#": "D", "?": "T",
    "x": "K", "C": "HH", "hw": "W", "l/": "L", "r-": None, "n-": "AH0 N",
    "m-": "AH0 M", "l-": "AH0 L", "z#": "Z", "s#": "S", "t2": "T",
    "l#": "L", ";": None, "|": None, "": None,
}


def phones_of(spoken):
    """espeak's phonemes of one word ("h_@_l_'oU") as CMU phones with
    stress, or None where one is not known."""
    out = []
    tokens = spoken.replace(" ", "_").split("_")
    for at, token in enumerate(tokens):
        stress = "0"
        while token[:1] in ("'", ",", "%", "="):
            stress = {"'": "1", ",": "2"}.get(token[0], stress)
            token = token[1:]
        if token in VOWELS:
            first, *rest = VOWELS[token].split()
            if stress == "0" and token in UNSTRESSED:
                first, *rest = UNSTRESSED[token](tokens[at + 1:]).split()
            out.append(first + stress)
            out += [p + "0" if p in ("ER", "AH") else p for p in rest]
        elif token in CONSONANTS:
            if CONSONANTS[token]:
                out += CONSONANTS[token].split()
        else:
            return None
    # "Aaron" is A@ r, "adulterate" 3 r: one R.
    phones = [p for i, p in enumerate(out)
              if not (i and p == "R" and out[i - 1] in ("R", "ER0", "ER1",
                                                         "ER2"))]
    return " ".join(phones) if phones else None


def to_codes(spoken):
    phones = phones_of(spoken)
    if phones is None:
        return None
    return with_primary(compact(phones, "espeak-ng"))


def speak(words):
    """{word: codes} for `words`, read in one run of espeak-ng; a word
    whose phonemes cannot be mapped is left out.  Each word is a sentence
    of its own, so each comes back on its own line, unaffected by the
    words beside it."""
    words = list(words)
    if not words:
        return {}
    result = subprocess.run(COMMAND, input="".join(w + ".\n" for w in words),
                            capture_output=True, encoding="utf-8")
    lines = result.stdout.splitlines()
    if result.returncode != 0 or len(lines) != len(words):
        fail(f"espeak-ng gave {len(lines)} lines for {len(words)} words "
             f"(exit {result.returncode}): {result.stderr.strip()}")
    found = {}
    for word, line in zip(words, lines):
        codes = to_codes(line.strip())
        if codes:
            found[word] = codes
    return found
