import unittest

from wordlists.hungarian import base_candidates, parse_analysis, readings_of


class Analyses(unittest.TestCase):
    def test_parse_keeps_lemma_suffixes_and_stems(self):
        r = parse_analysis("pa:ló st:ló po:noun ts:NOM pa:fasz st:fasz "
                           "po:noun ts:NOM is:PLUR")
        self.assertEqual((r.lemma, r.parts, r.suffixes, r.stems),
                         ("lófasz", ("ló", "fasz"), ("PLUR",), ("ló", "fasz")))
        r = parse_analysis("ip:PREF sp:el st:megy po:vrb "
                           "ts:PRES_INDIC_INDEF_SG_3 is:PAST_INDIC_INDEF_SG_3")
        self.assertEqual((r.lemma, r.pos, r.stems), ("elmegy", "vrb", ("megy",)))

    def test_untrusted_readings_are_dropped(self):
        for analysis in ("st:Budapest po:noun_prs", "st:stb po:abr",
                         "st:kéz po:noun is:ség_QUALITY"):
            with self.subTest(analysis=analysis):
                r = parse_analysis(analysis)
                self.assertTrue(r is None or r.pos == "noun_prs")

    def test_wife_of_reading_is_a_misreading(self):
        self.assertTrue(parse_analysis(
            "st:bűn po:noun ds:né_WIFE_noun ts:NOM").misread)


class DictionaryForms(unittest.TestCase):
    def test_headwords_and_clean_attested_words(self):
        analyses = {
            "ház": ["st:ház po:noun ts:NOM"],
            "tudta": ["st:tud po:vrb ts:PRES_INDIC_INDEF_SG_3 "
                      "is:PAST_INDIC_DEF_SG_3"],
            "kiabált": ["st:kiabál po:vrb is:PAST_INDIC_INDEF_SG_3",
                        "st:kiabált po:adj ts:NOM"],
            "fokozott": ["st:fokoz po:vrb is:PAST_INDIC_INDEF_SG_3",
                         "st:fokozott po:adj ts:NOM"],
            "cash": ["st:cash po:part"],
            "kőszív": ["pa:kő st:kő po:noun ts:NOM pa:szív st:szív po:noun "
                       "ts:NOM"],
            # seen only in forms, which hunspell misreads
            "véleménycser": ["pa:vélemény st:vélemény po:noun ts:NOM pa:cser "
                             "st:cser po:noun ts:NOM"],
            # seen, but a misspelling of the headword kórház
            "korház": ["pa:kor st:kor po:noun ts:NOM pa:ház st:ház po:noun "
                       "ts:NOM"],
        }
        readings = readings_of(analyses, analyses)
        sources = {"mythes": {"fokozott"}, "freedict": {"kórház"},
                   "tess": {"kőszív", "korház"}}
        frequencies = {"ház": 30, "kiabált": 5, "kőszív": 2, "cash": 9,
                       "véleménycser": 3, "korház": 4}
        found = base_candidates(sources, readings, frequencies,
                                lambda word: False)
        self.assertEqual(sorted(found), ["fokozott", "ház", "kőszív"])
        found = base_candidates(sources, readings, frequencies,
                                lambda word: word == "ház")
        self.assertNotIn("ház", found)


if __name__ == "__main__":
    unittest.main()
