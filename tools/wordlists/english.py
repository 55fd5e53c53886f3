"""English: SCOWL's words up to level 70 with British and variant
spellings, level-80 words WordNet vouches for, then SCOWL's proper names and
WordNet's phrases, ranked in that order."""

import os
import re
import unicodedata

from wordlists.collation import english_key  # noqa: F401 (the list's order)
from wordlists.sources import SCOWL_DIR, WORDNET_DIR, encodable

SCOWL_LEVELS = [10, 20, 35, 40, 50, 55, 60, 70, 80, 95]
# The size the window's caption promises.
NOMINAL_SIZE = 192700

EN_WORD = re.compile(r"^[a-z\u00c0-\u024f]+$")
EN_VOWEL = re.compile(r"[aeiouy]")
# Taxonomic names that WordNet lists as nouns (osteoglossidae, rosaceae).
TAXON_ENDING = re.compile(
    r"(idae|aceae|inae|oidea|ineae|iformes|phyta|mycetes|opsida|mycota|"
    r"phyceae)$")
# Plurals of nouns with these endings are rare enough to be mostly junk
# (tightnesses, gratitudes, literacies) unless SCOWL lists them as common.
MASS_NOUN_ENDING = re.compile(r"(ness|ism|ity|tude|ion|ence|ance|ship|"
                              r"hood|dom|ing|ery|ics|graphy|logy|urgy|"
                              r"itis|osis|ia|gamy|metry|nomy|sophy|pathy)$")
# Adjectives that take -er and -est: one syllable, or two ending in -y.
SHORT_ADJECTIVE = re.compile(r"^[^aeiouy]*[aeiouy]+[^aeiouy]*e?$|"
                             r"^[^aeiouy]*[aeiouy]+[^aeiouy]+y$")
TAXON_GLOSS = re.compile(
    r"^(\S+ )?(genus|family|order|suborder|subfamily|superfamily|class|"
    r"subclass|phylum|subphylum|division|tribe|superorder|infraorder)\b")
# Verbs that take no regular -ed or -ing.
MODALS = {"ought", "must", "shall", "should", "may", "might", "can", "could",
          "will", "would"}


def fold_english(word):
    """Spells letters Windows-1250 lacks plain: fête -> fete, æ -> ae."""
    out = []
    for c in word:
        if encodable(c):
            out.append(c)
        elif c in "æœ":
            out.append({"æ": "ae", "œ": "oe"}[c])
        else:
            out.append("".join(d for d in unicodedata.normalize("NFD", c)
                               if not unicodedata.combining(d)))
    folded = "".join(out)
    return folded if encodable(folded) else None


def plain_english(word):
    return "".join(c for c in unicodedata.normalize("NFD", word)
                   if not unicodedata.combining(c))


def scowl_levels():
    """Lowest SCOWL level of each English word: common spellings up to 80,
    British and variant spellings up to 60."""
    levels = {}
    wanted = [(c, 80) for c in ("english-words", "american-words")] + \
        [(c, 60) for c in ("british-words", "british_z-words",
                           "variant_1-words")]
    for category, top in wanted:
        for level in SCOWL_LEVELS:
            path = f"{SCOWL_DIR}/{category}.{level}"
            if level > top or not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                for word in (line.rstrip("\n") for line in f):
                    if not (EN_WORD.match(word) and EN_VOWEL.search(
                            plain_english(word))):
                        continue
                    folded = fold_english(word)
                    if folded is None:
                        continue
                    for w in {folded, plain_english(folded)}:
                        levels[w] = min(levels.get(w, level), level)
    return levels


def wordnet_index():
    """WordNet headwords: part of speech -> {word: tagged sense count}."""
    index = {}
    for pos in ("noun", "verb", "adj", "adv"):
        words = index.setdefault(pos, {})
        with open(f"{WORDNET_DIR}/index.{pos}", encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                fields = line.split()
                synsets = int(fields[2])
                pointers = int(fields[3])
                tagged = int(fields[5 + pointers])
                offsets = fields[6 + pointers:6 + pointers + synsets]
                words[fields[0]] = (tagged, offsets)
    return index


def taxonomic_nouns(nouns):
    glosses = {}
    with open(f"{WORDNET_DIR}/data.noun", encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue
            offset, _, rest = line.partition(" ")
            glosses[offset] = rest.partition("| ")[2]
    return {w for w, (_, offsets) in nouns.items()
            if TAXON_ENDING.search(w) or
            all(TAXON_GLOSS.match(glosses.get(o, "")) for o in offsets)}


def english_inflection_of(word, index):
    """True when word is a regular inflection fitting its WordNet stem's part
    of speech: -s on nouns (not on mass nouns such as -ness), -s/-ed/-ing on
    verbs (no modals), -er/-est on short adjectives."""
    def stems(suffixes):
        for suffix, replacement in suffixes:
            if word.endswith(suffix) and len(word) > len(suffix) + 2:
                stem = word[:-len(suffix)] + replacement
                yield stem
                if len(stem) > 2 and stem[-1] == stem[-2] and \
                        suffix in ("ed", "ing", "er", "est"):
                    yield stem[:-1]  # doubled consonant: stopped -> stop
    plural = [("ies", "y"), ("s", "")]
    if re.search(r"(s|x|z|ch|sh|o)es$", word):
        plural.append(("es", ""))  # feares is no plural of fear
    verbal = plural + [("ied", "y"), ("ed", ""), ("ed", "e"), ("ing", ""),
                       ("ing", "e")]
    degree = [("ier", "y"), ("iest", "y"), ("er", ""), ("er", "e"),
              ("est", ""), ("est", "e")]
    if any(s in index["noun"] and not MASS_NOUN_ENDING.search(s)
           for s in stems(plural)):
        return True
    if any(s in index["verb"] and s not in MODALS for s in stems(verbal)):
        return True
    return any(s in index["adj"] and SHORT_ADJECTIVE.match(s)
               for s in stems(degree))




def single_words():
    """SCOWL's words up to level 70, then the level-80 words WordNet vouches
    for, in that order; and figures."""
    levels = scowl_levels()
    index = wordnet_index()
    taxa = taxonomic_nouns(index["noun"])

    def headword(w):
        return any(w in index[pos] for pos in index) and w not in taxa

    def tagged(w):
        return sum(index[pos].get(w, (0, ()))[0] for pos in index)

    # SCOWL's rarer levels pluralise abstract nouns in -ness
    # (commodiousnesses); a verb in -ness (harness) keeps its -es.
    common = sorted(w for w, level in levels.items() if level <= 70 and not (
        level >= 55 and w.endswith("nesses") and w[:-2] not in index["verb"]))
    chosen = set(common)
    rare = []
    for w, level in levels.items():
        if level > 70 and w not in chosen:
            if headword(w):
                rare.append((0, -tagged(w), w))
            elif english_inflection_of(w, index):
                rare.append((1, 0, w))
    rare.sort()
    return common + [w for _, _, w in rare], {"level80 candidates": len(rare)}


# ------------------------------------------------ names and phrases

NAME = re.compile(r"^[A-Z][a-z\u00c0-\u024f]+$")
# Several words, joined by blanks or hyphens (well-being, shooting star);
# no abbreviations (H.P.).
PHRASE = re.compile(r"^[A-Za-z\u00c0-\u024f]+([ '-]+[A-Za-z\u00c0-\u024f]+)+'?$")
# The Latin names of veins, arteries, muscles and nerves beside the English
# ones (vena supratrochlearis).
LATIN_ANATOMY = {"vena", "venae", "arteria", "arteriae", "musculus",
                 "nervus", "nervi", "sutura", "tunica", "canalis",
                 "ligamentum", "processus", "ductus", "os"}
# Phrases naming a taxon by its rank: genus Rosa, family Rosaceae.
TAXON_RANKS = {"genus", "subgenus", "family", "subfamily", "superfamily",
               "order", "suborder", "superorder", "infraorder", "class",
               "subclass", "superclass", "phylum", "subphylum", "division",
               "subdivision", "kingdom", "subkingdom", "tribe", "section"}
PERSON_LEXFILE = 18  # noun.person
# Where names and phrases stand behind the single words.
NAME_RANK, PHRASE_RANK = 1, 2


def scowl_names():
    """SCOWL's proper names and capitalised words up to level 70, without
    possessives: name -> level."""
    levels = {}
    for category in ("english", "american", "british"):
        for kind in ("proper-names", "upper"):
            for level in SCOWL_LEVELS:
                path = f"{SCOWL_DIR}/{category}-{kind}.{level}"
                if level > 70 or not os.path.exists(path):
                    continue
                with open(path, encoding="utf-8") as f:
                    for word in (line.rstrip("\n") for line in f):
                        folded = fold_english(word) if NAME.match(word) \
                            else None
                        if folded:
                            levels[folded] = min(levels.get(folded, level),
                                                 level)
    return levels


def read_synsets():
    """Every synset of WordNet's data files."""
    from wordlists.offensive import parse_synset
    synsets = []
    for pos in ("noun", "verb", "adj", "adv"):
        with open(f"{WORDNET_DIR}/data.{pos}", encoding="latin-1") as f:
            synsets += [parse_synset(line) for line in f
                        if not line.startswith(" ")]
    return synsets


def is_individual_person(synset):
    return synset.lexfile == PERSON_LEXFILE and any(
        symbol == "@i" for symbol, _, _ in synset.pointers)


def wordnet_phrases(synsets):
    """WordNet's entries of several words, written with blanks or hyphens
    as WordNet joins them: no names of taxa (genus Rosa, Rosa canina: a genus's name first) and no names of
    individual people."""
    genera = {w.split(" ", 1)[1] for s in synsets for w in s.words
              if w.startswith("genus ")}
    phrases = set()
    for s in synsets:
        if is_individual_person(s) or TAXON_GLOSS.match(s.gloss):
            continue
        for word in s.words:
            first = re.split(r"[ -]", word)[0]
            if not PHRASE.match(word) or first.lower() in TAXON_RANKS or \
                    first in genera or first in LATIN_ANATOMY:
                continue
            folded = fold_english(word)
            if folded:
                phrases.add(folded)
    return phrases


def english_list(words_out, size):
    """(list, figures).  words_out: (the published list's and our
    blocklist's English words, the ones kept)."""
    from wordlists.offensive import EnglishFilter, wordnet_offensive
    singles, figures = single_words()
    synsets = read_synsets()
    offensive, obscene, ordinary = wordnet_offensive(synsets)
    listed, kept = words_out
    judge = EnglishFilter(listed, kept, offensive, obscene, ordinary, singles)
    lower = {w.lower() for w in singles}
    names = {w: level for w, level in scowl_names().items()
             if w.lower() not in lower}
    phrases = wordnet_phrases(synsets)
    ranked = [(0, 0, w) for w in singles]
    ranked += sorted((NAME_RANK, level, w) for w, level in names.items())
    ranked += sorted((PHRASE_RANK, len(w), w) for w in phrases)
    chosen, out = [], []
    for _, _, w in ranked:
        if judge.out(w):
            out.append(w)
        elif len(chosen) < size:
            chosen.append(w)
    figures.update({"English names": len(names),
                    "English phrases": len(phrases),
                    "English entries kept out as offensive": len(out)})
    return chosen, figures, out
