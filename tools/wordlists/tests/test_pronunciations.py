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

    def test_every_single_word_gets_a_line_from_its_best_source(self):
        read = p.read_dictionary(INDEX_JS)
        asked = []

        def speak(words):
            asked.append(list(words))
            return {w: "ijF1e" for w in words if w != "qqq"}   # all "knife"

        words = ["love", "Love", "loves", "glove", "above", "fall in love",
                 "in lovelaces", "zywicki", "Zywicki-love", "qqq"]
        found = p.every_pronunciation(words, read, speak)
        data, counts = p.pronunciation_file(words, found)
        # in the list's own capitals, byte order, each once; a phrase
        # adds its last word; a hyphenated word is its members in turn
        self.assertEqual(data, b"zengero-kiejtes 1\n"
                               b"Love\tjC1t jC2t\n"
                               b"Zywicki-love\twJ0uJ1iK0jC1t wJ0uJ1iK0jC2t\n"
                               b"above\tC0aC1t\n"
                               b"glove\tijF1e\n"
                               b"love\tjC1t jC2t\n"
                               b"lovelaces\tjC1tjI2pJ0w\n"
                               b"loves\tjC1tw jC2tw\n"
                               b"zywicki\twJ0uJ1iK0\n")
        self.assertEqual(counts, {p.FROM_CMU: 4, p.FROM_PARTS: 2,
                                  p.FROM_ESPEAK: 1})
        # espeak-ng is asked once for the rest, in order, and once more
        # for what it could not read
        self.assertEqual(asked, [["glove", "qqq"], []])
        self.assertEqual(p.counts_text(words, counts), [
            "Pronunciations of the 8 single words of angol.dat:",
            "from the CMU Pronouncing Dictionary 4", "from their parts 2",
            "from espeak-ng 1", "none 1"])


if __name__ == "__main__":
    unittest.main()
