"""The extended Hungarian list: forms of the best-ranked dictionary forms,
scored by the rank of their word times the rank of their kind of form."""

import math
import multiprocessing

from wordlists import tables
from wordlists.collation import hungarian_key
from wordlists.sources import HU_AFF, HU_DIC, HU_WORD

# Where a form stands when the frequency list does not list it: behind
# every form it does.
NOT_FREQUENT = 10 ** 9
# Forms are generated for this many of the most useful dictionary forms,
# and the possessives and the verbs' persons for this many more, whether
# text shows them or not: verse needs tanyám as much as anyám.
GENERATE_TOP = 3000
GENERATE_BASIC_TOP = 15000
GENERATE_WORKERS = 2
GENERATED_PENALTY = 4
BASIC_PENALTY = 1.5
# The forms with an object (látom, látja, látlak), made only for verbs that
# text shows in the definite conjugation: not vonulja, étkezitek, éllek.
OBJECT_2_EXAMPLES = {"látlak", "láttalak"}
DEFINITE_EXAMPLES = OBJECT_2_EXAMPLES | {
    "látom", "látod", "látja", "látjuk", "látjátok", "látják", "láttad",
    "látta", "láttuk", "láttátok", "látták", "lásd"}
# Love poems live on them (csókollak, ölellek): they reach further down.
OBJECT_2_FACTOR = 0.6
TRANSITIVE_SIGNS = {"látja", "látom", "látta"}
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
PREVERB_PENALTY = 4
# How many compounds of one last part keep their place; the rest move back.
COMPOUND_CAP = 8
COMPOUND_CAP_PENALTY = 20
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
         "vrb-basic": tables.HU_VERB_BASIC_EXAMPLES,
         "noun-basic": tables.HU_NOUN_BASIC_EXAMPLES,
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


def kinship_compound_forms(word, slot, kinship):
    """Where hunspell makes no form of a kinship compound (keresztanya,
    mostohaanya), its first part before its last part's form: keresztanyám
    after anyám."""
    for last in sorted(kinship, key=len, reverse=True):
        if word != last and word.endswith(last) and kinship[last][slot]:
            head = word[:-len(last)]
            return [head + form for form in kinship[last][slot]]
    return []


def competing(made):
    """True where hunspell makes forms of two paradigms for one slot, which
    it cannot choose between (egyházat, egyházt), rather than a form and its
    longer reading (tanyám, tanyámat)."""
    return sum(not any(f != g and f.startswith(g) for g in made)
               for f in made) > 1


def transitive(slots, attested):
    """True when web text shows the verb's definite conjugation (látja),
    which only a verb with an object has: hunspell makes látja and látlak
    of every verb, vonulja and éllek too."""
    examples = SLOTS["vrb-basic"]
    return any(form in attested for example, made in zip(examples, slots)
               if example in TRANSITIVE_SIGNS for form in made)


def kind_factor(kind_rank):
    """The commonest kinds of forms reach further down the ranking."""
    factor = kind_rank ** KIND_WEIGHT
    return factor * CORE_KIND_FACTOR if kind_rank < 2 + CORE_KINDS \
        else factor


def form_rank(reading, lexeme_rank, rank):
    """The rank a form's word gives it: its own lexeme's.  A verb with a
    preverb may take its verb's a few times further down when that is
    better: verse reaches for visszajöttem as for jöttem.  A compound ranks
    on its own: one no dictionary form vouches for comes behind every
    ranked word, in its last part's order, so that the commonest last parts
    (szám, jel) do not bring their rarest compounds to the front."""
    own = lexeme_rank.get((reading.lemma, reading.key[2]))
    last = reading.stems[-1] if reading.stems else None
    if not last or last == reading.lemma or reading.key[2] or \
            last not in rank:
        return own
    if reading.parts:
        if own is not None:
            return own
        return len(rank) + (rank[last] + 1) * DERIVED_PENALTY
    derived = (rank[last] + 1) * PREVERB_PENALTY
    return derived if own is None else min(own, derived)


def member_form(form, head, heads):
    """The form's last member as it stands in the form: házban of
    kórházban and of székesegyházban (székes + egyház, egy + ház); None
    for a word that is no compound.  heads: what compounds start with."""
    if not head or not form.startswith(head) or len(form) <= len(head):
        return None
    member = form[len(head):]
    while heads.get(member) and len(heads[member]) < len(member):
        member = member[len(heads[member]):]
    return member


def spread_compounds(words, score, members, key=hungarian_key,
                     frequency_rank=None):
    """words in order of score, where past the first COMPOUND_CAP compounds
    that end in the same member form the rest count COMPOUND_CAP_PENALTY
    times worse: a search's first screen shows a few -szám compounds, not
    a hundred.  The forms the frequency list ranks (frequency_rank: form ->
    rank) come first, in its order."""
    frequency_rank = frequency_rank or {}

    def said(word):
        return frequency_rank.get(word, NOT_FREQUENT)

    seen = {}
    adjusted = {}
    for word in sorted(words, key=lambda w: (said(w), score[w], key(w))):
        value = score[word]
        member = members.get(word)
        if member:
            seen[member] = seen.get(member, 0) + 1
            if seen[member] > COMPOUND_CAP:
                value *= COMPOUND_CAP_PENALTY
        adjusted[word] = value
    return sorted(words, key=lambda w: (said(w), adjusted[w], key(w)))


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
            if r.lemma in tables.HU_PRONOUN_BASE and r.suffixes:
                continue  # the closed set has them; énjével, mijével it has not
            word_rank = form_rank(r, lexeme_rank, rank)
            if word_rank is not None:
                found.append((word, word_rank, (r.pos, r.suffixes)))
    return found


def extended_list(ranked, rank, candidates, base_words, attested, readings,
                  offensive, size, heads, key=hungarian_key,
                  frequency_rank=None, frequent_forms=()):
    """The extended list: base_words, frequent_forms (the ordinary words of
    the frequency list) and the best-scored further forms, lower scores
    first, up to size entries; the forms the frequency list ranks
    (frequency_rank: form -> rank) first, in its order.  heads: what each
    compound starts with, before its last member."""
    frequency_rank = frequency_rank or {}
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
    members = {}

    def offer(form, score, member=None):
        if not offensive(form) and score < scores.get(form, math.inf):
            scores[form] = score
            members[form] = member

    for word in ranked:
        offer(word, (rank[word] + 1) * CITATION_WEIGHT,
              member_form(word, heads.get(word), heads))
    for word, word_rank, kind in forms:
        offer(word, (word_rank + 1) * kind_factor(kind_rank[kind]),
              member_form(word, heads.get(word), heads))
    for form in tables.HU_PRONOUNS + tables.HU_IRREGULAR_VERB_FORMS:
        offer(form, 0)
    for form in sorted(frequent_forms):
        offer(form, 0, member_form(form, heads.get(form), heads))

    requests = []
    for number, word in enumerate(ranked[:GENERATE_BASIC_TOP]):
        if word in tables.HU_PRONOUN_BASE:
            continue  # their closed set: no énjével, mijében
        # Underived readings only: széles is no noun for making szélesünk.
        for pos in sorted({r.pos or "noun" for r in candidates[word]
                           if not r.key[2]}):
            if number < GENERATE_TOP and pos in ("noun", "adj", "vrb"):
                requests.append((word, pos))
            if pos in ("noun", "vrb"):
                requests.append((word, pos + "-basic"))
    requests += [(w, "kinship") for w in tables.HU_KINSHIP]
    requests += [(w, "time") for w in tables.HU_TIMES]
    nouns = [w for w in ranked[:INSTRUMENTAL_TOP]
             if any(r.pos == "noun" for r in candidates[w]) and
             w not in tables.HU_PRONOUN_BASE]
    requests += [(w, "instrumental") for w in nouns]
    generated = generated_forms(requests)
    kinship = {w: slots for (w, table), slots in zip(requests, generated)
               if table == "kinship"}
    for (word, table), slots in zip(requests, generated):
        word_rank = rank.get(word, len(ranked)) + 1
        if table == "vrb-basic" and not transitive(slots, attested):
            slots = [[] if example in DEFINITE_EXAMPLES else made
                     for example, made in zip(SLOTS[table], slots)]
        for number, made in enumerate(slots):
            if table == "kinship":
                made = made or kinship_compound_forms(word, number, kinship)
                score = word_rank * CLOSED_SET_FACTOR
            elif table == "time":
                made = [f for f in made if f in attested]
                score = word_rank * CLOSED_SET_FACTOR
            elif table == "instrumental":
                # Of two forms made, the one text shows (nyárral, not
                # nyárakkel); otherwise the first.
                made = [f for f in made if f in attested] or made[:1]
                score = word_rank * INSTRUMENTAL_FACTOR
            elif table.endswith("-basic"):
                if competing(made):
                    made = [f for f in made if f in attested]
                score = word_rank * kind_factor(number + 2) * BASIC_PENALTY
                if SLOTS[table][number] in OBJECT_2_EXAMPLES:
                    score *= OBJECT_2_FACTOR
            else:
                if word_rank > GENERATE_UNSEEN_TOP:
                    made = [f for f in made if f in attested]
                score = word_rank * kind_factor(number + 2) * GENERATED_PENALTY
            for form in made:
                offer(form, score, member_form(form, heads.get(word), heads))

    # Every base word stays; the best further forms fill up to size.  The
    # list is written best first, as the window shows hits in its order.
    room = size - len(base_words)
    chosen = set(base_words)
    for form in sorted(scores, key=lambda f: (
            frequency_rank.get(f, NOT_FREQUENT), scores[f], key(f))):
        if room == 0:
            break
        if form not in chosen:
            chosen.add(form)
            room -= 1
    return spread_compounds(chosen, scores, members, key,
                            frequency_rank), len(scores)
