"""Hungarian dictionary forms: hunspell-hu's readings of the words the
sources show, which of them are dictionary forms, and their ranking."""

import math
import re

from wordlists import frequency, offensive, ranking, sources as src
from wordlists.collation import hungarian_key, hyphenation_breaks
from wordlists.sources import HU_WORD
from wordlists.tables import (HU_CITATION_FORMS_OF_VAN, HU_PRONOUN_BASE,
                              HU_PRONOUNS)

# The nominal sizes the window's captions promise; the lists may grow past
# them (the gauge stays at 100 for the lines beyond) by the room allowed.
HU_BASE_SIZE = 33600
HU_EXTENDED_SIZE = 105300
# Compounds seen in text whose last part is among this many best-ranked
# words join the base list beyond its nominal size, up to BASE_ROOM times it.
COMPOUND_HEAD_TOP = 4000
BASE_ROOM = 1.25
EXTENDED_ROOM = 3.0
# How much the number of forms web text shows of a word counts beside the
# dictionaries: the best sign of everyday use (testvér, kórház, könyvtár),
# where the thesaurus favours words with many synonyms (fajankó, merészel).
FREQUENCY_WEIGHT = 2
HU_SOURCES = ("dic", "mythes", "freedict", "tess", "supplement")

# Suffix tags that name a grammatical category (case, number, possessive,
# person/tense/mood) are written in capitals; the others carry the suffix's
# shape in lower case.
GRAMMATICAL = re.compile(r"^[A-Z0-9_/]+$")
# Zero suffixes: the nominative and the verb's dictionary form.
ZERO_SUFFIXES = {"NOM", "PRES_INDIC_INDEF_SG_3"}
# Non-finite, modal, manner and degree suffixes that inflect the same lexeme.
INFLECTING_SHAPES = {"ni_INFINITIVE_inf", "vA_PART_adv", "bb_COMPARATIVE_adj",
                     "hAt_MODAL_vrb", "An_MODE_adv"}
# Parts of speech that never make a base word on a bare hunspell analysis:
# hunspell-hu tags foreign fragments (mea, cum, cash) as particles.
UNLISTED_POS = {"", "abr", "part", "noun_prs"}
# The parts of speech of no ordinary word: names, abbreviations and
# interjections; and the suffix that makes an ordinary adjective of a name.
NOT_ORDINARY_POS = {"abr", "noun_prs", "sentint"}
# The parts of speech that take no inflection: adverbs, postpositions,
# conjunctions, negations, preverbs, articles and determiners.
UNINFLECTED_POS = {"adv", "post", "con", "neg", "prv", "art", "det"}
PLACE_ADJECTIVE = "is:i_PLACE/TIME_adj"

class Reading:
    """One hunspell-hu analysis of a word form.

    lemma: the dictionary form, preverb and leading compound parts included;
    key: lemma, part of speech and derivation chain, which together name a
    lexeme; suffixes: the inflections (superlative leg- counted as one).
    """
    __slots__ = ("lemma", "key", "pos", "suffixes", "parts", "misread",
                 "stems")

    def __init__(self, lemma, pos, derivations, suffixes, parts, misread,
                 stems=()):
        self.lemma = lemma
        self.stems = stems  # every stem named: compound members, the verb
        self.pos = pos
        self.key = (lemma, pos, derivations)
        self.suffixes = suffixes
        self.parts = parts
        self.misread = misread


ALTERNATIVES = re.compile(r"\(\s*([^|()]*?)\s*(?:\|[^()]*)?\)")


def parse_analysis(analysis):
    """Returns a Reading, or None for one that can't be trusted.

    Of alternative readings of a compound member, in parentheses, the first
    is taken.  None for an analysis whose stem is a proper name or an
    abbreviation, or one with a word-forming suffix in the inflection slot.
    """
    analysis = ALTERNATIVES.sub(r"\1", analysis)
    if "(" in analysis:
        return None
    head = ""          # preverb and the compound members before the last
    stem = None
    pos = ""
    derivations = []
    suffixes = []
    misread = False
    last_part = None
    stems = []
    for field in analysis.split():
        tag, _, value = field.partition(":")
        if tag in ("sp", "pr"):  # a preverb: pr only on forms of van
            head += value
        elif tag == "ip" and value.startswith("leg"):
            suffixes.append(value)
        elif tag == "pa":
            # Only the last member of a compound carries its inflection.
            if last_part is not None:
                head += last_part
            last_part = value
            stem, pos, derivations, misread = None, "", [], False
            suffixes = [v for v in suffixes if v.startswith("leg")]
        elif tag == "st":
            stem = value
            stems.append(value)
        elif tag == "po":
            pos = "vrb" if value == "verb" else value
        elif tag == "ds":
            derivations.append(value)
            if value.startswith("né_"):
                misread = True  # the "wife of" reading: bűnné, élné
        elif tag == "is" and value not in ZERO_SUFFIXES:
            if GRAMMATICAL.match(value) or value in INFLECTING_SHAPES:
                suffixes.append(value)
            else:
                return None
        elif tag == "ts" and value not in ZERO_SUFFIXES and value != "PLUR":
            if not (GRAMMATICAL.match(value) or value in INFLECTING_SHAPES):
                return None
    if stem is None or not HU_WORD.match(stem) or pos == "abr":
        return None
    # A compound: what it starts with (preverb included), and its last part.
    parts = (head, stem) if last_part is not None else ()
    return Reading(head + stem, pos, tuple(derivations), tuple(suffixes),
                   parts, misread, tuple(stems))


def ordinary_form(analyses):
    """True for a form of the frequency list that is an ordinary word: one
    hunspell-hu reads, on some analysis, as no name, abbreviation or
    interjection (második, szerintem, ugye, királyné; not hé, not a name
    written small), or as an adjective made of a name (koreai, svájci)."""
    for analysis in analyses:
        fields = analysis.split()
        if PLACE_ADJECTIVE in fields:
            return True
        if any(f.startswith("st:") for f in fields) and not any(
                f.startswith("po:") and f[3:] in NOT_ORDINARY_POS
                for f in fields):
            return True
    return False


def readings_of(words, analyses):
    readings = {}
    for word in words:
        parsed = [parse_analysis(a) for a in analyses.get(word, ())]
        readings[word] = [r for r in parsed if r is not None]
    return readings


def lemma_readings(readings):
    """The readings that take the word as a dictionary form."""
    return [r for r in readings if not r.suffixes and not r.misread]


def base_candidates(sources, readings, frequencies, offensive,
                    frequent=frozenset()):
    """Dictionary forms, each with the readings that make it one.

    A headword of the thesaurus or of the dictionary is a dictionary form if
    hunspell reads it as one.  Any other word must be a clean dictionary form
    on every reading, and web text must show it inflected at least once: a
    word that also reads as an inflected or "wife of" form (kiabált, tudta,
    bűnné) needs a headword entry to be believed, and so do foreign
    fragments (hoc, ovo).  Past participles used as adjectives (fokozott)
    are headwords.  A compound must also be believed (believed_compound).
    A word film subtitles say often (frequent) is a dictionary form when
    every reading takes it as one, or when it takes no inflection (ugye,
    hadd, sosem; not tudta).
    """
    headwords = sources["mythes"] | sources["freedict"]
    seen = sources.get("tess", set()) | sources.get("supplement", set())
    candidates = {}
    for word, rs in readings.items():
        if not rs or offensive(word):
            continue
        lemmas = lemma_readings(rs)
        if word in HU_CITATION_FORMS_OF_VAN or word in HU_PRONOUN_BASE:
            candidates[word] = lemmas
        elif word in headwords and lemmas:
            candidates[word] = lemmas
        elif word in frequent and lemmas and (
                len(lemmas) == len(rs) or
                any(r.pos in UNINFLECTED_POS for r in lemmas)):
            # A frequent form that also reads as an inflected one is a
            # dictionary form only where it is a word that takes no
            # inflection (hadd, not tudta).
            candidates[word] = lemmas
        elif not lemmas or any(r.pos in UNLISTED_POS for r in lemmas):
            continue
        elif len(lemmas) == len(rs) and frequencies.get(word, 0) >= 2 and \
                all(r.lemma == word for r in lemmas) and \
                (not any(r.parts for r in lemmas) or
                 believed_compound(word, seen, headwords)):
            candidates[word] = lemmas
    return candidates


# Vowels that web text and OCR write without or with a wrong accent.
ACCENT_SWAPS = {"a": "á", "á": "a", "e": "é", "é": "e", "i": "í", "í": "i",
                "o": "ó", "ó": "o", "ö": "ő", "ő": "ö", "u": "ú", "ú": "u",
                "ü": "ű", "ű": "ü"}


def believed_compound(word, seen, headwords):
    """A compound no dictionary lists is believed when text shows it as it
    stands (forms alone mislead: véleménycsere reads as véleménycser + e)
    and it is no misspelling of a headword: korház beside kórház."""
    if word not in seen:
        return False
    return not any(word[:i] + ACCENT_SWAPS[c] + word[i + 1:] in headwords
                   for i, c in enumerate(word) if c in ACCENT_SWAPS)


def misspelt_compound(word, readings, headwords):
    """A compound reading of a headword with one accent changed, as
    subtitles misspell it: korház for kórház."""
    return any(r.parts for r in readings) and any(
        word[:i] + ACCENT_SWAPS[c] + word[i + 1:] in headwords
        for i, c in enumerate(word) if c in ACCENT_SWAPS)


def lemma_frequencies(readings, attested):
    """How many distinct web-text forms each dictionary form has."""
    counts = {}
    for word in attested:
        for lemma in {r.lemma for r in readings.get(word, ())}:
            counts[lemma] = counts.get(lemma, 0) + 1
    return counts


def compound_heads(analyses, readings):
    """What each analysed compound starts with, before its last member:
    from its compound reading, or where hunspell-hu stores the compound
    whole, from the member boundary its hyphenation field gives (hy:3 of
    kórház)."""
    heads = {}
    for word, found in analyses.items():
        parted = [r.parts[0] for r in readings.get(word, ())
                  if r.parts and word.startswith(r.parts[0])]
        numbers = [int(f[3:]) for a in found for f in a.split()
                   if f.startswith("hy:") and f[3:].isdigit()]
        if parted:
            heads[word] = parted[0]
        elif numbers and 0 < numbers[0] < len(word):
            heads[word] = word[:numbers[0]]
    return heads


def collation_breaks(analyses, heads):
    """Where each analysed word's compound members and syllables meet, from
    hunspell-hu's hyphenation fields and compound heads, so that its
    letters are told apart as the parts write them (ház|sor, köz-ség)."""
    breaks = {}
    for word, found in analyses.items():
        marks = {len(heads[word])} if word in heads else set()
        for analysis in found:
            for field in analysis.split():
                if field.startswith("hy:") and not field[3:].isdigit():
                    marks.update(hyphenation_breaks(word, field[3:]))
        if marks:
            breaks[word] = tuple(sorted(marks))
    return breaks


def rank_lemmas(candidates, sources, frequencies, mentions,
                key=hungarian_key, frequency_rank=None):
    """Orders dictionary forms from most to least useful.

    First the words the frequency list ranks (frequency_rank: word ->
    rank), in its order; then the pronouns and the forms of van; then the rest by
    attestation in more of the sources (the thesaurus, which lists the
    common vocabulary, twice); the number of forms the web text shows of the
    word; how many English words it translates, and how often the thesaurus
    offers it as a synonym.  A compound also gains by its last part's
    frequency, as it rhymes with it.  Shorter words first among
    equals, then dictionary order, for a stable result.
    """
    def log(count):
        return math.log2(1 + count)

    def usefulness(word):
        listed = sum(word in sources[name] for name in HU_SOURCES)
        listed += word in sources["mythes"]
        score = (listed + FREQUENCY_WEIGHT * log(frequencies.get(word, 0))
                 + log(mentions["translations"].get(word, 0))
                 + log(mentions["synonyms"].get(word, 0)) / 2)
        heads = {r.parts[1] for r in candidates.get(word, ()) if r.parts}
        if heads:
            score += max(log(frequencies.get(h, 0)) for h in heads) / 4
        return -round(score, 6)
    frequency_rank = frequency_rank or {}
    first = HU_PRONOUN_BASE | HU_CITATION_FORMS_OF_VAN
    return sorted(set(candidates) | first, key=lambda w: (
        frequency_rank.get(w, ranking.NOT_FREQUENT), w not in first, usefulness(w),
        len(w), key(w)))



def attested_compounds(ranked, candidates, attested, top):
    """Dictionary forms that are compounds, seen in text as they stand,
    whose last part is among the top best-ranked words: cut order."""
    heads = set(ranked[:top])
    return [w for w in ranked[HU_BASE_SIZE:] if w in attested and any(
        r.parts and r.parts[1] in heads for r in candidates[w])]


def hungarian_lists(workdir, words_out):
    """(base list, extended list, figures).  words_out: the published
    list's and our blocklist's Hungarian words, and the ones kept."""
    attested = src.attested_hungarian_words(workdir)
    sources = {"dic": src.hunspell_stems(),
               "mythes": src.thesaurus_headwords(),
               "freedict": src.freedict_headwords(), "tess": attested,
               "supplement": set(src.helper_words("hu-compounds.txt"))}
    listed, kept = words_out
    said = frequency.hungarian_ranks()
    words = set().union(*sources.values()) | set(HU_PRONOUNS) | set(said)
    analyses = src.hunspell_analyses(words)
    readings = readings_of(words, analyses)
    # Dictionary forms that web text shows only inflected: rémálmaim
    # vouches for rémálom, kiszívta for kiszív.
    lemmas_seen = {r.lemma for w in attested for r in readings[w]}
    unseen = (lemmas_seen | set(listed)) - words
    analyses.update(src.hunspell_analyses(unseen))
    readings.update(readings_of(unseen, analyses))
    heads = compound_heads(analyses, readings)
    breaks = collation_breaks(analyses, heads)

    def key(word):
        return hungarian_key(word, breaks.get(word, ()))

    missing = sorted(w for w in sources["supplement"] if not readings[w])
    if missing:
        src.fail(f"hunspell rejects supplement compounds: {missing[:5]}")
    blocked = offensive.hungarian_blocked(listed, readings, kept)

    def is_out(word):
        return offensive.hungarian_out(word, readings.get(word, ()), blocked,
                                       kept)

    frequencies = lemma_frequencies(readings, attested)
    for word in sources["supplement"]:
        frequencies[word] = max(frequencies.get(word, 0), 2)
    headwords = sources["mythes"] | sources["freedict"]
    frequent = {w for w in said
                if ordinary_form(analyses.get(w, ())) and not is_out(w)
                and not misspelt_compound(w, readings.get(w, ()), headwords)}
    candidates = base_candidates(sources, readings, frequencies, is_out,
                                 frequent)
    mentions = {"translations": src.translation_mentions(),
                "synonyms": src.thesaurus_mentions()}
    ranked = rank_lemmas(candidates, sources, frequencies, mentions, key,
                         said)
    rank = {w: i for i, w in enumerate(ranked)}
    compounds = attested_compounds(ranked, candidates, attested,
                                   COMPOUND_HEAD_TOP)
    room = int(HU_BASE_SIZE * BASE_ROOM) - HU_BASE_SIZE
    base_words = set(ranked[:HU_BASE_SIZE]) | set(compounds[:room])
    def kept_out(word):
        # Web text misspells compounds as subtitles do (korház); a word of
        # the base list is one that dictionaries vouch for (csodatevő).
        return is_out(word) or (word not in base_words and misspelt_compound(
            word, readings.get(word, ()), headwords))

    extended, offered = ranking.extended_list(
        ranked, rank, candidates, base_words, attested, readings, kept_out,
        int(HU_EXTENDED_SIZE * EXTENDED_ROOM), heads, key, said, frequent)
    figures = {"Hungarian dictionary-form candidates": len(candidates),
               "Hungarian compounds seen in text beyond the cut":
                   len(compounds),
               "Hungarian inflected-form candidates": offered,
               "Hungarian words kept out as offensive":
                   sum(map(is_out, words)),
               "Hungarian forms of the frequency list kept":
                   len(frequent)}
    base_order = ranking.spread_compounds(
        base_words, rank,
        {w: ranking.member_form(w, heads.get(w), heads)
         for w in base_words}, key, said)
    return (base_order, extended, figures)
