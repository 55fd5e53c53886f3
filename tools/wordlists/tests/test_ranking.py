import unittest

from wordlists.hungarian import parse_analysis
from wordlists.ranking import (DERIVED_PENALTY, PREVERB_PENALTY, form_rank,
                               kind_factor, seen_forms)


class Ranking(unittest.TestCase):
    def test_commoner_kinds_reach_further(self):
        factors = [kind_factor(rank) for rank in range(2, 12)]
        self.assertEqual(factors, sorted(factors))
        self.assertLess(kind_factor(4), kind_factor(5) / 2)  # the core kinds

    def test_compounds_and_preverb_verbs_rank_by_their_last_part(self):
        rank = {"ház": 9, "megy": 4}
        compound = parse_analysis("pa:vár st:vár po:noun ts:NOM pa:ház "
                                  "st:ház po:noun ts:NOM is:INE")
        preverb = parse_analysis("ip:PREF sp:vissza st:megy po:vrb "
                                 "is:PAST_INDIC_INDEF_SG_1")
        self.assertEqual(form_rank(compound, {}, rank), 10 * DERIVED_PENALTY)
        self.assertEqual(form_rank(preverb, {}, rank), 5 * PREVERB_PENALTY)
        # The better of its own rank and its last part's.
        self.assertEqual(form_rank(preverb, {("visszamegy", ()): 2}, rank), 2)
        self.assertEqual(form_rank(preverb, {("visszamegy", ()): 90}, rank),
                         5 * PREVERB_PENALTY)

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
        self.assertEqual(sorted(f for f, _, _ in found), ["házban", "várház"])


if __name__ == "__main__":
    unittest.main()
