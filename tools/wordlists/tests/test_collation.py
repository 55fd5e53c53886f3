import unittest

from wordlists.collation import english_key, hungarian_key, hungarian_letters


class HungarianOrder(unittest.TestCase):
    def test_digraphs_and_doubled_digraphs_are_letters(self):
        self.assertEqual(hungarian_letters("dzsungel"), ["dzs", "u", "n", "g", "e", "l"])
        self.assertEqual(hungarian_letters("meggy"), ["m", "e", "gy", "gy"])
        self.assertEqual(hungarian_letters("asszony"), ["a", "sz", "sz", "o", "ny"])

    def test_order(self):
        pairs = [("cukor", "csak"), ("cucc", "csúcs"), ("zuhany", "zsák"),
                 ("megy", "meggy"), ("tűz", "tyúk"), ("kar", "kár"),
                 ("kár", "karó"), ("ölel", "őr"), ("őr", "öröm"),
                 ("ház", "házak"), ("dz", "dzs")]
        for before, after in pairs:
            with self.subTest(before=before, after=after):
                self.assertLess(hungarian_key(before), hungarian_key(after))


class EnglishOrder(unittest.TestCase):
    def test_order(self):
        words = ["cafes", "Boston", "shooting star", "café", "cafe", "apple",
                 "shooting", "shootings", "boston"]
        self.assertEqual(sorted(words, key=english_key),
                         ["apple", "Boston", "boston", "cafe", "café", "cafes",
                          "shooting", "shooting star", "shootings"])


if __name__ == "__main__":
    unittest.main()
