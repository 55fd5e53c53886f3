"""Hunspell's generation by example run for real: the possessives and the
persons verse needs come out of the examples in tables.py.  Needs
hunspell-hu and python3-hunspell (tools/setup --wordlists)."""

import importlib.util
import os
import unittest

from wordlists import tables
from wordlists.ranking import SLOTS, generate_forms
from wordlists.sources import HU_AFF, HU_DIC


def missing():
    """Why the generation cannot run here, or "" when it can."""
    if importlib.util.find_spec("hunspell") is None:
        return "python3-hunspell is not installed"
    if not (os.path.exists(HU_DIC) and os.path.exists(HU_AFF)):
        return f"hunspell-hu is not installed ({HU_DIC})"
    return ""


MISSING = missing()


@unittest.skipIf(MISSING, f"{MISSING}; tools/setup --wordlists installs it")
class GenerationByExample(unittest.TestCase):
    def test_every_example_is_a_word_hunspell_reads(self):
        # A slot falls back to its second example when the first makes
        # nothing, so a misspelt example hides behind its partner and only
        # shows where the partner fails too.
        import hunspell
        speller = hunspell.HunSpell(HU_DIC, HU_AFF)
        for table, slots in SLOTS.items():
            for slot in slots:
                for example in slot.split("/"):
                    with self.subTest(table=table, example=example):
                        self.assertTrue(speller.spell(example))
        for form in tables.HU_IRREGULAR_VERB_FORMS:
            with self.subTest(form=form):
                self.assertTrue(speller.spell(form))

    def test_the_forms_verse_needs_come_out(self):
        rows = [  # lemma, example table, forms it must make
            ("tanya", "noun-basic",
             {"tanyám", "tanyák", "tanyánk", "tanyájuk"}),
            ("hold", "noun-basic", {"holdunk", "holdak"}),
            ("virág", "noun", {"virágom", "virágomban"}),
            ("anya", "kinship", {"anyám", "anyámmal", "anyáim"}),
            ("húg", "kinship", {"húgom"}),
            ("öcs", "kinship", {"öcsém"}),
            ("bátya", "kinship", {"bátyám"}),
            ("csókol", "vrb-basic",
             {"csókollak", "csókolom", "csókoltam"}),
            ("ölel", "vrb-basic", {"ölellek", "öleltelek"}),
            ("szeret", "vrb", {"szeretném", "szeretlek"}),
            ("kék", "adj", {"kékebb", "kéken"}),
            ("szív", "instrumental", {"szívvel"}),
            ("tél", "time", {"télen"}),
        ]
        made = generate_forms([(lemma, table) for lemma, table, _ in rows])
        for (lemma, table, forms), slots in zip(rows, made):
            with self.subTest(lemma=lemma, table=table):
                self.assertLessEqual(forms, set().union(*slots))

    def test_the_persons_of_lesz_come_out(self):
        # Hunspell reads lesz as a form of van, so its examples make
        # vagyok and voltam; the closed table brings lettem and leszek.
        made = generate_forms([("lesz", "vrb-basic")])[0]
        out = set().union(*made) | set(tables.HU_IRREGULAR_VERB_FORMS)
        self.assertLessEqual({"lettem", "leszek", "lettünk"}, out)


if __name__ == "__main__":
    unittest.main()
