"""English phrases: WordNet's short entries of two or three words."""

import re

from wordlists.collation import english_key
from wordlists.english_spelling import fold_english, one_spelling
from wordlists.wordnet import TAXON_RANKS, is_instance, is_taxon

# Several words, joined by blanks or hyphens (well-being, shooting star);
# no abbreviations (H.P.).
PHRASE = re.compile(r"^[A-Za-z\u00c0-\u024f]+([ '-]+[A-Za-z\u00c0-\u024f]+)+'?$")
# The Latin names of veins, arteries, muscles and nerves beside the English
# ones (vena supratrochlearis).
LATIN_ANATOMY = {"vena", "venae", "arteria", "arteriae", "musculus",
                 "nervus", "nervi", "sutura", "tunica", "canalis",
                 "ligamentum", "processus", "ductus", "os"}
# A poet's phrase is short: WordNet's long entries are definitions in all
# but name (American Standard Code for Information Interchange).
PHRASE_WORDS, PHRASE_LENGTH = 3, 25
# WordNet names a category with these, no one else does (Afghan monetary
# unit).
CATEGORY_ENDING = " monetary unit"


def short_phrase(phrase):
    return len(phrase.split(" ")) <= PHRASE_WORDS and \
        len(phrase) <= PHRASE_LENGTH


def wordnet_phrases(synsets, vocabulary=frozenset()):
    """WordNet's short entries of several words, written with blanks or
    hyphens as WordNet joins them: no named individuals (Mississippi River,
    capital of Greece), no names of taxa (genus Rosa, Rosa canina: a genus's
    name first), and one spelling of those that differ only in case or by a
    doubled letter, the one whose words are all known (vocabulary), then the
    one WordNet lists first, then the one with its names' capitals (Trojan
    horse, air force, a cappella singing)."""
    genera = {w.split(" ", 1)[1] for s in synsets for w in s.words
              if w.startswith("genus ")}
    phrases = {}  # phrase -> its first place in a synset
    for s in synsets:
        if is_instance(s) or is_taxon(s):
            continue
        for place, word in enumerate(s.words):
            first = re.split(r"[ -]", word)[0]
            if not PHRASE.match(word) or first.lower() in TAXON_RANKS or \
                    first in genera or first in LATIN_ANATOMY:
                continue
            folded = fold_english(word)
            if folded and short_phrase(folded) and \
                    not folded.endswith(CATEGORY_ENDING):
                phrases[folded] = min(phrases.get(folded, place), place)

    def preference(phrase):
        parts = re.split(r"[ -]+", phrase)
        unknown = sum(p not in vocabulary for p in parts)
        capitals = sum(p[:1].isupper() for p in parts)
        return (unknown, phrases[phrase], -capitals, english_key(phrase))

    return one_spelling(phrases, preference)
