import unittest

from wordlists.english import NAME, fold_english, wordnet_phrases
from wordlists.offensive import parse_synset


class Phrases(unittest.TestCase):
    def test_phrases_without_taxa_or_people(self):
        lines = [
            "09000001 06 n 01 shooting_star 0 000 | a meteor",
            "09000002 05 n 01 well-being 0 000 | a state of health",
            "09000003 20 n 02 genus_Rosa 0 Rosa 0 000 | genus of shrubs",
            "09000004 20 n 02 dog_rose 0 Rosa_canina 0 000 | a wild rose",
            "09000005 18 n 01 Saint_Peter 0 001 @i 09000009 n 0000 | apostle",
            "09000006 18 n 01 Peter_Pan 0 001 @ 09000009 n 0000 | a boy",
            "09000007 05 n 01 family_Rosaceae 0 000 | family of plants",
            "09000008 06 n 01 element_109 0 000 | a number",
            "09000010 06 n 01 crêpe_suzette 0 000 | a pancake",
        ]
        phrases = wordnet_phrases([parse_synset(line) for line in lines])
        self.assertEqual(sorted(phrases),
                         ["Peter Pan", "crepe suzette", "dog rose",
                          "shooting star", "well-being"])


class Spelling(unittest.TestCase):
    def test_letters_windows1250_lacks_are_written_plain(self):
        self.assertEqual(fold_english("fête"), "fete")
        self.assertEqual(fold_english("encyclopædia"), "encyclopaedia")
        self.assertEqual(fold_english("café"), "café")

    def test_names_are_capitalised_words_without_possessives(self):
        for word, name in (("Boston", True), ("Boston's", False),
                           ("boston", False), ("NASA", False)):
            with self.subTest(word=word):
                self.assertEqual(bool(NAME.match(word)), name)


if __name__ == "__main__":
    unittest.main()
