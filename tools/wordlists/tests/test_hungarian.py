import unittest

from wordlists.hungarian import (base_candidates, misspelt_compound,
                                 ordinary_form,
                                 parse_analysis, rank_lemmas, readings_of)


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


class FrequencyList(unittest.TestCase):
    def test_ordinary_forms_are_words_of_no_name_or_interjection(self):
        cases = {
            "második": (["st:kettő po:adj_num is:dik_ORDINAL_adj ts:NOM"],
                        True),
            "szerintem": (["st:szerinte po:noun_pron is:POSTP(szerint) "
                           "is:SG_1"], True),
            "ugye": (["st:ugye po:con"], True),
            "haragudj": (["st:haragudik po:vrb ts:PRES_INDIC_INDEF_SG_3 "
                          "is:SUBJ/IMPER_INDEF_SG_2"], True),
            "ó": (["st:ó po:sentint", "st:ó po:noun ts:NOM"], True),
            "hé": (["st:hé po:sentint"], False),
            "péter": ([], False),  # a name written small: hunspell refuses
            "tv": (["st:tv po:abr"], False),
            "királyné": (["st:király po:noun ts:NOM ds:né_MRS_noun ts:NOM"],
                         True),
            "koreai": (["st:Korea po:noun_prs ts:NOM is:i_PLACE/TIME_adj "
                        "ts:NOM"], True),
            "henry": (["st:Henry po:noun_prs ts:NOM"], False),
        }
        for word, (analyses, ordinary) in cases.items():
            with self.subTest(word=word):
                self.assertEqual(ordinary_form(analyses), ordinary)

    def test_frequent_particles_are_dictionary_forms(self):
        analyses = {"ugye": ["st:ugye po:part"], "mea": ["st:mea po:part"]}
        readings = readings_of(analyses, analyses)
        sources = {"mythes": set(), "freedict": set(), "tess": set()}
        found = base_candidates(sources, readings, {}, lambda word: False,
                                {"ugye"})
        self.assertEqual(sorted(found), ["ugye"])

    def test_frequent_inflected_forms_are_no_dictionary_forms(self):
        # tudta reads as a noun and as a form of tud: not a dictionary
        # form; hadd reads as a noun's form too, but as an adverb it takes
        # no inflection.
        analyses = {
            "tudta": ["st:tudta po:noun ts:NOM",
                      "st:tud po:vrb ts:PRES_INDIC_INDEF_SG_3"
                      " is:PAST_INDIC_DEF_SG_3"],
            "hadd": ["st:hadd po:adv", "st:had po:noun is:POSS_SG_2"],
            "ébren": ["st:ébren po:adv"]}
        readings = readings_of(analyses, analyses)
        sources = {"mythes": set(), "freedict": set(), "tess": set()}
        found = base_candidates(sources, readings, {}, lambda word: False,
                                set(analyses))
        self.assertEqual(sorted(found), ["hadd", "ébren"])

    def test_a_compound_that_misspells_a_headword_is_out(self):
        compound = readings_of(["korház"], {"korház": [
            "pa:kor st:kor po:noun ts:NOM pa:ház st:ház po:noun ts:NOM"]})
        self.assertTrue(misspelt_compound(
            "korház", compound["korház"], {"kórház"}))
        self.assertFalse(misspelt_compound(
            "korház", compound["korház"], {"ház"}))

    def test_the_frequency_rank_comes_before_every_other_key(self):
        words = ["ház", "hadd", "szív", "ugye", "van"]
        analyses = {w: [f"st:{w} po:noun ts:NOM"] for w in words}
        candidates = {w: lemma for w, lemma in
                      readings_of(words, analyses).items()}
        sources = {name: set(words) - {"hadd", "ugye"} for name in
                   ("dic", "mythes", "freedict", "tess", "supplement")}
        mentions = {"translations": {"ház": 9, "szív": 5}, "synonyms": {}}
        ranked = rank_lemmas(candidates, sources, {"ház": 40, "szív": 30},
                             mentions, frequency_rank={"ugye": 0, "szív": 1,
                                                       "hadd": 2})
        # Then the pronouns and van, then the rest by the dictionaries.
        self.assertEqual(ranked[:3], ["ugye", "szív", "hadd"])
        self.assertEqual(ranked[-1], "ház")
        self.assertIn("van", ranked[3:-1])


if __name__ == "__main__":
    unittest.main()
