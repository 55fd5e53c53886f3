import os
import unittest

from wordlists.english import best_first
from wordlists.english_forms import Usage, junk_plural
from wordlists.english_names import NAME, case_twins_out
from wordlists.english_phrases import wordnet_phrases
from wordlists.english_spelling import fold_english
from wordlists.wordnet import parse_synset

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                    "..", "data")


def synsets(*lines):
    return [parse_synset(line) for line in lines]


class Phrases(unittest.TestCase):
    def test_short_phrases_without_taxa_or_named_individuals(self):
        phrases = wordnet_phrases(synsets(
            "09000001 06 n 01 shooting_star 0 000 | a meteor",
            "09000002 05 n 01 well-being 0 000 | a state of health",
            "09000003 20 n 02 genus_Rosa 0 Rosa 0 000 | genus of shrubs",
            "09000004 20 n 02 dog_rose 0 Rosa_canina 0 000 | a wild rose",
            "09000005 18 n 01 Saint_Peter 0 001 @i 09000009 n 0000 | apostle",
            "09000006 18 n 01 Peter_Pan 0 001 @ 09000009 n 0000 | a boy",
            "09000007 05 n 01 family_Rosaceae 0 000 | family of plants",
            "09000008 06 n 01 element_109 0 000 | a number",
            "09000010 06 n 01 crêpe_suzette 0 000 | a pancake",
            # Named individuals of every kind: a river, a capital, a battle.
            "09000011 15 n 02 Mississippi_River 0 Mississippi 0 001 @i "
            "09000012 n 0000 | a river",
            "09000013 15 n 02 Athens 0 capital_of_Greece 0 001 @i "
            "09000014 n 0000 | the capital",
            "09000015 04 n 01 Battle_of_Hastings 0 001 @i 09000016 n 0000 |"
            " a battle",
            # A taxon by its English name: its synset holds the rank.
            "09000017 20 n 03 Compositae 0 family_Compositae 0 aster_family 0"
            " 000 | plants with heads of florets",
            "09000018 10 n 01 American_Standard_Code_for_Information_"
            "Interchange 0 000 | a code",
            "09000019 04 n 01 grand_theft_auto_insurance 0 000 | too long",
            "09000020 24 n 01 Afghan_monetary_unit 0 000 | a category",
        ))
        self.assertEqual(sorted(phrases),
                         ["Peter Pan", "crepe suzette", "dog rose",
                          "shooting star", "well-being"])

    def test_one_spelling_of_those_differing_in_case_or_a_doubled_letter(self):
        phrases = wordnet_phrases(synsets(
            "09000001 14 n 01 Air_Force 0 000 | a military unit",
            "09000002 14 n 01 air_force 0 000 | a military unit",
            "09000003 18 n 01 Trojan_Horse 0 000 | the horse",
            "09000004 18 n 01 Trojan_horse 0 000 | a subversive group",
            "09000005 06 n 01 trojan_horse 0 000 | a program",
            "09000006 10 n 02 a_cappella_singing 0 a_capella_singing 0 000 |"
            " singing without accompaniment",
        ), {"air", "force", "horse", "Trojan", "trojan", "singing", "a"})
        self.assertEqual(sorted(phrases),
                         ["Trojan horse", "a cappella singing", "air force"])


class Names(unittest.TestCase):
    def test_the_usual_case_stays_and_a_twin_only_as_a_word_of_its_own(self):
        singles = {"english": 70, "paris": 80, "god": 20, "jack": 20,
                   "more": 10, "china": 35, "tom": 50}
        names = {"English": 10, "Paris": 50, "God": 10, "Jack": 50,
                 "More": 50, "China": 50, "Tom": 50}
        lower_out, names_out = case_twins_out(singles, names, synsets(
            "09000001 18 n 01 God 0 000 | the supreme being",
            "09000002 18 n 01 god 0 000 | a deity",
            "09000003 18 n 01 Jack 0 000 | a man",
            "09000004 06 n 01 jack 0 000 | a tool",
            "09000005 18 n 01 More 0 001 @i 09000009 n 0000 | a statesman",
            "09000006 15 n 01 China 0 001 @i 09000009 n 0000 | a country",
            "09000007 06 n 01 china 0 000 | porcelain",
            "09000008 18 n 01 Tom 0 000 | a man",
            "09000010 05 n 01 tom 0 000 | a male cat",
            "09000011 10 n 01 English 0 000 | a language",
        ))
        self.assertEqual(lower_out, {"english", "paris"})
        self.assertEqual(names_out, {"More"})

    def test_names_are_capitalised_words_without_possessives(self):
        for word, name in (("Boston", True), ("Boston's", False),
                           ("boston", False), ("NASA", False)):
            with self.subTest(word=word):
                self.assertEqual(bool(NAME.match(word)), name)


class JunkPlurals(unittest.TestCase):
    usage = Usage({"weakness": 28, "apology": 40, "abstractness": 0,
                   "furosemide": 0, "oxide": 4}, {})

    def test_plurals_of_rare_abstract_and_mass_nouns(self):
        mass = {"furosemide", "oxide"}
        for word, level, junk in (("abstractnesses", 50, True),
                                  ("weaknesses", 50, False),
                                  ("apologies", 35, False),
                                  ("abstractnesses", 20, False),
                                  ("Egyptologies", 70, True),
                                  ("Egyptology", 70, False),
                                  ("furosemides", 80, True),
                                  ("oxides", 80, False)):
            with self.subTest(word=word, level=level):
                self.assertEqual(junk_plural(word, level, self.usage, mass),
                                 junk)


class Order(unittest.TestCase):
    def test_common_words_first_then_names_then_phrases(self):
        usage = Usage({"love": 130, "god": 90, "glove": 6, "dove": 2,
                       "shove": 0,
                       "calf love": 0, "stove": 0}, {})
        order = best_first({"glove": 35, "love": 10, "shove": 35,
                            "dove": 35, "loves": 10, "stove": 10,
                            "o'er": 50},
                           {"Clove": 10, "Jove": 60, "God": 20},
                           {"calf love", "o'er"}, usage)
        # A level-10 name stands with the level-35 words, after those used
        # more; a name the corpus uses ranks by use, as a word does.
        self.assertEqual(order, ["love", "God", "loves", "stove", "glove",
                                 "dove", "Clove", "shove", "o'er", "Jove",
                                 "calf love"])


class ShippedList(unittest.TestCase):
    """The committed angol.dat, as the window reads it."""

    @classmethod
    def setUpClass(cls):
        with open(os.path.join(DATA, "angol.dat"), encoding="cp1250",
                  newline="") as f:
            cls.words = f.read().split("\r\n")[:-1]
        cls.place = {w: i for i, w in enumerate(cls.words)}

    def test_everyday_words_come_first(self):
        for word in ("love", "heart", "night", "day", "time", "world",
                     "water", "light", "house", "young", "sing", "star"):
            with self.subTest(word=word):
                self.assertLess(self.place.get(word, len(self.words)), 5000)

    def test_everyday_contractions_and_used_names_come_early(self):
        for word, top in (("it's", 10000), ("let's", 10000),
                          ("there's", 10000), ("'tis", 60000),
                          ("God", 1000), ("English", 1000)):
            with self.subTest(word=word):
                self.assertLess(self.place.get(word, len(self.words)), top)

    def test_offensive_words_gone_and_peoples_and_names_kept(self):
        gone = ["fucker", "fuckers", "fuckhead", "fuckup", "fucked-up",
                "shithead", "shitheads", "cocksucker", "cocksuckers",
                "wanker", "wankers", "tossers", "jerk-off", "sonsofbitches",
                "whoreson", "skank", "skanks", "poofter", "homos", "niggaz",
                "niggerhead", "Chinaman", "Chinamen", "Polack", "sheeny",
                "boche", "half-breed", "Negress"]
        kept = ["Jew", "Jews", "English", "French", "Easter", "God", "Paris",
                "Tom", "Jack", "China", "Polish", "Pole", "Gypsies",
                "Dutch", "Turk", "pussycat", "tablespoon", "cocoon"]
        self.assertEqual([w for w in gone if w in self.place], [])
        self.assertEqual([w for w in kept if w not in self.place], [])

    def test_no_padding_and_one_case_of_a_phrase(self):
        phrases = [w for w in self.words if " " in w]
        self.assertEqual([w for w in phrases
                          if len(w) > 25 or len(w.split(" ")) > 3], [])
        self.assertFalse([w for w in phrases
                          if w.endswith(" River") or
                          w.startswith("capital of ")])
        lower = [w.lower() for w in phrases]
        self.assertEqual(len(lower), len(set(lower)))
        self.assertEqual(len(self.words), len(set(self.words)))
        self.assertGreaterEqual(len(self.words), 192700)


class Spelling(unittest.TestCase):
    def test_letters_windows1250_lacks_are_written_plain(self):
        self.assertEqual(fold_english("fête"), "fete")
        self.assertEqual(fold_english("encyclopædia"), "encyclopaedia")
        self.assertEqual(fold_english("café"), "café")


if __name__ == "__main__":
    unittest.main()
