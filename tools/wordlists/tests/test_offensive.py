import unittest

from wordlists.hungarian import parse_analysis
from wordlists.offensive import (EnglishFilter, hungarian_blocked,
                                 hungarian_out, parse_synset,
                                 wordnet_offensive)

# WordNet data lines, cut to what the filter reads.
DOMAINS = [
    "06717170 10 n 01 disparagement 0 000 | a communication that belittles",
    "06718862 10 n 01 ethnic_slur 0 000 | a slur on someone's race",
    "07124340 10 n 02 obscenity 0 vulgarism 0 000 | an offensive word",
]
SYNSETS = DOMAINS + [
    # Every sense of kike is a slur; coon is also the raccoon.
    "09000001 18 n 01 kike 0 001 ;u 06718862 n 0000 | (ethnic slur) x",
    "09000002 18 n 01 coon 0 001 ;u 06718862 n 0000 | offensive term for x",
    "02000003 05 n 02 raccoon 0 coon 0 000 | an omnivorous mammal",
    # One word of a synset carries the domain: Nip is the slur, and also
    # nip, one word in any case.
    "09000004 18 n 02 Japanese 0 Nip 0 001 ;u 06717170 n 0200 | a native of"
    " Japan",
    "01000005 35 v 01 nip 0 000 | squeeze tightly",
    "09000006 18 n 01 shit 0 001 ;u 07124340 n 0000 | obscene words for x",
    "00000007 04 n 01 screwing 0 001 ;u 07124340 n 0000 | obscene: sex",
    "01000008 35 v 01 screw 0 000 | turn like a screw",
    "09000009 18 n 01 dyke 0 001 ;u 06717170 n 0000 | offensive term for x",
    "09000010 06 n 01 dike 0 000 | a barrier against water",
    "09000011 18 n 01 pussy 0 001 ;u 07124340 n 0000 | obscene terms for x",
    "02000012 05 n 02 kitty 0 pussycat 0 000 | a domestic cat",
    # Obscenities WordNet leaves unlabelled in some senses: fuck is also
    # a verb, fucker and fuckhead only persons, fuckup a mistake too.
    "01000013 35 v 01 fuck 0 001 ;u 07124340 n 0000 | have sex",
    "01000014 35 v 01 fuck 0 000 | to have sex with",
    "09000015 18 n 01 fucker 0 000 | a stupid despised man",
    "09000016 18 n 02 shithead 0 fuckhead 0 000 | a stupid person",
    "00000017 04 n 01 fuckup 0 000 | an embarrassing mistake",
    "09000018 18 n 02 cocksucker 0 whoreson 0 001 ;u 07124340 n 0000 |"
    " insulting terms of address",
    "09000019 18 n 01 cocksucker 0 000 | a person who performs fellatio",
    "09000020 18 n 03 tosser 0 jerk-off 0 wanker 0 000 | terms of abuse for"
    " a masturbator",
    "00000021 04 n 01 Chinaman 0 000 | a ball bowled by a left-handed bowler",
    "09000022 18 n 02 Jew 0 Hebrew 0 000 | a person of the Jewish faith",
    "09000023 18 n 02 Tom 0 Uncle_Tom 0 001 ;u 06718862 n 0000 | (ethnic"
    " slur) x",
    "02000024 05 n 01 tom 0 000 | male cat",
    "09000025 18 n 01 squaw 0 001 ;u 06718862 n 0000 | (ethnic slur) x",
    "01000026 35 v 01 squawk 0 000 | utter a harsh cry",
    "09000027 18 n 01 nigger 0 001 ;u 06718862 n 0000 | (ethnic slur) x",
]
# The single words of the list, for the parts of compounds.
WORDS = {"head", "heads", "table", "tables", "tablespoon", "cat", "king",
         "up", "squawk", "pussycat", "fucker", "jape", "son"}


def english_filter(listed=(), kept=(), words=()):
    return EnglishFilter(listed, kept, wordnet_offensive(
        parse_synset(line) for line in SYNSETS), set(words) | WORDS)


class WordNetRule(unittest.TestCase):
    def test_usage_domains_glosses_and_insults_for_persons(self):
        senses = wordnet_offensive(parse_synset(line) for line in SYNSETS)
        self.assertTrue({"kike", "shit", "screwing", "dyke", "cocksucker",
                         "whoreson", "wanker", "jerk-off"} <= senses.offensive)
        self.assertTrue({"shit", "screwing", "pussy", "fuck"} <=
                        senses.obscene)
        self.assertTrue({"coon", "nip", "japanese", "dike", "tom", "jew",
                         "fucker"} <= senses.ordinary)
        self.assertFalse({"coon", "nip", "japanese", "tom", "jew", "fuck"} &
                         senses.offensive)


class EnglishRules(unittest.TestCase):
    def test_words_gone_and_neighbours_and_peoples_kept(self):
        judge = english_filter(
            listed=["coon", "cunt", "poon", "sex", "bitch", "bitches",
                    "shit", "pussy", "fuck", "chinaman", "jewed", "polack"],
            kept=["sex", "pussycat"])
        gone = ["kike", "kikes", "coon", "coons", "shit", "shits", "shitty",
                "shithead", "shitheads", "cunt", "dyke", "bitches",
                "bitching", "shit list", "coon cat", "pussy", "pussyhead",
                "diddly-shit", "fucker", "fuckers", "fuckhead", "fuckup",
                "fucked-up", "cocksucker", "cocksuckers", "whoreson",
                "tosser", "tossers", "wanker", "jerk-off", "Chinaman",
                "Chinamen", "Polack", "jewed", "niggerhead", "sons of bitches"]
        stay = ["nip", "nips", "Nip", "Japanese", "raccoon", "cocoon", "sex",
                "screwing", "dike", "tablespoon", "lampoon", "pussycat",
                "pussycats", "shittah", "Dickens", "magna cum laude",
                "sextet", "spic-and-span", "Jew", "Jews", "Tom", "tom",
                "squawk", "squawking", "China", "Chinese", "Pole", "Polish",
                "head", "son"]
        for word in gone:
            with self.subTest(gone=word):
                self.assertTrue(judge.out(word))
        for word in stay:
            with self.subTest(stays=word):
                self.assertFalse(judge.out(word))

    def test_an_inflection_needs_no_ordinary_stem(self):
        judge = english_filter(listed=["jap"], words=["jape"])
        self.assertTrue(judge.out("japs"))
        self.assertFalse(judge.out("japes"))

    def test_only_the_keep_list_overrides(self):
        judge = english_filter(listed=["fuck"], kept=["fuckup"])
        self.assertFalse(judge.out("fuckup"))
        self.assertTrue(judge.out("fuckhead"))


def readings(*analyses):
    return [r for r in map(parse_analysis, analyses) if r]


class HungarianRules(unittest.TestCase):
    analyses = {
        "fasz": readings("st:fasz po:noun ts:NOM"),
        "faszt": readings("st:fasz po:noun ts:NOM is:ACC"),
        "baszik": readings("st:baszik po:vrb ts:PRES_INDIC_INDEF_SG_3"),
        "marha": readings("st:marha po:noun ts:NOM"),
    }

    def test_listed_words_block_their_dictionary_forms(self):
        blocked = hungarian_blocked(["faszt", "baszik", "bazmeg", "marha"],
                                    self.analyses, kept={"marha"})
        self.assertEqual(blocked, {"fasz", "baszik", "bazmeg"})

    def test_forms_and_compounds_go_and_neighbours_stay(self):
        blocked = {"fasz", "baszik"}
        cases = {
            "lófasz": ("pa:ló st:ló po:noun ts:NOM pa:fasz st:fasz po:noun "
                       "ts:NOM", True),
            "elbasz": ("ip:PREF pr:el st:baszik po:vrb "
                       "is:PRES_INDIC_INDEF_SG_3", True),
            "kibaszott": ("ip:PREF sp:ki  st:baszik po:vrb "
                          "ts:PRES_INDIC_INDEF_SG_3 is:PAST_INDIC_INDEF_SG_3",
                          True),
            "faszok": ("st:fasz po:noun ts:NOM is:PLUR", True),
            "baszk": ("st:baszk po:noun ts:NOM", False),
            "faszén": ("st:faszén po:noun ts:NOM", False),
            "tavasz": ("st:tavasz po:noun ts:NOM", False),
        }
        for word, (analysis, gone) in cases.items():
            with self.subTest(word=word):
                self.assertEqual(
                    hungarian_out(word, readings(analysis), blocked), gone)

    def test_kept_words_stay_whatever_their_readings(self):
        misread = readings("st:faszén po:noun ts:NOM",
                           "st:fasz po:noun ts:NOM is:POSSESSEE")
        self.assertTrue(hungarian_out("faszén", misread, {"fasz"}))
        self.assertFalse(hungarian_out("faszén", misread, {"fasz"},
                                       kept={"faszén"}))


if __name__ == "__main__":
    unittest.main()
