import unittest

from wordlists.hungarian import parse_analysis
from wordlists.offensive import (EnglishFilter, hungarian_blocked,
                                 hungarian_out, wordnet_offensive)
from wordlists.wordnet import parse_synset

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
    # One word of a synset carries the domain: Nip is the slur, nip is
    # not.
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
WORDS = {"bull", "horse", "head", "heads", "table", "tables", "tablespoon", "cat", "king",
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
        # Chinaman is also a ball in cricket.
        self.assertEqual(senses.names, {"Nip", "Tom", "Uncle Tom"})


class EnglishRules(unittest.TestCase):
    def test_words_gone_and_neighbours_and_peoples_kept(self):
        judge = english_filter(
            listed=["coon", "cunt", "poon", "sex", "bitch", "bitches",
                    "shit", "pussy", "fuck", "chinaman", "jewed", "polack"],
            kept=["sex", "pussycat", "Tom"])
        gone = ["kike", "kikes", "coon", "coons", "shit", "shits", "shitty",
                "shithead", "shitheads", "cunt", "dyke", "bitches",
                "bitching", "shit list", "coon cat", "pussy", "pussyhead",
                "diddly-shit", "fucker", "fuckers", "fuckhead", "fuckup",
                "fucked-up", "cocksucker", "cocksuckers", "whoreson",
                "tosser", "tossers", "wanker", "jerk-off", "Chinaman",
                "Chinamen", "Polack", "jewed", "niggerhead", "sons of bitches",
                "Nip", "Nips", "bullshit", "horseshit"]
        stay = ["nip", "nips", "Japanese", "raccoon", "cocoon", "sex",
                "screwing", "dike", "tablespoon", "lampoon", "pussycat",
                "pussycats", "shittah", "Dickens", "magna cum laude",
                "sextet", "spic-and-span", "Jew", "Jews", "Tom", "tom",
                "squawk", "squawking", "China", "Chinese", "Pole", "Polish",
                "head", "son", "bull", "horse"]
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
    # Listed words as the published list and our blocklist give them, each
    # with hunspell-hu's readings; marha is kept by name.
    listed = {
        "faszt": ["st:fasz po:noun ts:NOM is:ACC"],
        "baszik": ["st:baszik po:vrb ts:PRES_INDIC_INDEF_SG_3"],
        "bazmeg": [],
        "marha": ["st:marha po:noun ts:NOM"],
        "szar": ["st:szar po:noun ts:NOM"],
        "kurva": ["st:kurva po:noun ts:NOM"],
        "segg": ["st:segg po:noun ts:NOM"],
        "ribanc": ["st:ribanc po:noun ts:NOM"],
        "baszki": ["st:baszk po:noun ts:NOM is:i_PLACE/TIME_adj ts:NOM"],
        "kúr": ["st:kúr po:vrb ts:PRES_INDIC_INDEF_SG_3"],
        "cigányozik": ["st:cigányozik po:vrb ts:PRES_INDIC_INDEF_SG_3",
                       "st:cigány po:noun ts:NOM ds:z_ACTION_vrb "
                       "ts:PRES_INDIC_INDEF_SG_3"],
        "zsidózik": ["st:zsidó po:noun ts:NOM ds:z_ACTION_vrb "
                     "ts:PRES_INDIC_INDEF_SG_3"],
    }
    kept = {"marha", "fogyókúrás"}

    def blocked(self):
        return hungarian_blocked(
            self.listed, {w: readings(*a) for w, a in self.listed.items()},
            self.kept)

    def test_listed_words_block_dictionary_forms_and_derivations(self):
        blocked = self.blocked()
        self.assertEqual(blocked.lemmas, {"fasz", "baszik", "bazmeg", "szar",
                                          "kúr", "cigányozik", "kurva",
                                          "segg", "ribanc", "baszki"})
        self.assertEqual(blocked.chains, {("cigány", ("z_ACTION_vrb",)),
                                          ("zsidó", ("z_ACTION_vrb",))})

    def test_words_that_go_and_neighbours_and_peoples_that_stay(self):
        cases = {
            # forms and compounds of a listed word, preverb verbs
            "lófasz": ("pa:ló st:ló po:noun ts:NOM pa:fasz st:fasz po:noun "
                       "ts:NOM", True),
            "elbasz": ("ip:PREF pr:el st:baszik po:vrb "
                       "is:PRES_INDIC_INDEF_SG_3", True),
            "kibaszott": ("ip:PREF sp:ki  st:baszik po:vrb "
                          "ts:PRES_INDIC_INDEF_SG_3 is:PAST_INDIC_INDEF_SG_3",
                          True),
            "faszok": ("st:fasz po:noun ts:NOM is:PLUR", True),
            "zsidózás": ("st:zsidó po:noun ts:NOM ds:z_ACTION_vrb "
                         "ds:Ás_PROCESS/RESULT_noun ts:NOM", True),
            # stored whole by hunspell-hu: a vulgar root at the start
            "baszogat": ("st:baszogat po:vrb ts:PRES_INDIC_INDEF_SG_3", True),
            "baszakodik": ("st:baszakodik po:vrb ts:PRES_INDIC_INDEF_SG_3",
                           True),
            "szarjankó": ("st:szarjankó po:adj ts:NOM", True),
            "kurválkodik": ("st:kurválkodik po:vrb ts:PRES_INDIC_INDEF_SG_3",
                            True),
            "kurvahajcsár": ("st:kurvahajcsár po:noun ts:NOM", True),
            "szarkavarás": ("st:szarkavarás po:noun ts:NOM", True),
            "ribanc": ("st:ribanc po:noun ts:NOM", True),
            # what film subtitles say most, as hunspell-hu reads it
            "kurva": ("st:kurva po:noun ts:NOM", True),
            "kurvára": ("st:kurvára po:adv", True),
            "szar": ("st:szar po:adj ts:NOM", True),
            "szart": ("st:szarik po:vrb ts:PRES_INDIC_INDEF_SG_3 "
                      "is:PAST_INDIC_INDEF_SG_3", True),
            "szarul": ("st:szar po:noun ts:NOM is:ESS", True),
            "leszarom": ("ip:PREF sp:le  st:szarik po:vrb "
                         "ts:PRES_INDIC_INDEF_SG_3 is:PRES_INDIC_DEF_SG_1",
                         True),
            "seggfej": ("pa:segg st:segg po:noun ts:NOM pa:fej st:fej "
                        "po:noun ts:NOM", True),
            "seggét": ("st:segg po:noun ts:NOM is:POSS_SG_3 is:ACC", True),
            "faszfej": ("pa:fasz st:fasz po:noun ts:NOM pa:fej st:fej "
                        "po:noun ts:NOM", True),
            "picsába": ("st:picsa po:noun ts:NOM is:ILL", True),
            "bassza": ("st:baszik po:vrb ts:PRES_INDIC_INDEF_SG_3 "
                       "is:SUBJ/IMPER_DEF_SG_3", True),
            "kibaszott": ("ip:PREF sp:ki  st:baszik po:vrb "
                          "ts:PRES_INDIC_INDEF_SG_3 ds:tt_PASTPART_adj "
                          "ts:NOM", True),
            "baszki": ("st:baszk po:noun ts:NOM is:i_PLACE/TIME_adj ts:NOM",
                       True),
            "pöcs": ("st:pöcs po:noun ts:NOM", True),
            "ringyó": ("st:ringyó po:noun ts:NOM", True),
            # names of peoples: a blocked derivation leaves its root
            "zsidó": ("st:zsidó po:noun ts:NOM", False),
            "zsidók": ("st:zsidó po:noun ts:NOM is:PLUR is:NOM", False),
            "zsidóság": ("st:zsidó po:noun ts:NOM ds:ság_QUALITY_noun "
                         "ts:NOM", False),
            "cigány": ("st:cigány po:noun ts:NOM", False),
            "cigányok": ("st:cigány po:noun ts:NOM is:PLUR is:NOM", False),
            "cigányzene": ("pa:cigány st:cigány po:noun ts:NOM pa:zene "
                           "st:zene po:noun ts:NOM", False),
            # look-alikes, even where hunspell-hu misreads them
            "faszén": ("st:fasz po:noun ts:NOM is:POSSESSEE is:SUE", False),
            "faszerkezet": ("pa:fa st:fa po:noun ts:NOM pa:szerkezet "
                            "st:szerkezet po:noun ts:NOM", False),
            "szarvasbika": ("pa:szar st:szar po:noun ts:NOM pa:vasbika "
                            "st:vasbika po:noun ts:NOM", False),
            "szarka": ("st:szarka po:noun ts:NOM", False),
            "szarkaláb": ("st:szarkaláb po:noun ts:NOM", False),
            "baszk": ("st:baszk po:noun ts:NOM", False),
            "basszus": ("st:basszus po:noun ts:NOM", False),
            "köcsög": ("st:köcsög po:noun ts:NOM", False),
            "tavasz": ("st:tavasz po:noun ts:NOM", False),
            "marha": ("st:marha po:noun ts:NOM", False),
            "fogyókúrás": ("pa:fogyó st:fogy po:vrb pa:kúrás st:kúr po:vrb "
                           "ds:Ás_PROCESS/RESULT_noun ts:NOM", False),
        }
        blocked = self.blocked()
        for word, (analysis, gone) in cases.items():
            with self.subTest(word=word):
                self.assertEqual(hungarian_out(word, readings(analysis),
                                               blocked, self.kept), gone)


if __name__ == "__main__":
    unittest.main()
