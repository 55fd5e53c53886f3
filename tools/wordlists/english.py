"""English: SCOWL's words up to level 70 with British and variant
spellings and contractions, the level-80 words WordNet vouches for, SCOWL's
proper names and WordNet's short phrases, best first: the order the window
shows the hits in.  A word's place is its SCOWL level, raised by how often
WordNet's sense-tagged corpus uses it; names stand behind the words of
their level, phrases last; letters break ties, so every run gives the same
list."""

import os
import re
import unicodedata

from wordlists.collation import english_key
from wordlists.sources import SCOWL_DIR, WORDNET_DIR, encodable

SCOWL_LEVELS = [10, 20, 35, 40, 50, 55, 60, 70, 80, 95]
# The size the window's caption promises.
NOMINAL_SIZE = 192700

EN_WORD = re.compile(r"^[a-z\u00c0-\u024f]+$")
EN_VOWEL = re.compile(r"[aeiouy]")
# Contractions: don't, o'er, I'm; no names (San'a).
CONTRACTION = re.compile(r"^([a-z]+|I)'[a-z]+$")
# Taxonomic names that WordNet lists as nouns (osteoglossidae, rosaceae).
TAXON_ENDING = re.compile(
    r"(idae|aceae|inae|oidea|ineae|iformes|phyta|mycetes|opsida|mycota|"
    r"phyceae)$")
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
# WordNet's lexicographer files of states and substances (noun.state,
# noun.substance): their nouns are mass nouns.
MASS_LEXFILES = {26, 27}
JUNK_MASS_LEVEL = 55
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
    British spellings up to 70, variant spellings up to 60 (the second
    variants: artefact, mediaeval, adaptor), and the contractions verse
    uses up to 70 (o'er, ne'er, e'en, shan't).  The spellings and the
    contractions fill the list to its nominal size."""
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
                    if not (shape.match(word) and
                            EN_VOWEL.search(plain_english(word).lower())):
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


def noun_kinds(nouns, verbs):
    """(taxa, mass nouns): the nouns that name taxa, and those that only
    name a substance or a state and are no verb (furosemide, catalepsy)."""
    glosses, lexfiles = {}, {}
    with open(f"{WORDNET_DIR}/data.noun", encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue
            offset, _, rest = line.partition(" ")
            glosses[offset] = rest.partition("| ")[2]
            lexfiles[offset] = int(rest.split(" ", 1)[0])
    taxa = {w for w, (_, offsets) in nouns.items()
            if TAXON_ENDING.search(w) or
            all(TAXON_GLOSS.match(glosses.get(o, "")) for o in offsets)}
    mass = {w for w, (_, offsets) in nouns.items() if w not in verbs and
            all(lexfiles.get(o) in MASS_LEXFILES for o in offsets)}
    return taxa, mass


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


# The corpus tags every named entity with one of these senses: their
# counts are not uses of the words.
NAMED_ENTITY_SENSES = {"person%1:03:00::", "group%1:03:00::",
                       "location%1:03:00::"}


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
    for pos in ("noun", "verb", "adj", "adv"):
        with open(f"{WORDNET_DIR}/{pos}.exc", encoding="latin-1") as f:
            for line in f:
                form, *lemmas = line.replace("_", " ").split(" ")
                forms.setdefault(form, set()).update(
                    l.strip() for l in lemmas if l.strip())
    return forms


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
# A poet's phrase is short: WordNet's long entries are definitions in all
# but name (American Standard Code for Information Interchange).
PHRASE_WORDS, PHRASE_LENGTH = 3, 25
# WordNet names a category with these, no one else does (Afghan monetary
# unit).
CATEGORY_ENDING = " monetary unit"
# Shorter names may differ by a doubled letter and both be right (Alan,
# Allan).
VARIANT_NAME_LENGTH = 8
# A lower-case word up to this level stays beside its name (jack, Jack).
COMMON_LEVEL = 50

# ------------------------------------------------ order

# The list is read best first: single words by SCOWL level, a level up for
# each of these sense-tagged counts they reach; names a few levels behind
# words of their level; phrases last, where those that merely repeat a
# word already listed (calf love) add least.
LEVEL_BAND = {level: i for i, level in enumerate(SCOWL_LEVELS)}
USAGE_STEPS = (5, 20, 80)
NAME_DELAY = 2
INFLECTION_DELAY = 1
PHRASE_BAND = len(SCOWL_LEVELS) + NAME_DELAY + 1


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


def taxon_names(synsets):
    """Words WordNet uses as the names of taxa: Salsola (genus Salsola),
    Betulaceae (family Betulaceae)."""
    ranked = {w.split(" ", 1)[1] for s in synsets for w in s.words
              if w.split(" ", 1)[0].lower() in TAXON_RANKS and " " in w}
    return ranked | {w for s in synsets if TAXON_GLOSS.match(s.gloss)
                     for w in s.words}


def doubled_letters_folded(entry):
    """What misspellings by a doubled letter and spellings differing only
    in case share: Woolongong, Wollongong -> wolongong."""
    return re.sub(r"(.)\1+", r"\1", entry.lower())


def one_spelling(entries, preference):
    """Of entries that differ only in case or by a doubled letter, the one
    preference puts first."""
    groups = {}
    for e in entries:
        groups.setdefault(doubled_letters_folded(e), []).append(e)
    return {min(group, key=preference) for group in groups.values()}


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


def written_words(synsets):
    """WordNet's words as it writes them, case and all."""
    return {w for s in synsets for w in s.words}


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


def read_synsets():
    """Every synset of WordNet's data files."""
    from wordlists.offensive import parse_synset
    synsets = []
    for pos in ("noun", "verb", "adj", "adv"):
        with open(f"{WORDNET_DIR}/data.{pos}", encoding="latin-1") as f:
            synsets += [parse_synset(line) for line in f
                        if not line.startswith(" ")]
    return synsets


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


def single_band(level, use):
    """A word's place by its SCOWL level, moved up by the sense-tagged
    corpus's count where that shows it is more common than its level."""
    return LEVEL_BAND[level] - sum(use >= step for step in USAGE_STEPS)


def best_first(singles, names, phrases, usage):
    """Every entry, best first: words by band, names a few levels behind
    words of their level, phrases last; in a band the more used first, then
    by letters, so the order is the same on every run.  singles and names
    map an entry to its SCOWL level; usage is a Usage."""
    def key(band, entry):
        return (band, -usage(entry), english_key(entry))
    ranked = [key(single_band(level, usage(w)) +
                  (INFLECTION_DELAY if usage.inflected(w) else 0), w)
              for w, level in singles.items()]
    ranked += [key(LEVEL_BAND[level] + NAME_DELAY, w)
               for w, level in names.items()]
    ranked += [key(PHRASE_BAND, w)
               for w in set(phrases) - set(singles)]  # o'clock is one word
    return [entry for _, _, (_, entry) in sorted(ranked)]


def english_list(words_out, size):
    """(list best first, figures, entries left out as offensive).
    words_out: (the published list's and our blocklist's English words,
    the ones kept)."""
    from wordlists.offensive import EnglishFilter, wordnet_offensive
    usage = Usage(sense_counts(), irregular_forms())
    singles, figures = single_words(usage)
    synsets = read_synsets()
    listed, kept = words_out
    judge = EnglishFilter(listed, kept, wordnet_offensive(synsets), singles)
    names = proper_names(usage, synsets, singles)
    twins, name_twins = case_twins_out(singles, names, synsets)
    singles = {w: level for w, level in singles.items() if w not in twins}
    names = {w: level for w, level in names.items() if w not in name_twins}
    phrases = wordnet_phrases(synsets, set(singles) | set(names))
    chosen, out = [], []
    for w in best_first(singles, names, phrases, usage):
        if judge.out(w):
            out.append(w)
        elif len(chosen) < size:
            chosen.append(w)
    figures.update({"English names": len(names),
                    "English lower-case twins of names left out": len(twins),
                    "English names that repeat a word left out":
                        len(name_twins),
                    "English phrases": len(phrases),
                    "English entries kept out as offensive": len(out)})
    return chosen, figures, out
