"""Dictionary order of the lists, from fixed tables: never a locale's."""

import unicodedata

# Hungarian dictionary order: the digraphs and the trigraph are letters of
# their own, and an accented vowel equals its plain one unless the words are
# otherwise equal, when the plain one comes first (a = á, e = é, i = í,
# o = ó, ö = ő, u = ú, ü = ű).  A doubled digraph (ssz, ggy, ddzs) counts as
# the letter twice.
HU_LETTERS = ["a", "b", "c", "cs", "d", "dz", "dzs", "e", "f", "g", "gy", "h",
              "i", "j", "k", "l", "ly", "m", "n", "ny", "o", "ö", "p", "q",
              "r", "s", "sz", "t", "ty", "u", "ü", "v", "w", "x", "y", "z",
              "zs"]
HU_PLAIN = {"á": "a", "é": "e", "í": "i", "ó": "o", "ő": "ö", "ú": "u",
            "ű": "ü"}
HU_RANK = {letter: i for i, letter in enumerate(HU_LETTERS)}
HU_MULTI = sorted((l for l in HU_LETTERS if len(l) > 1), key=len,
                  reverse=True)


def hungarian_letters(word, breaks=()):
    """Splits a word into Hungarian letters, doubled digraphs as two.  No
    letter spans a break, the position of a boundary between compound
    members or syllables: község is köz + ség, kisszámú kis + számú."""
    letters = []
    i = 0

    def free(start, end):
        return not any(start < b < end for b in breaks)

    while i < len(word):
        for multi in HU_MULTI:
            if word.startswith(multi, i) and free(i, i + len(multi)):
                letters.append(multi)
                i += len(multi)
                break
            # ssz = sz + sz, ddzs = dzs + dzs
            if word[i] == multi[0] and word.startswith(multi, i + 1) and \
                    free(i, i + len(multi) + 1):
                letters += [multi, multi]
                i += len(multi) + 1
                break
        else:
            letters.append(word[i])
            i += 1
    return letters


def hungarian_key(word, breaks=()):
    letters = hungarian_letters(word, breaks)
    primary = [HU_RANK.get(HU_PLAIN.get(l, l), 100 + ord(l[0]))
               for l in letters]
    accents = [l in HU_PLAIN for l in letters]
    return (primary, accents, word)


def hyphenation_breaks(word, pattern):
    """The breaks that hunspell-hu's hyphenation field (hy:) marks in word:
    ház|sor, köz-ség, or a piece of the word such as n|ny in tizennyolc."""
    plain = ""
    marks = []
    for c in pattern:
        if c in "-|=":
            marks.append(len(plain))
        else:
            plain += c
    at = word.find(plain) if plain else -1
    return [at + m for m in marks if 0 < m < len(plain)] if at >= 0 else []


def english_key(word):
    """Case-insensitive by letters, accents with their plain letters; a blank
    sorts before every letter, so a phrase follows its first word."""
    bare = "".join(c for c in unicodedata.normalize("NFD", word.lower())
                   if not unicodedata.combining(c))
    return (bare, word)
