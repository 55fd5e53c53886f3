import unittest

from wordlists.collation import (english_key, hungarian_key,
                                 hungarian_letters, hyphenation_breaks)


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


    def test_each_accented_vowel_sorts_as_its_plain_one(self):
        # Each accented vowel between two words of its plain vowel: one
        # whose next letter comes earlier, one whose next letter comes later.
        rows = [("ablak", "ágy", "alma"), ("edény", "ég", "eke"),
                ("ide", "íj", "ima"), ("ok", "óra", "ott"),
                ("öböl", "őr", "ösvény"), ("ugat", "úr", "ut"),
                ("tüdő", "tűz", "tüzel"), ("tüske", "tűz", "tüzel")]
        for before, accented, after in rows:
            with self.subTest(accented=accented):
                self.assertLess(hungarian_key(before), hungarian_key(accented))
                self.assertLess(hungarian_key(accented), hungarian_key(after))

    def test_no_letter_spans_a_boundary_that_hunspell_marks(self):
        # (word, hyphenation field, letters)
        cases = [
            ("község", "köz-ség", ["k", "ö", "z", "s", "é", "g"]),
            ("házsor", "ház|sor", ["h", "á", "z", "s", "o", "r"]),
            ("kisszámú", "kis|szá-mú", ["k", "i", "s", "sz", "á", "m", "ú"]),
            ("tizennyolc", "n|ny",
             ["t", "i", "z", "e", "n", "ny", "o", "l", "c"]),
            ("asszony", "asz-szony", ["a", "sz", "sz", "o", "ny"]),
        ]
        for word, field, letters in cases:
            with self.subTest(word=word):
                breaks = hyphenation_breaks(word, field)
                self.assertEqual(hungarian_letters(word, breaks), letters)
        # köz+ség sorts as a z-word, before község's neighbour közszféra.
        self.assertLess(hungarian_key("község", [3]),
                        hungarian_key("közszféra", [3]))
        self.assertGreater(hungarian_key("község"),
                           hungarian_key("közszféra", [3]))


class EnglishOrder(unittest.TestCase):
    def test_order(self):
        words = ["cafes", "Boston", "shooting star", "café", "cafe", "apple",
                 "shooting", "shootings", "boston"]
        self.assertEqual(sorted(words, key=english_key),
                         ["apple", "Boston", "boston", "cafe", "café", "cafes",
                          "shooting", "shooting star", "shootings"])


if __name__ == "__main__":
    unittest.main()
