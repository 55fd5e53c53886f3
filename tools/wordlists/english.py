"""English: SCOWL's words up to level 70 with British and variant
spellings and contractions, the level-80 words WordNet vouches for, SCOWL's
proper names and WordNet's short phrases, best first: the order the window
shows the hits in.  A word's place is its SCOWL level, raised by how often
WordNet's sense-tagged corpus uses it; names stand behind the words of
their level, phrases last; letters break ties, so every run gives the same
list.  The parts: english_words, english_names, english_phrases, with
english_forms (morphology and usage), english_spelling and wordnet."""

from wordlists.collation import english_key
from wordlists.english_forms import Usage
from wordlists.english_names import case_twins_out, proper_names
from wordlists.english_phrases import wordnet_phrases
from wordlists.english_words import SCOWL_LEVELS, single_words
from wordlists.offensive import EnglishFilter, wordnet_offensive
from wordlists.wordnet import irregular_forms, read_synsets, sense_counts

# The size the window's caption promises.
NOMINAL_SIZE = 192700

# The list is read best first: single words by SCOWL level, a level up for
# each of these sense-tagged counts they reach; names a few levels behind
# words of their level; phrases last, where those that merely repeat a
# word already listed (calf love) add least.
LEVEL_BAND = {level: i for i, level in enumerate(SCOWL_LEVELS)}
USAGE_STEPS = (5, 20, 80)
NAME_DELAY = 2
INFLECTION_DELAY = 1
PHRASE_BAND = len(SCOWL_LEVELS) + NAME_DELAY + 1


def single_band(level, use):
    """A word's place by its SCOWL level, moved up by the sense-tagged
    corpus's count where that shows it is more common than its level."""
    return LEVEL_BAND[level] - sum(use >= step for step in USAGE_STEPS)


def name_band(level, use):
    """A name stands a few levels behind the words of its level, unless the
    sense-tagged corpus uses it: then it ranks by use as a word does
    (God, English)."""
    if use >= USAGE_STEPS[0]:
        return single_band(level, use)
    return LEVEL_BAND[level] + NAME_DELAY


def best_first(singles, names, phrases, usage):
    """Every entry, best first: words by band, names a few levels behind
    words of their level unless used (name_band), phrases last; in a band the more used first, then
    by letters, so the order is the same on every run.  singles and names
    map an entry to its SCOWL level; usage is a Usage."""
    def key(band, entry):
        return (band, -usage(entry), english_key(entry))
    ranked = [key(single_band(level, usage(w)) +
                  (INFLECTION_DELAY if usage.inflected(w) else 0), w)
              for w, level in singles.items()]
    ranked += [key(name_band(level, usage(w)), w)
               for w, level in names.items()]
    ranked += [key(PHRASE_BAND, w)
               for w in set(phrases) - set(singles)]  # o'clock is one word
    return [entry for _, _, (_, entry) in sorted(ranked)]


def english_list(words_out, size):
    """(list best first, figures, entries left out as offensive).
    words_out: (the published list's and our blocklist's English words,
    the ones kept)."""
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
