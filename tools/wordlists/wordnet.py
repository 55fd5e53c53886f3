"""WordNet 3.0 as wordnet-base installs it: headwords, synsets, sense-tagged
counts, irregular forms, and what marks a synset as a taxon or a named
individual."""

import re

from wordlists.sources import WORDNET_DIR

PERSON_LEXFILE = 18  # noun.person
# Taxonomic names that WordNet lists as nouns (osteoglossidae, rosaceae).
TAXON_ENDING = re.compile(
    r"(idae|aceae|inae|oidea|ineae|iformes|phyta|mycetes|opsida|mycota|"
    r"phyceae)$")
TAXON_GLOSS = re.compile(
    r"^(\S+ )?(genus|family|order|suborder|subfamily|superfamily|class|"
    r"subclass|phylum|subphylum|division|tribe|superorder|infraorder)\b")
# Phrases naming a taxon by its rank: genus Rosa, family Rosaceae.
TAXON_RANKS = {"genus", "subgenus", "family", "subfamily", "superfamily",
               "order", "suborder", "superorder", "infraorder", "class",
               "subclass", "superclass", "phylum", "subphylum", "division",
               "subdivision", "kingdom", "subkingdom", "tribe", "section"}
# The corpus tags every named entity with one of these senses: their
# counts are not uses of the words.
NAMED_ENTITY_SENSES = {"person%1:03:00::", "group%1:03:00::",
                       "location%1:03:00::"}
POS_FILES = ("noun", "verb", "adj", "adv")


class Synset:
    __slots__ = ("offset", "lexfile", "words", "pointers", "gloss")

    def __init__(self, offset, lexfile, words, pointers, gloss):
        self.offset = offset
        self.lexfile = lexfile
        self.words = words
        self.pointers = pointers
        self.gloss = gloss


def parse_synset(line):
    """One line of a WordNet data file: its words as written (blanks for
    underscores, no adjective markers) and its (symbol, target, source
    word number) pointers."""
    fields, _, gloss = line.partition("| ")
    fields = fields.split()
    count = int(fields[3], 16)
    words = [re.sub(r"\(\w+\)$", "", fields[4 + 2 * i]).replace("_", " ")
             for i in range(count)]
    at = 4 + 2 * count
    pointers = []
    for i in range(int(fields[at])):
        symbol, target, _, numbers = fields[at + 1 + 4 * i:at + 5 + 4 * i]
        pointers.append((symbol, target, int(numbers[:2], 16)))
    return Synset(fields[0], int(fields[1]), words, pointers, gloss.strip())


def read_synsets():
    """Every synset of WordNet's data files."""
    synsets = []
    for pos in POS_FILES:
        with open(f"{WORDNET_DIR}/data.{pos}", encoding="latin-1") as f:
            synsets += [parse_synset(line) for line in f
                        if not line.startswith(" ")]
    return synsets


def wordnet_index():
    """WordNet headwords: part of speech -> {word: tagged sense count}."""
    index = {}
    for pos in POS_FILES:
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


def noun_glosses_and_lexfiles():
    """({offset: gloss}, {offset: lexicographer file}) of every noun
    synset."""
    glosses, lexfiles = {}, {}
    with open(f"{WORDNET_DIR}/data.noun", encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue
            offset, _, rest = line.partition(" ")
            glosses[offset] = rest.partition("| ")[2]
            lexfiles[offset] = int(rest.split(" ", 1)[0])
    return glosses, lexfiles


def sense_counts():
    """How often WordNet's sense-tagged corpus uses each lemma (lower case,
    blanks between words): the sources' one frequency signal."""
    counts = {}
    with open(f"{WORDNET_DIR}/cntlist.rev", encoding="latin-1") as f:
        for line in f:
            key, _, count = line.split()
            if key in NAMED_ENTITY_SENSES:
                continue
            lemma = key.split("%")[0].replace("_", " ")
            counts[lemma] = counts.get(lemma, 0) + int(count)
    return counts


def irregular_forms():
    """WordNet's exception lists: irregular form -> its lemmas."""
    forms = {}
    for pos in POS_FILES:
        with open(f"{WORDNET_DIR}/{pos}.exc", encoding="latin-1") as f:
            for line in f:
                form, *lemmas = line.replace("_", " ").split(" ")
                forms.setdefault(form, set()).update(
                    l.strip() for l in lemmas if l.strip())
    return forms


def written_words(synsets):
    """WordNet's words as it writes them, case and all."""
    return {w for s in synsets for w in s.words}


def is_instance(synset):
    """A named individual of any kind: a person, river, city, battle or
    organisation."""
    return any(symbol == "@i" for symbol, _, _ in synset.pointers)


def is_taxon(synset):
    """A taxon, also by its English name: the synset of aster family holds
    family Compositae."""
    return TAXON_GLOSS.match(synset.gloss) or any(
        w.split(" ", 1)[0].lower() in TAXON_RANKS and " " in w or
        TAXON_ENDING.search(w.lower()) for w in synset.words)


def taxon_names(synsets):
    """Words WordNet uses as the names of taxa: Salsola (genus Salsola),
    Betulaceae (family Betulaceae)."""
    ranked = {w.split(" ", 1)[1] for s in synsets for w in s.words
              if w.split(" ", 1)[0].lower() in TAXON_RANKS and " " in w}
    return ranked | {w for s in synsets if TAXON_GLOSS.match(s.gloss)
                     for w in s.words}
