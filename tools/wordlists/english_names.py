"""English proper names and capitalised words: SCOWL's, in their usual
capitals, and which of a word and a name that differ only in case stay."""

import os
import re

from wordlists.collation import english_key
from wordlists.english_forms import inflection_stems, junk_plural
from wordlists.english_spelling import fold_english, one_spelling
from wordlists.english_words import SCOWL_LEVELS
from wordlists.sources import SCOWL_DIR
from wordlists.wordnet import (PERSON_LEXFILE, TAXON_ENDING, is_instance,
                               taxon_names, written_words)

NAME = re.compile(r"^[A-Z][a-z\u00c0-\u024f]+$")
# Shorter names may differ by a doubled letter and both be right (Alan,
# Allan).
VARIANT_NAME_LENGTH = 8
# A lower-case word up to this level stays beside its name (jack, Jack).
COMMON_LEVEL = 50


def scowl_names():
    """SCOWL's proper names and capitalised words up to level 80, without
    possessives: name -> (level, 0 for a capitalised word of its upper
    lists, 1 for a proper name)."""
    names = {}
    for category in ("english", "american", "british"):
        for kind, source in (("upper", 0), ("proper-names", 1)):
            for level in SCOWL_LEVELS:
                path = f"{SCOWL_DIR}/{category}-{kind}.{level}"
                if level > 80 or not os.path.exists(path):
                    continue
                with open(path, encoding="utf-8") as f:
                    for word in (line.rstrip("\n") for line in f):
                        folded = fold_english(word) if NAME.match(word) \
                            else None
                        if folded:
                            names[folded] = min(names.get(folded, (99, 9)),
                                                (level, source))
    return names


def proper_names(usage, synsets, singles):
    """SCOWL's names up to level 70, and those of level 80 that WordNet
    writes alike and uses for no taxon (Thatcherite, Occitan; no Salsola)
    or for a word the list has (Word, Labor), without the plurals of
    abstract ones (Egyptologies), and one spelling of long names that
    differ by a doubled letter (Wollongong, not Woolongong):
    name -> level."""
    written = written_words(synsets)
    taxa = taxon_names(synsets)
    lower = {w.lower() for w in singles}
    names = {w: found for w, found in scowl_names().items()
             if not junk_plural(w, found[0], usage) and (
                 found[0] <= 70 or (
                     w in written and w not in taxa and
                     w.lower() not in lower and
                     not TAXON_ENDING.search(w.lower())))}
    long_names = [w for w in names if len(w) >= VARIANT_NAME_LENGTH]
    kept = one_spelling(long_names, lambda w: (names[w], english_key(w)))
    return {w: level for w, (level, _) in names.items()
            if len(w) < VARIANT_NAME_LENGTH or w in kept}


def case_twins_out(singles, names, synsets):
    """(lower-case words, names) that only repeat a word in another case.
    The more common form stays (SCOWL's level; English beside english,
    more beside More); the other stays too when WordNet has it as a word
    of its own, written so: god beside God, Jack beside jack, March beside
    march, China beside china; a named person (Thomas More) is no such
    word."""
    written = written_words(synsets)
    common = written_words(s for s in synsets if not (
        is_instance(s) and s.lexfile == PERSON_LEXFILE))

    def own(word, words):
        return word in words or any(s in words
                                    for s in inflection_stems(word))

    lower_out, names_out = set(), set()
    for w, level in singles.items():
        name = w[:1].upper() + w[1:]
        if name not in names:
            continue
        if names[name] <= level:
            if not (own(w, written) and
                    level <= max(COMMON_LEVEL, names[name])):
                lower_out.add(w)
        elif not own(name, common):
            names_out.add(name)
    return lower_out, names_out
