import unittest

from wordlists import pronunciations as p

INDEX_JS = '''/** @type {{ [word: string]: string }} */
export const dictionary = {
  "above": "AH0 B AH1 V",
  "love": "L AH1 V",
  "love(2)": "L AH2 V # a comment",
  "lovelace": "L AH1 V L EY2 S",
  "zywicki": "Z IH0 W IH1 K IY0"
}
'''


class Pronunciations(unittest.TestCase):
    def test_phones_become_one_letter_each_vowels_keep_their_stress(self):
        cases = {"L AH1 V": "jC1t", "TH R UW1": "soO1", "EY1 T": "I1r",
                 "ZH NG CH": "xmb", "AA0 UW2": "A0O2"}
        for phones, codes in cases.items():
            self.assertEqual(p.compact(phones), codes, phones)
        for bad in ("L AH V", "L AH13 V", "QQ1", "B1"):
            with self.assertRaises(SystemExit, msg=bad):
                p.compact(bad)

    def test_variants_in_order_and_comments_left_out(self):
        read = p.read_dictionary(INDEX_JS)
        self.assertEqual(read["love"], ["jC1t", "jC2t"])
        self.assertEqual(read["above"], ["C0aC1t"])
        self.assertEqual(len(read), 4)

    def test_the_file_holds_the_list_words_the_dictionary_knows(self):
        read = p.read_dictionary(INDEX_JS)
        # in the list's own capitals, byte order, each once; unknown words
        # and phrases left out
        data, count = p.pronunciation_file(
            ["love", "Love", "glove", "above", "fall in love", "lovelace"],
            read)
        self.assertEqual(count, 4)
        self.assertEqual(data, b"zengero-kiejtes 1\n"
                               b"Love\tjC1t jC2t\n"
                               b"above\tC0aC1t\n"
                               b"love\tjC1t jC2t\n"
                               b"lovelace\tjC1tjI2p\n")


if __name__ == "__main__":
    unittest.main()
