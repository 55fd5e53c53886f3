"""Which words are offensive: slurs and obscenities stay out of every list.

English: a word goes when every WordNet sense of it is filed under a usage
domain for slurs and insults (or its gloss says as much), when a published
list of offensive words or our own blocklist names it, when it is a regular
inflection of such a word, when it joins such a word (one with no ordinary
sense) to another word, and a phrase goes when one of its words goes.
Words of the published lists that have an ordinary main sense are kept by
name.  Hungarian: a listed word goes with every form and compound of its
dictionary form, as hunspell-hu analyses them.
"""

import re

from wordlists.wordnet import PERSON_LEXFILE

# The usage domains of WordNet that mark slurs and insults.
DOMAIN_NAMES = {"ethnic_slur", "disparagement", "obscenity", "vulgarism"}
# Glosses that label a sense offensive where no domain pointer does.
OFFENSIVE_GLOSS = re.compile(
    r"^(\([^)]*\) )?(an? )?(\w+ )?((offensive|obscene|vulgar|disparaging|"
    r"derogatory|insulting)( and \w+)? (term|terms|name|word|words|slang|"
    r"expression)\b|terms? of abuse\b|\(ethnic slur\)|ethnic slur)", re.I)
OBSCENE = re.compile(r"obscen|vulgar", re.I)
# A compound is split where its blocked part is this long, and the rest
# this long or a particle (fuckup, jerk-off).
COMPOUND_PART, COMPOUND_REST = 4, 3
PARTICLES = {"up", "off", "out", "on", "in"}


class Senses:
    """What WordNet says of its words, in lower case for every case it
    writes them in (nip and Nip, tom and Tom: one word).

    offensive: the words whose every sense is offensive, or that are
    obscene and otherwise only name a person (cocksucker, whoreson);
    obscene: the words with an obscene or vulgar sense; ordinary: the words
    with a sense not marked offensive; names: the capitalised words (exact
    case) that WordNet writes so only in offensive senses (Nip beside
    nip)."""

    def __init__(self, offensive, obscene, ordinary, names=frozenset()):
        self.offensive = offensive
        self.obscene = obscene
        self.ordinary = ordinary
        self.names = names


def wordnet_offensive(synsets):
    synsets = list(synsets)
    targets = {target for s in synsets for symbol, target, _ in s.pointers
               if symbol == ";u"}
    domains = {s.offset: s.words for s in synsets if s.offset in targets and
               DOMAIN_NAMES.intersection(w.replace(" ", "_") for w in s.words)}
    senses = {}  # word -> kinds of its senses: "ordinary", "offensive", ...
    capitalised = {}  # the same for the capitalised words as written
    for s in synsets:
        marked = {}
        match = OFFENSIVE_GLOSS.match(s.gloss)
        if match:
            kind = "obscene" if OBSCENE.search(match.group(0)) \
                else "offensive"
            marked.update((n, kind) for n in range(1, len(s.words) + 1))
        for symbol, target, source in s.pointers:
            if symbol == ";u" and target in domains:
                kind = "obscene" if "obscenity" in domains[target] \
                    else "offensive"
                numbers = [source] if source else range(1, len(s.words) + 1)
                marked.update((n, kind) for n in numbers)
        plain = "person" if s.lexfile == PERSON_LEXFILE else "ordinary"
        for number, word in enumerate(s.words, 1):
            kind = marked.get(number, plain)
            senses.setdefault(word.lower(), set()).add(kind)
            if word[:1].isupper():
                capitalised.setdefault(word, set()).add(kind)
    offensive = {w for w, kinds in senses.items()
                 if kinds <= {"offensive", "obscene"} or
                 ("obscene" in kinds and
                  kinds <= {"offensive", "obscene", "person"})}
    return Senses(
        offensive,
        {w for w, kinds in senses.items() if "obscene" in kinds},
        {w for w, kinds in senses.items()
         if kinds & {"ordinary", "person"}} - offensive,
        {w for w, kinds in capitalised.items()
         if kinds <= {"offensive", "obscene"}})


def english_stems(word):
    """What a regular inflection or derivation of word could come from:
    fuckers, fucker, fucking, shitty -> fuck, shit."""
    for suffix, replacement in (("ies", "y"), ("es", ""), ("es", "e"),
                                ("s", ""), ("ied", "y"), ("ed", ""),
                                ("ed", "e"), ("ing", ""), ("ing", "e"),
                                ("er", ""), ("er", "e"), ("ers", ""),
                                ("ers", "e"), ("men", "man")):
        if word.endswith(suffix) and len(word) > len(suffix) + 2:
            stem = word[:-len(suffix)] + replacement
            yield stem
            if len(stem) > 2 and stem[-1] == stem[-2]:
                yield stem[:-1]  # doubled consonant: gypped -> gyp
    if len(word) > 4 and word.endswith("y") and word[-2] == word[-3]:
        yield word[:-2]  # shitty -> shit, not beanery -> beaner


class EnglishFilter:
    """Judges entries case-insensitively (Polack as polack), in this order:
    a kept word stays; a capitalised word WordNet writes so only as a slur
    goes (Nip; nip stays); a blocked word goes, and so do its inflections and
    derivations (fuckers, tossers) and the compounds that join an obscene
    or only offensive word to another word (shithead, niggerhead, fuckup),
    whatever other senses WordNet gives them; a phrase goes when it or one
    of its words goes.  Blocking works from a
    word to what is made of it, never back to its root (jewed goes, Jew
    stays).

    listed: the published list's and our blocklist's words; kept: the words
    of offensive-keep.txt, exact case, the only exceptions; senses: from
    wordnet_offensive; words: the single words of the list, for the parts of
    compounds.
    """

    def __init__(self, listed, kept, senses, words):
        self.kept = set(kept)
        self.listed = {w.lower() for w in listed} - self.kept
        self.ordinary = senses.ordinary - self.listed
        self.blocked = (self.listed | {
            w for w in senses.offensive if not self.inflected(w)}) - self.kept
        # The slur's other senses keep its compounds: coonskin, lampoon.
        self.joinable = {w for w in self.blocked
                         if len(w) >= COMPOUND_PART and w.isalpha() and
                         w in senses.obscene | senses.offensive}
        self.words = {w.lower() for w in words}
        self.slur_names = set(senses.names) - self.kept
        self.judged = {}

    def inflected(self, word):
        """True for a regular inflection of an ordinary word: screwing."""
        return any(s in self.ordinary for s in english_stems(word))

    def made_of_blocked(self, word):
        """An inflection or derivation of a blocked word.  japes is none of
        jap: its longest stem that is a word (jape) is no blocked one."""
        stems = set(english_stems(word))
        bad = {s for s in stems if s in self.blocked or (
            s in self.words and self.lower_out(s, False))}
        good = {s for s in stems - bad
                if s in self.ordinary or s in self.words}
        return bool(bad) and max(map(len, bad)) > max(map(len, good),
                                                      default=0)

    def compound_of_blocked(self, word):
        # An inflection is judged by its stem: squawking is squawk + ing,
        # no squaw + king.
        stems = [s for s in english_stems(word) if s in self.words]
        if stems:
            return self.lower_out(max(stems, key=len), False)
        for part in self.joinable:
            if word.startswith(part):
                rest = word[len(part):]
            elif word.endswith(part):
                rest = word[:-len(part)]
            else:
                continue
            if (len(rest) >= COMPOUND_REST or rest in PARTICLES) and (
                    rest in self.words or
                    any(s in self.words for s in english_stems(rest))):
                return True
        return False

    def lower_out(self, word, name):
        key = (word, name)
        if key not in self.judged:
            self.judged[key] = self.judge(word, name)
        return self.judged[key]

    def judge(self, word, name):
        if word in self.kept:
            return False
        if word in self.blocked:
            return True
        if "-" in word:  # diddly-shit and fucked-up go
            return any(self.lower_out(p, name) for p in word.split("-") if p)
        # A name is no compound: Dickson.
        return self.made_of_blocked(word) or (
            not name and self.compound_of_blocked(word))

    def out(self, entry):
        if entry in self.kept:
            return False
        if entry in self.slur_names or entry[:1].isupper() and any(
                s in self.slur_names for s in english_stems(entry)):
            return True
        parts = [w for w in entry.split(" ") if w]
        if len(parts) == 1:
            return self.lower_out(entry.lower(), not entry.islower())
        lower = entry.lower()
        if lower in self.blocked:
            return True
        # Phrases join their words with blanks: sons of bitches.
        return any(p not in self.kept and self.lower_out(p.lower(), False)
                   for p in parts)


# Vulgar roots: a word or a compound member that starts with one goes, with
# every form, whether hunspell-hu stores it whole (kurvahajcsár, szarjankó,
# baszogat) or not.  Words that only start with the same letters stay by
# the look-alikes below (baszk, szarvas, szarka, faszén), the longer match
# deciding: szarkavarás goes, szarkaláb stays; szarul goes, szaru stays.
HU_VULGAR_ROOTS = ("basz", "fasz", "kurv", "szar", "picsa", "picsá", "geci",
                   "segg", "pina", "pöcs", "csöcs", "szajh", "punci",
                   "ribanc", "ringy", "buzi", "buzer", "szarkavar",
                   "szarul")
HU_LOOK_ALIKES = ("baszk", "faszén", "faszen", "faszeg", "faszerk", "faszerű",
                  "faszesz", "faszobr", "faszáll", "kurvatúr", "szarv",
                  "szarka", "szaru", "szardín", "szardell", "szarkofág",
                  "szarkazm", "szarkaszt", "szarkóm", "szarmat", "szarmát",
                  "szarab", "szarac", "szaraj", "szarat", "szarin", "szarong",
                  "ringyes", "ringyrongy")


def longest_start(word, starts):
    return max((len(s) for s in starts if word.startswith(s)), default=0)


def looks_alike(word):
    """True when the word starts with a look-alike of a vulgar root."""
    return longest_start(word, HU_LOOK_ALIKES) > \
        longest_start(word, HU_VULGAR_ROOTS)


def hungarian_vulgar(word, readings):
    """True when the word, or one of its compound members or the verb under
    its preverb, starts with a vulgar root rather than a look-alike; the
    word itself where hunspell-hu has no reading of it."""
    members = [stem for r in readings for stem in r.stems] or [word]
    return any(longest_start(m, HU_VULGAR_ROOTS) >
               longest_start(m, HU_LOOK_ALIKES) for m in members)


class HungarianBlocked:
    """What the listed words keep out.  lemmas: dictionary forms that go
    with every form and compound built on them; chains: (dictionary form,
    derivations) of listed derived words, which go with their own forms
    while their root stays: zsidózik goes, zsidó stays."""

    def __init__(self, lemmas=(), chains=()):
        self.lemmas = set(lemmas)
        self.chains = set(chains)


def hungarian_blocked(listed, readings, kept):
    """Each listed word's dictionary forms as hunspell reads them, or the
    word itself when hunspell knows it not.  A derived reading blocks the
    derivation, never its root: the names of peoples are ordinary words."""
    blocked = HungarianBlocked()
    for word in listed:
        if word in kept:
            continue
        found = False
        for r in readings.get(word, ()):
            if r.key[2]:
                blocked.chains.add((r.lemma, r.key[2]))
            elif r.lemma not in kept:
                blocked.lemmas.add(r.lemma)
            found = True
        if not found:
            blocked.lemmas.add(word)
    return blocked


def hungarian_out(word, readings, blocked, kept=frozenset()):
    """A form goes when it starts with a vulgar root (hungarian_vulgar), or
    any reading has a blocked dictionary form or derivation, or a blocked
    stem: a compound member, or a verb under its preverb.  Words kept by
    name, and look-alikes of the vulgar roots, stay."""
    if word in kept:
        return False
    if word in blocked.lemmas:
        return True
    if looks_alike(word):
        return False  # faszénesítés, whatever its misreadings
    if hungarian_vulgar(word, readings):
        return True
    for r in readings:
        derivations = r.key[2]
        if r.lemma in blocked.lemmas or \
                blocked.lemmas.intersection(r.stems):
            return True
        if any(r.lemma == lemma and derivations[:len(chain)] == chain
               for lemma, chain in blocked.chains):
            return True
    return False
