"""English single words: SCOWL's words up to level 70 with British and
variant spellings and contractions, and the level-80 words WordNet vouches
for, without junk plurals."""

import os
import re

from wordlists.english_forms import english_inflection_of, junk_plural
from wordlists.english_spelling import fold_english, plain_english
from wordlists.sources import SCOWL_DIR
from wordlists.wordnet import (TAXON_ENDING, TAXON_GLOSS,
                               noun_glosses_and_lexfiles, wordnet_index)

SCOWL_LEVELS = [10, 20, 35, 40, 50, 55, 60, 70, 80, 95]

EN_WORD = re.compile(r"^[a-z\u00c0-\u024f]+$")
EN_VOWEL = re.compile(r"[aeiouy]")
# Contractions: don't, o'er, I'm; no names (San'a).
CONTRACTION = re.compile(r"^([a-z]+|I)'[a-z]+$")
# The contractions said every day that SCOWL files among its words, beside
# its possessives (it's, let's; not ability's), and the two verse uses that
# SCOWL lacks.
SAID_CONTRACTIONS = {"it's", "that's", "what's", "he's", "she's", "there's",
                     "let's", "here's", "who's", "where's"}
VERSE_CONTRACTIONS = {"'tis": 50, "'twas": 50}
# WordNet's lexicographer files of states and substances (noun.state,
# noun.substance): their nouns are mass nouns.
MASS_LEXFILES = {26, 27}


def scowl_levels():
    """Lowest SCOWL level of each English word: common spellings up to 80,
    British spellings up to 70, variant spellings up to 60 (the second
    variants: artefact, mediaeval, adaptor), and the contractions verse
    uses up to 70 (o'er, ne'er, e'en, shan't), the everyday ones it files
    among its words (it's, let's) and 'tis and 'twas.  The spellings and
    the contractions fill the list to its nominal size."""
    levels = {}
    wanted = [(c, 80) for c in ("english-words", "american-words")] + \
        [(c, 70) for c in ("british-words", "british_z-words",
                           "english-contractions")] + \
        [(c, 60) for c in ("variant_1-words", "variant_2-words")]
    for category, top in wanted:
        for level in SCOWL_LEVELS:
            path = f"{SCOWL_DIR}/{category}.{level}"
            if level > top or not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                for word in (line.rstrip("\n") for line in f):
                    # A possessive (ability's) is no contraction.
                    shape = CONTRACTION if "contractions" in category \
                        else EN_WORD
                    if word in SAID_CONTRACTIONS:
                        levels[word] = min(levels.get(word, level), level)
                        continue
                    if not (shape.match(word) and
                            EN_VOWEL.search(plain_english(word).lower())):
                        continue
                    folded = fold_english(word)
                    if folded is None:
                        continue
                    for w in {folded, plain_english(folded)}:
                        levels[w] = min(levels.get(w, level), level)
    levels.update(VERSE_CONTRACTIONS)
    return levels


def noun_kinds(nouns, verbs):
    """(taxa, mass nouns): the nouns that name taxa, and those that only
    name a substance or a state and are no verb (furosemide, catalepsy)."""
    glosses, lexfiles = noun_glosses_and_lexfiles()
    taxa = {w for w, (_, offsets) in nouns.items()
            if TAXON_ENDING.search(w) or
            all(TAXON_GLOSS.match(glosses.get(o, "")) for o in offsets)}
    mass = {w for w, (_, offsets) in nouns.items() if w not in verbs and
            all(lexfiles.get(o) in MASS_LEXFILES for o in offsets)}
    return taxa, mass


def single_words(usage):
    """SCOWL's words up to level 70 and the level-80 words WordNet vouches
    for, without junk plurals: word -> SCOWL level; and figures."""
    levels = scowl_levels()
    index = wordnet_index()
    taxa, mass = noun_kinds(index["noun"], index["verb"])

    def headword(w):
        return any(w in index[pos] for pos in index) and w not in taxa

    chosen = {}
    junk = 0
    for w, level in levels.items():
        if level > 70 and not (headword(w) or
                               english_inflection_of(w, index)):
            continue
        # SCOWL's rarer levels pluralise abstract nouns in -ness
        # (commodiousnesses); a verb in -ness (harness) keeps its -es.
        if w.endswith("nesses") and w[:-2] in index["verb"]:
            pass
        elif junk_plural(w, level, usage, mass):
            junk += 1
            continue
        chosen[w] = level
    return chosen, {"junk plurals left out": junk}
