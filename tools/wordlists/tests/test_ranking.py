import unittest

from wordlists.hungarian import parse_analysis
from wordlists.ranking import (COMPOUND_CAP, DERIVED_PENALTY, competing,
                               PREVERB_PENALTY, form_rank, kind_factor,
                               kinship_compound_forms, member_form,
                               seen_forms,
                               spread_compounds)


class Ranking(unittest.TestCase):
    def test_commoner_kinds_reach_further(self):
        factors = [kind_factor(rank) for rank in range(2, 12)]
        self.assertEqual(factors, sorted(factors))
        self.assertLess(kind_factor(4), kind_factor(5) / 2)  # the core kinds

    def test_compounds_rank_on_their_own_and_preverb_verbs_by_their_verb(self):
        rank = {"ház": 9, "megy": 4, "kórház": 40}
        compound = parse_analysis("pa:vár st:vár po:noun ts:NOM pa:ház "
                                  "st:ház po:noun ts:NOM is:INE")
        preverb = parse_analysis("ip:PREF sp:vissza st:megy po:vrb "
                                 "is:PAST_INDIC_INDEF_SG_1")
        # A compound of its own rank keeps it, however common its last part.
        self.assertEqual(form_rank(compound, {("várház", ()): 40}, rank), 40)
        # One no dictionary form vouches for comes behind every ranked word.
        self.assertEqual(form_rank(compound, {}, rank),
                         len(rank) + 10 * DERIVED_PENALTY)
        self.assertEqual(form_rank(preverb, {}, rank), 5 * PREVERB_PENALTY)
        # The better of its own rank and its verb's.
        self.assertEqual(form_rank(preverb, {("visszamegy", ()): 2}, rank), 2)
        self.assertEqual(form_rank(preverb, {("visszamegy", ()): 90}, rank),
                         5 * PREVERB_PENALTY)

    def test_a_van_form_under_a_preverb_is_a_preverb_verb(self):
        r = parse_analysis(" ip:PREF pr:el st:van po:verb "
                           "is:PRES_INDIC_INDEF_SG_1")
        self.assertEqual((r.lemma, r.pos, r.stems), ("elvan", "vrb", ("van",)))
        self.assertEqual(form_rank(r, {("van", ()): 3}, {"van": 3}),
                         4 * PREVERB_PENALTY)

    def test_compounds_of_one_member_form_past_the_cap_move_back(self):
        compounds = [f"a{i:02}szám" for i in range(COMPOUND_CAP + 2)]
        members = dict.fromkeys(compounds, "szám")
        score = {w: i for i, w in enumerate(compounds)}
        score.update({"hozzám": COMPOUND_CAP + 1.5, "kórházban": 30})
        members["kórházban"] = "házban"
        order = spread_compounds(score, score, members)
        self.assertEqual(order[:COMPOUND_CAP], compounds[:COMPOUND_CAP])
        # hozzám and kórházban overtake the szám compounds past the cap.
        self.assertEqual(order[COMPOUND_CAP:], ["hozzám", "kórházban"] +
                         compounds[COMPOUND_CAP:])

    def test_the_frequency_lists_forms_come_first_in_its_order(self):
        score = {"szívem": 1, "hová": 50, "ugye": 90, "a01szám": 2}
        order = spread_compounds(score, score, {"a01szám": "szám"},
                                 frequency_rank={"ugye": 0, "hová": 1})
        self.assertEqual(order, ["ugye", "hová", "szívem", "a01szám"])

    def test_a_compounds_member_is_its_last(self):
        heads = {"székesegyház": "székes", "egyház": "egy",
                 "egyházban": "egy"}
        self.assertEqual(member_form("székesegyházban", "székes", heads),
                         "házban")
        self.assertEqual(member_form("kórház", "kór", heads), "ház")
        self.assertIsNone(member_form("ház", None, heads))

    def test_forms_of_two_paradigms_compete(self):
        self.assertTrue(competing(["egyházt", "egyházat"]))
        self.assertTrue(competing(["egyházom", "egyházam", "egyházomat"]))
        self.assertFalse(competing(["tanyám", "tanyámat"]))
        self.assertFalse(competing(["tanyák"]))

    def test_kinship_compounds_borrow_their_last_parts_forms(self):
        kinship = {"anya": [["anyám"], ["anyád"]], "keresztanya": [[], []],
                   "nagyanya": [[], ["nagyanyád"]]}
        self.assertEqual(kinship_compound_forms("keresztanya", 0, kinship),
                         ["keresztanyám"])
        self.assertEqual(kinship_compound_forms("anya", 0, kinship), [])

    def test_seen_forms_skip_offensive_and_plain_forms(self):
        readings = {
            "házban": [parse_analysis("st:ház po:noun ts:NOM is:INE")],
            "ház": [parse_analysis("st:ház po:noun ts:NOM")],
            "várház": [parse_analysis("pa:vár st:vár po:noun ts:NOM pa:ház "
                                      "st:ház po:noun ts:NOM")],
            "lófasz": [parse_analysis("pa:ló st:ló po:noun ts:NOM pa:fasz "
                                      "st:fasz po:noun ts:NOM")],
        }
        found = seen_forms(set(readings), readings, {("ház", ()): 0},
                           {"ház": 0, "fasz": 1},
                           lambda word: word == "lófasz")
        self.assertEqual(sorted(f[0] for f in found), ["házban", "várház"])


if __name__ == "__main__":
    unittest.main()
