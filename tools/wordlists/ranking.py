"""The extended Hungarian list: forms of the best-ranked dictionary forms,
scored by the rank of their word times the rank of their kind of form."""

import math
import multiprocessing

from wordlists import tables
from wordlists.collation import hungarian_key
from wordlists.sources import HU_AFF, HU_DIC, HU_WORD

# Forms are generated for this many of the most useful dictionary forms.
GENERATE_TOP = 3000
GENERATE_WORKERS = 2
GENERATED_PENALTY = 4
KIND_WEIGHT = 0.1
CORE_KINDS = 3
CORE_KIND_FACTOR = 0.3
CITATION_WEIGHT = 0.05
# Kinship possessives and time forms come before every other kind.
CLOSED_SET_FACTOR = 0.05
# Instrumentals (kézzel, szívvel) are made for this many nouns.
INSTRUMENTAL_TOP = 12000
INSTRUMENTAL_FACTOR = 0.5
# A compound or a preverb verb that is no ranked word itself ranks by its
# last part, this many times further down.
DERIVED_PENALTY = 3
PREVERB_PENALTY = 2
# Forms made by example for words below this rank count only when web text
# shows them: the rarer the word, the likelier a made form is never said.
GENERATE_UNSEEN_TOP = 300
# Most suffixes of a form seen in web text.
MAX_SUFFIXES = 3
# The suffixes an adjective takes in its own right; with any other it is
# used as a noun, which the noun readings cover.
ADJECTIVE_SUFFIXES = {"PLUR", "ACC", "DAT", "TRANS", "INSTR", "ESS",
                      "bb_COMPARATIVE_adj", "leg_SUPERLATIVE_adj",
                      "An_MODE_adv"}

SLOTS = {"vrb": tables.HU_VERB_EXAMPLES, "adj": tables.HU_ADJ_EXAMPLES,
         "noun": tables.HU_NOUN_EXAMPLES,
         "kinship": tables.HU_KINSHIP_EXAMPLES,
         "time": tables.HU_TIME_EXAMPLES,
         "instrumental": tables.HU_INSTRUMENTAL_EXAMPLES}


def generate_forms(requests):
    """Inflected forms of (word, slot table) pairs by hunspell's generation
    by example: for each pair, one list of forms per slot."""
    import hunspell  # python3-hunspell; only the generator needs it
    speller = hunspell.HunSpell(HU_DIC, HU_AFF)
    results = []
    for word, table in requests:
        slots = []
        for slot in SLOTS[table]:
            made = []
            for example in slot.split("/"):
                made = [f.decode("utf-8")
                        for f in speller.generate(word, example)]
                made = [f for f in made if HU_WORD.match(f) and f != word]
                if made:
                    break
            slots.append(made)
        results.append(slots)
    return results


def generated_forms(requests):
    """Runs generate_forms on both cores; the result keeps the input order."""
    chunks = [requests[i::GENERATE_WORKERS] for i in range(GENERATE_WORKERS)]
    with multiprocessing.Pool(GENERATE_WORKERS) as pool:
        parts = pool.map(generate_forms, chunks)
    merged = [None] * len(requests)
    for i, part in enumerate(parts):
        merged[i::GENERATE_WORKERS] = part
    return merged


def kind_factor(kind_rank):
    """The commonest kinds of forms reach further down the ranking."""
    factor = kind_rank ** KIND_WEIGHT
    return factor * CORE_KIND_FACTOR if kind_rank < 2 + CORE_KINDS \
        else factor


def form_rank(reading, lexeme_rank, rank):
    """The rank a form's word gives it: its own lexeme's, or for a compound
    or a verb with a preverb, its last part's a few times further down when
    that is better: verse reaches for visszajöttem as for jöttem."""
    own = lexeme_rank.get((reading.lemma, reading.key[2]))
    last = reading.stems[-1] if reading.stems else None
    if last and last != reading.lemma and not reading.key[2] and last in rank:
        penalty = DERIVED_PENALTY if reading.parts else PREVERB_PENALTY
        derived = (rank[last] + 1) * penalty
        return derived if own is None else min(own, derived)
    return own


def seen_forms(attested, readings, lexeme_rank, rank, offensive):
    """(form, rank of its word, kind) of every usable web-text form, kinds
    being a part of speech with a suffix chain, the bare dictionary form of
    a compound or preverb verb included."""
    found = []
    for word in sorted(attested):
        if offensive(word):
            continue
        for r in readings[word]:
            if len(r.suffixes) > MAX_SUFFIXES or r.misread:
                continue
            if not r.suffixes and not r.parts and r.lemma == word:
                continue  # a plain dictionary form: ranked as such
            if r.pos == "adj" and not ADJECTIVE_SUFFIXES.issuperset(
                    r.suffixes):
                continue  # lassúmban, jövőbbön: grammatical, never said
            word_rank = form_rank(r, lexeme_rank, rank)
            if word_rank is not None:
                found.append((word, word_rank, (r.pos, r.suffixes)))
    return found


def extended_list(ranked, rank, candidates, base_words, attested, readings,
                  offensive, size):
    """The extended list: base_words plus the best-scored further forms,
    lower scores first, up to size entries."""
    lexeme_rank = {}
    for word in ranked:
        for r in candidates[word]:
            lexeme_rank.setdefault((r.lemma, r.key[2]), rank[word])
    forms = seen_forms(attested, readings, lexeme_rank, rank, offensive)
    kinds = {}
    for _, _, kind in forms:
        kinds[kind] = kinds.get(kind, 0) + 1
    # Kinds (suffix chains) rank by how many web-text forms show them,
    # within each part of speech, as a noun never takes a verb's.
    kind_rank = {}
    for kind in sorted(kinds, key=lambda k: (-kinds[k], k)):
        kind_rank[kind] = 2 + sum(k[0] == kind[0] for k in kind_rank)
    scores = {}

    def offer(form, score):
        if not offensive(form) and score < scores.get(form, math.inf):
            scores[form] = score

    for word in ranked:
        offer(word, (rank[word] + 1) * CITATION_WEIGHT)
    for word, word_rank, kind in forms:
        offer(word, (word_rank + 1) * kind_factor(kind_rank[kind]))
    for form in tables.HU_PRONOUNS:
        offer(form, 0)

    requests = []
    for word in ranked[:GENERATE_TOP]:
        # Underived readings only: széles is no noun for making szélesünk.
        for pos in sorted({r.pos or "noun" for r in candidates[word]
                           if not r.key[2]}):
            if pos in ("noun", "adj", "vrb"):
                requests.append((word, pos))
    requests += [(w, "kinship") for w in tables.HU_KINSHIP]
    requests += [(w, "time") for w in tables.HU_TIMES]
    nouns = [w for w in ranked[:INSTRUMENTAL_TOP]
             if any(r.pos == "noun" for r in candidates[w])]
    requests += [(w, "instrumental") for w in nouns]
    for (word, table), slots in zip(requests, generated_forms(requests)):
        word_rank = rank.get(word, len(ranked)) + 1
        for number, made in enumerate(slots):
            if table == "kinship":
                score = word_rank * CLOSED_SET_FACTOR
            elif table == "time":
                made = [f for f in made if f in attested]
                score = word_rank * CLOSED_SET_FACTOR
            elif table == "instrumental":
                # Of two forms made, the one text shows (nyárral, not
                # nyárakkel); otherwise the first.
                made = [f for f in made if f in attested] or made[:1]
                score = word_rank * INSTRUMENTAL_FACTOR
            else:
                if word_rank > GENERATE_UNSEEN_TOP:
                    made = [f for f in made if f in attested]
                score = word_rank * kind_factor(number + 2) * GENERATED_PENALTY
            for form in made:
                offer(form, score)

    # Every base word stays; the best further forms fill up to size.  The
    # list is written best first, as the window shows hits in its order.
    room = size - len(base_words)
    extended = []
    for form in sorted(scores, key=lambda f: (scores[f], hungarian_key(f))):
        if form in base_words:
            extended.append(form)
        elif room > 0:
            extended.append(form)
            room -= 1
    return extended, len(scores)
