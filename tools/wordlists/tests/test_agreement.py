"""How well the derived pronunciations agree with the CMU dictionary's own,
on the words of angol.dat that it has: each word is left out of the
dictionary, derived again and compared from its last stressed vowel on,
as a rhyme is.  Needs the generation packages: the pinned dictionary in
the cache (tools/make-wordlists fetches it) and espeak-ng."""

import os
import shutil
import unittest

from wordlists import derived, espeak, pronunciations
from wordlists.phones import rhyme_part
from wordlists.sources import cache_dir

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data")
TARBALL = os.path.join(cache_dir(), f"{pronunciations.CMU}-"
                       f"{pronunciations.CMU_VERSION}.tgz")
# espeak-ng reads one word in this many: enough for a figure, quick.
ESPEAK_SAMPLE = 20


def agrees(derived_codes, known_codes):
    """A derived word agrees when one of its pronunciations rhymes as one
    of the dictionary's does: the search takes any of a word's."""
    wanted = {rhyme_part(codes) for codes in known_codes}
    return any(rhyme_part(codes) in wanted for codes in derived_codes)


@unittest.skipUnless(os.path.exists(TARBALL),
                     f"{TARBALL} is not fetched (tools/make-wordlists does)")
@unittest.skipUnless(shutil.which("espeak-ng"), "espeak-ng is not installed")
class AgreementWithTheDictionary(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dictionary, _ = pronunciations.cmu_dictionary()
        words = pronunciations.read_list(os.path.join(DATA, "angol.dat"))
        cls.vocabulary = {w.lower() for w in words if " " not in w}
        cls.known = sorted(w for w in cls.vocabulary if w in cls.dictionary)

    def figure(self, name, agreeing, total):
        share = agreeing / total
        print(f"\n{name}: {agreeing} of {total} agree ({share:.1%})")
        return share

    def left_out(self, words):
        """{word: its pronunciations from its parts, the word left out of
        the dictionary} for those of `words` that have parts."""
        out = None

        def known(word):
            return None if word == out else self.dictionary.get(word)

        deriver = derived.Deriver(known, self.vocabulary)
        found = {}
        for word in words:
            out, deriver.memo = word, {}
            found[word] = deriver.derive(word)
        return {word: codes for word, codes in found.items() if codes}

    def test_words_from_their_parts_agree_nine_in_ten(self):
        agreeing = first_agreeing = total = 0
        for word, found in self.left_out(self.known).items():
            total += 1
            agreeing += agrees(found, self.dictionary[word])
            first_agreeing += agrees(found[:1], self.dictionary[word])
        self.figure("from their parts, first pronunciation", first_agreeing,
                    total)
        share = self.figure("from their parts", agreeing, total)
        self.assertGreater(total, 20000)
        self.assertGreaterEqual(share, 0.90)

    def test_espeak_ng_words_agree_mostly(self):
        sample = self.known[::ESPEAK_SAMPLE]
        spoken = espeak.speak(sample)
        self.assertGreaterEqual(len(spoken), 0.99 * len(sample))
        agreeing = sum(agrees([spoken[w]], self.dictionary[w])
                       for w in spoken)
        share = self.figure(f"from espeak-ng, one word in {ESPEAK_SAMPLE}",
                            agreeing, len(spoken))
        # espeak-ng's reading of names and rare words is rougher than the
        # dictionary's; this guards the mapping of its phonemes
        self.assertGreaterEqual(share, 0.70)
        # each word as generation would give it without the dictionary
        parts = self.left_out(sample)
        whole = sum(agrees(parts.get(w) or [spoken[w]], self.dictionary[w])
                    for w in spoken)
        self.figure("from their parts, else espeak-ng", whole, len(spoken))


if __name__ == "__main__":
    unittest.main()
