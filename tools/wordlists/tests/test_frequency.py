import io
import os
import tarfile
import unittest

from wordlists import frequency, sources
from wordlists.frequency import hungarian_word, read_ranks

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                    "..", "data")


def load(name):
    with open(os.path.join(DATA, name), encoding="cp1250", newline="") as f:
        return f.read().split("\r\n")[:-1]


class Reading(unittest.TestCase):
    def test_ranks_follow_the_lines_and_a_repeat_keeps_its_first(self):
        self.assertEqual(read_ranks("a\nnem\n\naz\nnem\n"),
                         {"a": 0, "nem": 1, "az": 2})

    def test_only_words_no_letters_alone(self):
        for form, word in (("ugye", True), ("a", True), ("ő", True),
                           ("t", False), ("á", False), ("hmm", False),
                           ("Budapest", False), ("tv2", False)):
            with self.subTest(form=form):
                self.assertEqual(hungarian_word(form), word)


def cached_frequency_list():
    path = os.path.join(sources.cache_dir(),
                        f"{frequency.FREQUENCY}-"
                        f"{frequency.FREQUENCY_VERSION}.tgz")
    if not os.path.exists(path):
        return None
    with tarfile.open(path) as archive:
        text = archive.extractfile(frequency.HUNGARIAN_MEMBER).read()
    return read_ranks(io.TextIOWrapper(io.BytesIO(text),
                                       encoding="utf-8").read())


class ShippedOrder(unittest.TestCase):
    """The committed Hungarian lists open with what film subtitles say
    most, in that order."""

    FIRST = 500

    @classmethod
    def setUpClass(cls):
        ranks = cached_frequency_list()
        if ranks is None:
            raise unittest.SkipTest(
                "the frequency list is not in the cache (tools/make-wordlists"
                " fetches it)")
        cls.frequent = sorted(filter(hungarian_word, ranks), key=ranks.get)

    def test_the_most_frequent_forms_held_lie_at_the_top(self):
        for name, top in (("magyarag.dat", 1000), ("magyar.dat", 1000)):
            with self.subTest(list=name):
                words = load(name)
                place = {w: i for i, w in enumerate(words)}
                held = [w for w in self.frequent if w in place][:self.FIRST]
                self.assertEqual(len(held), self.FIRST)
                self.assertEqual([w for w in held if place[w] >= top], [])
                # In the list's order as in the frequency list's.
                self.assertEqual(sorted(held, key=place.get), held)


class ShippedForms(unittest.TestCase):
    """The committed Hungarian lists hold the everyday forms subtitles show
    and the forms verse makes of frequent words, and not what hunspell-hu
    refuses or the filter keeps out."""

    @classmethod
    def setUpClass(cls):
        cls.base = set(load("magyar.dat"))
        cls.extended = set(load("magyarag.dat"))

    # Said often: particles, adverbs, pronoun and postposition forms,
    # numerals, imperatives.
    SAID = """ne ugye sosem hová össze hadd szerintem drágám édesem kicsim
        második harmadik kétszer ketten balra messzire fölött mögé ébren
        sötétben hajnali éjszakai holnapra ebédre térdre magát magára
        magával erről ettől miről haragudj nyugodj bocsáss""".split()
    UNINFLECTED = "ne ugye sosem hová össze hadd fölött erről".split()
    # Made for frequent words: imperatives, the conditional, possessives
    # with the accusative and the inessive.
    MADE = "csókolj ölelj dalolj csókod csókodat szívedben".split()
    # Interjections, names written small, letters, misspellings that
    # hunspell-hu refuses, and obscenities.
    OUT = """hmm ja kösz péter jános t á igy kurva szar seggfej ribanc baszki
        szarul picsába faszfej kibaszott""".split()

    def test_everyday_forms_in_refused_and_offensive_out(self):
        self.assertEqual([w for w in self.SAID + self.MADE
                          if w not in self.extended], [])
        self.assertEqual([w for w in self.UNINFLECTED
                          if w not in self.base], [])
        self.assertEqual([w for w in self.OUT
                          if w in self.extended or w in self.base], [])


if __name__ == "__main__":
    unittest.main()
