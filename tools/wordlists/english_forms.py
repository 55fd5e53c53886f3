"""English morphology: the stems a regular inflection could come from, which
words are inflections of a WordNet headword, how common a word is by its
lemma's sense-tagged count, and which plurals are junk."""

import re

# Plurals of nouns with these endings are rare enough to be mostly junk
# (tightnesses, gratitudes, literacies) unless SCOWL lists them as common.
MASS_NOUN_ENDING = re.compile(r"(ness|ism|ity|tude|ion|ence|ance|ship|"
                              r"hood|dom|ing|ery|ics|graphy|logy|urgy|"
                              r"itis|osis|ia|gamy|metry|nomy|sophy|pathy)$")
# Abstract nouns whose plurals are junk unless the noun is common
# (abstractnesses, Egyptologies; weaknesses and apologies stay).
ABSTRACT_ENDING = re.compile(r"(ness|ism|logy|graphy|nomy|sophy|pathy|metry|"
                             r"gamy|urgy|itis|osis|emia|aemia)$")
JUNK_PLURAL_LEVEL, JUNK_PLURAL_USAGE = 35, 3
JUNK_MASS_LEVEL = 55
# Adjectives that take -er and -est: one syllable, or two ending in -y.
SHORT_ADJECTIVE = re.compile(r"^[^aeiouy]*[aeiouy]+[^aeiouy]*e?$|"
                             r"^[^aeiouy]*[aeiouy]+[^aeiouy]+y$")
# Verbs that take no regular -ed or -ing.
MODALS = {"ought", "must", "shall", "should", "may", "might", "can", "could",
          "will", "would"}

PLURAL = [("ies", "y"), ("s", "")]
VERBAL = [("ied", "y"), ("ed", ""), ("ed", "e"), ("ing", ""), ("ing", "e")]
DEGREE = [("ier", "y"), ("iest", "y"), ("er", ""), ("er", "e"), ("est", ""),
          ("est", "e")]


def suffix_stems(word, suffixes):
    for suffix, replacement in suffixes:
        if word.endswith(suffix) and len(word) > len(suffix) + 2:
            stem = word[:-len(suffix)] + replacement
            yield stem
            if len(stem) > 2 and stem[-1] == stem[-2] and \
                    suffix in ("ed", "ing", "er", "est"):
                yield stem[:-1]  # doubled consonant: stopped -> stop


def plural_suffixes(word):
    if re.search(r"(s|x|z|ch|sh|o)es$", word):
        return PLURAL + [("es", "")]  # feares is no plural of fear
    return PLURAL


def inflection_stems(word):
    """Every stem a regular inflection of word could have."""
    return suffix_stems(word, plural_suffixes(word) + VERBAL + DEGREE)


def english_inflection_of(word, index):
    """True when word is a regular inflection fitting its WordNet stem's part
    of speech: -s on nouns (not on mass nouns such as -ness), -s/-ed/-ing on
    verbs (no modals), -er/-est on short adjectives."""
    plural = plural_suffixes(word)
    if any(s in index["noun"] and not MASS_NOUN_ENDING.search(s)
           for s in suffix_stems(word, plural)):
        return True
    if any(s in index["verb"] and s not in MODALS
           for s in suffix_stems(word, plural + VERBAL)):
        return True
    return any(s in index["adj"] and SHORT_ADJECTIVE.match(s)
               for s in suffix_stems(word, DEGREE))


# An inflection counts for this share of its lemma's uses: each form is
# rarer than the lemma, and a rhyme on the ending (making, taking) weaker.
INFLECTION_SHARE = 4


class Usage:
    """How common a word is: its sense-tagged count, or its lemma's when it
    is an inflection (stars, sang)."""

    def __init__(self, counts, irregular):
        self.counts = counts
        self.irregular = irregular

    def inflected(self, word):
        """True for a form whose lemma the corpus knows, not the word."""
        w = word.lower()
        return w not in self.counts and any(
            s in self.counts for s in
            self.irregular.get(w, set()) | set(inflection_stems(w)))

    def __call__(self, word):
        w = word.lower()
        if w in self.counts:
            return self.counts[w]
        lemmas = self.irregular.get(w, set()) | set(inflection_stems(w))
        return max((self.counts.get(s, 0) for s in lemmas),
                   default=0) // INFLECTION_SHARE


def junk_plural(word, level, usage, mass=frozenset()):
    """Plurals of abstract and mass nouns nobody counts (abstractnesses,
    Egyptologies, furosemides, catalepsies), unless common enough
    (weaknesses, apologies, illnesses)."""
    for suffix, replacement in (("ies", "y"), ("es", ""), ("s", "")):
        if word.endswith(suffix):
            stem = word[:-len(suffix)] + replacement
            if ABSTRACT_ENDING.search(stem.lower()):
                return not word.islower() or (
                    level >= JUNK_PLURAL_LEVEL and
                    usage(stem) < JUNK_PLURAL_USAGE)
            if stem in mass:
                return level >= JUNK_MASS_LEVEL and not usage(stem)
    return False
