"""Pronunciations of words the CMU dictionary lacks, built from words it
has: inflections and stress-neutral suffixes (loves, stopped, happier,
happily, kindness), unstressed prefixes (unhappy) and compounds
(cookstove = cook + stove).  Built so for the words the dictionary has,
nine in ten rhyme as its own entries do (tests/test_agreement.py).

`known(word)` gives a word's pronunciations (a list of codes) or nothing;
words are in small letters."""

from wordlists.phones import compact, demoted, last_sound

SIBILANTS = {compact(p) for p in ("S", "Z", "SH", "ZH", "CH", "JH")}
VOICELESS = {compact(p) for p in ("P", "T", "K", "F", "TH")}
T_OR_D = {compact("T"), compact("D")}
SCHWA_L = compact("AH0 L")   # the end of "simple", which -ly and -ing drop
FINAL_Y = compact("IY0")     # the end of "happy", reduced before -ly, -ful
L = compact("L")

# A compound's members are words of the list that the dictionary has, at
# least this long, so that "carpet" does not become car + pet, and not
# word-like endings (abortion is no abort + ion).
MEMBER = 4
NOT_LAST = {"able", "ability", "ably", "ally", "ation", "ions",
            "less", "ment", "ness", "ship", "ward"}
# Unstressed prefixes the stem's stress survives: unhappy, remake.
PREFIXES = {
    "un": "AH0 N", "re": "R IY0", "non": "N AA2 N", "dis": "D IH0 S",
    "mis": "M IH0 S", "multi": "M AH2 L T IY0", "semi": "S EH2 M IY0",
}


def s_ending(codes):
    """-s, -es, -'s: IH0 Z after a sibilant, S after a voiceless sound,
    else Z."""
    last = last_sound(codes)
    if last in SIBILANTS:
        return codes + compact("IH0 Z")
    return codes + (compact("S") if last in VOICELESS else compact("Z"))


def ed_ending(codes):
    """-ed: IH0 D after T or D, T after a voiceless sound, else D."""
    last = last_sound(codes)
    if last in T_OR_D:
        return codes + compact("IH0 D")
    voiceless = last in VOICELESS or last in SIBILANTS and \
        last not in (compact("Z"), compact("ZH"), compact("JH"))
    return codes + (compact("T") if voiceless else compact("D"))


def suffix(phones, drop_schwa_l=False, reduce_y=False):
    """A stress-neutral ending added to a stem's pronunciation."""
    ending = compact(phones)

    def add(codes):
        if drop_schwa_l and codes.endswith(SCHWA_L):
            codes = codes[:-len(SCHWA_L)] + compact("L")
        if reduce_y and codes.endswith(FINAL_Y):
            codes = codes[:-len(FINAL_Y)] + compact("AH0")
        if ending.startswith(L) and codes.endswith(L):
            return codes + ending[len(L):]      # one L in "fully", "simply"
        return codes + ending
    return add


def _vowel_suffix(phones, **how):
    """Spellings of an ending that starts with a vowel: added, after a
    silent e dropped, after a doubled consonant."""
    add = suffix(phones, **how)
    return [("", add), ("e", add), ("double", add)]


def _spellings(word, ending, ways):
    """After one vowel letter and one consonant the silent e comes first:
    hoping is hope + ing, not hop + ing, which would be hopping."""
    stem = word[:len(word) - len(ending)]
    if len(stem) >= 3 and stem[-1] not in "aeiouwxy" \
            and stem[-2] in "aeiou" and stem[-3] not in "aeiou":
        return sorted(ways, key=lambda way: way[0] != "e")
    return ways


# (ending as spelled, [(how the stem is spelled, pronunciation rule)]);
# "double" takes off the doubled consonant (stopped), "y" puts back the y
# that became i (carried), "e" the silent e dropped (loving).
ENDINGS = [
    ("'s", [("", s_ending)]),
    ("'", [("", lambda codes: codes)]),
    ("ies", [("y", s_ending)]),
    ("s", [("", s_ending)]),
    ("es", [("", s_ending)]),
    ("ied", [("y", ed_ending)]),
    ("ed", [("", ed_ending), ("e", ed_ending), ("double", ed_ending)]),
    ("ing", _vowel_suffix("IH0 NG", drop_schwa_l=True)
     + [("ie", suffix("IH0 NG"))]),
    ("ier", [("y", suffix("ER0"))]),
    ("er", _vowel_suffix("ER0", drop_schwa_l=True)),
    ("iest", [("y", suffix("AH0 S T"))]),
    ("est", _vowel_suffix("AH0 S T")),
    ("ily", [("y", suffix("L IY0", reduce_y=True))]),
    ("ly", [("", suffix("L IY0")), ("le", suffix("L IY0", drop_schwa_l=True))]),
    ("iness", [("y", suffix("N AH0 S"))]),
    ("ness", [("", suffix("N AH0 S"))]),
    ("less", [("", suffix("L AH0 S"))]),
    ("iful", [("y", suffix("F AH0 L", reduce_y=True))]),
    ("ful", [("", suffix("F AH0 L"))]),
    ("ment", [("", suffix("M AH0 N T"))]),
    ("ish", _vowel_suffix("IH0 SH")),
    ("y", _vowel_suffix("IY0")),
]


def stems(word, ending, spelling):
    """The stem `word` is built on, spelled as `spelling` says, or None."""
    if not word.endswith(ending) or len(word) - len(ending) < 2:
        return None
    stem = word[:len(word) - len(ending)]
    if spelling == "double":
        if len(stem) < 4 or stem[-1] != stem[-2] or stem[-1] in "aeiouy":
            return None
        return stem[:-1]
    if spelling == "" and ending == "s" and stem.endswith("s"):
        return None             # "glass" is no plural of "glas"
    if ending == "es" and not stem.endswith(("s", "x", "z", "ch", "sh", "o")):
        return None             # boxes, wishes, potatoes; not "Andes"
    if spelling == "ie":
        return stem[:-1] + "ie" if stem.endswith("y") else None
    return stem + spelling


class Deriver:
    """Pronunciations from parts, for words of the list `vocabulary` (small
    letters) with the dictionary `known`."""

    def __init__(self, known, vocabulary):
        self.known = known
        self.vocabulary = vocabulary
        self.memo = {}

    def pronounce(self, word, depth=2):
        """CMU's own, else derived (each part at most `depth` deep)."""
        found = self.known(word)
        if found:
            return found
        return self.derive(word, depth) if depth > 0 else None

    def derive(self, word, depth=2):
        key = (word, depth)
        if key not in self.memo:
            self.memo[key] = self._inflected(word, depth) or \
                self._prefixed(word, depth) or \
                self._compound(word, depth)
        return self.memo[key]

    def _inflected(self, word, depth):
        for ending, ways in ENDINGS:
            for spelling, rule in _spellings(word, ending, ways):
                stem = stems(word, ending, spelling)
                if not stem:
                    continue
                found = self.pronounce(stem, depth - 1) \
                    if stem in self.vocabulary else \
                    self.known(stem) if len(stem) >= MEMBER else None
                if found and ending == "y" and (
                        found[0][-1].isdigit()
                        or sum(c.isdigit() for c in found[0]) > 1):
                    # -y makes words of one-syllable stems ending in a
                    # consonant (dusty, sunny); "abbey" is no abbe + y
                    found = None
                if found:
                    return _unique(rule(codes) for codes in found)
        return None

    def _prefixed(self, word, depth):
        for prefix in sorted(PREFIXES):
            rest = word[len(prefix):]
            if word.startswith(prefix) and len(rest) >= MEMBER \
                    and rest in self.vocabulary:
                found = self.pronounce(rest, depth - 1)
                if found:
                    return [compact(PREFIXES[prefix]) + codes
                            for codes in found]
        return None

    def _compound(self, word, depth):
        """The split with the longest last member that the dictionary has,
        both members words of the list, the first of one syllable (cook,
        fire, hand: longer ones lead as often as not with a prefix's
        stress); the first keeps its stress, the last's primary becomes
        secondary, as the dictionary writes compounds."""
        for at in range(MEMBER, len(word) - MEMBER + 1):
            first, last = word[:at], word[at:]
            if last not in self.vocabulary or last in NOT_LAST \
                    or first not in self.vocabulary:
                continue
            tail = self.known(last)
            head = self.known(first) or \
                (self.derive(first, depth - 1) if depth > 1 else None)
            if head and tail and sum(c.isdigit() for c in head[0]) == 1:
                return _unique(head[0] + demoted(codes) for codes in tail)
        return None


def _unique(items):
    return list(dict.fromkeys(items))
