import unittest

from wordlists import derived, espeak
from wordlists.phones import compact, rhyme_part, with_primary

# A few words in CMU's own phones, written here by hand.
FIXTURE = {
    "love": "L AH1 V", "cook": "K UH1 K", "stove": "S T OW1 V",
    "stop": "S T AA1 P", "box": "B AA1 K S", "want": "W AA1 N T",
    "hope": "HH OW1 P", "hop": "HH AA1 P", "city": "S IH1 T IY0",
    "carry": "K AE1 R IY0", "happy": "HH AE1 P IY0", "die": "D AY1",
    "simple": "S IH1 M P AH0 L", "kind": "K AY1 N D", "full": "F UH1 L",
    "judge": "JH AH1 JH", "play": "P L EY1", "bake": "B EY1 K",
    "car": "K AA1 R", "pet": "P EH1 T", "rub": "R AH1 B",
}
KNOWN = {word: [compact(phones)] for word, phones in FIXTURE.items()}


class Derivations(unittest.TestCase):
    def deriver(self, *more):
        vocabulary = set(FIXTURE) | set(more)
        return derived.Deriver(KNOWN.get, vocabulary)

    def test_inflections_follow_spelling_and_voicing(self):
        cases = {
            "loves": "L AH1 V Z", "stops": "S T AA1 P S",
            "boxes": "B AA1 K S IH0 Z", "judges": "JH AH1 JH IH0 Z",
            "cities": "S IH1 T IY0 Z", "love's": "L AH1 V Z",
            "loved": "L AH1 V D", "stopped": "S T AA1 P T",
            "wanted": "W AA1 N T IH0 D", "carried": "K AE1 R IY0 D",
            "loving": "L AH1 V IH0 NG", "stopping": "S T AA1 P IH0 NG",
            "hoping": "HH OW1 P IH0 NG", "hopping": "HH AA1 P IH0 NG",
            "dying": "D AY1 IH0 NG", "lover": "L AH1 V ER0",
            "happier": "HH AE1 P IY0 ER0", "kindly": "K AY1 N D L IY0",
            "happily": "HH AE1 P AH0 L IY0", "simply": "S IH1 M P L IY0",
            "fully": "F UH1 L IY0", "kindness": "K AY1 N D N AH0 S",
            "baker": "B EY1 K ER0", "rubbing": "R AH1 B IH0 NG",
        }
        d = self.deriver(*cases)
        for word, phones in cases.items():
            self.assertEqual(d.derive(word), [compact(phones)], word)

    def test_compounds_keep_the_first_members_stress(self):
        d = self.deriver("cookstove", "cookstoves", "unlove", "carpet",
                         "playpet")
        self.assertEqual(d.derive("cookstove"),
                         [compact("K UH1 K S T OW2 V")])
        # an inflection of a compound
        self.assertEqual(d.derive("cookstoves"),
                         [compact("K UH1 K S T OW2 V Z")])
        # an unstressed prefix leaves the stem's stress
        self.assertEqual(d.derive("unlove"), [compact("AH0 N L AH1 V")])
        # members of three letters are too short to tell
        self.assertIsNone(d.derive("carpet"))
        self.assertEqual(d.derive("playpet"), None)

    def test_words_not_of_the_list_are_no_stems(self):
        # "stoves" is no word of this list, so "stoveses" has no stem
        d = self.deriver("stoveses")
        self.assertIsNone(d.derive("stoveses"))
        self.assertIsNone(self.deriver().derive("glass"))


class EspeakPhonemes(unittest.TestCase):
    def test_espeak_phonemes_become_cmu_sounds_with_stress(self):
        # espeak-ng's -x output as it reads these words, and the sounds
        cases = {
            "h_@_l_'oU": "HH AH0 L OW1",
            "k_'U_k_s_t_oU_v": "K UH1 K S T OW0 V",
            "b_'0_t#_@L": "B AA1 T AH0 L",
            "b_'V_t#_3": "B AH1 T ER0",
            "f_'aI3_r-": "F AY1 ER0",
            "k_'A@_p_I2_t": "K AA1 R P IH0 T",
            "b_'a_r_i@3_z": "B AE1 R IY0 ER0 Z",
            "b_r_'u:_dZ_I#_z": "B R UW1 JH IH0 Z",
            "a#_b_s_'3:_d_I#_t#_i": "AH0 B S ER1 D AH0 T IY0",
            "s_t_'I_dZ_i@_n": "S T IH1 JH IY0 AH0 N",
            ",eI_b_,i:_s_'i:": "EY2 B IY2 S IY1",
            "w_'E_l_n_'oU_n": "W EH1 L N OW1 N",
            "b_'V_?_n-": "B AH1 T AH0 N",
            "'A@_r_@_n": "AA1 R AH0 N",
        }
        for spoken, phones in cases.items():
            self.assertEqual(espeak.to_codes(spoken), compact(phones), spoken)
        self.assertIsNone(espeak.to_codes("b_'V_Q"))

    def test_a_word_without_primary_stress_gets_one(self):
        self.assertEqual(with_primary(compact("AH0 B AW2 T")),
                         compact("AH0 B AW1 T"))
        self.assertEqual(with_primary(compact("DH AH0")), compact("DH AH1"))
        self.assertEqual(with_primary(compact("SH")), compact("SH"))

    def test_the_rhyme_runs_from_the_last_stressed_vowel(self):
        self.assertEqual(rhyme_part(compact("K UH1 K S T OW2 V")),
                         rhyme_part(compact("B UH1 K S T OW0 V")))
        self.assertEqual(rhyme_part(compact("AH0 B AH1 V")),
                         rhyme_part(compact("L AH1 V")))
        self.assertNotEqual(rhyme_part(compact("L AH1 V")),
                            rhyme_part(compact("M UW1 V")))


if __name__ == "__main__":
    unittest.main()
