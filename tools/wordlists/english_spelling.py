"""English spellings: letters Windows-1250 lacks written plain, and one
spelling of entries that differ only in case or by a doubled letter."""

import re
import unicodedata

from wordlists.sources import encodable


def fold_english(word):
    """Spells letters Windows-1250 lacks plain: fête -> fete, æ -> ae."""
    out = []
    for c in word:
        if encodable(c):
            out.append(c)
        elif c in "æœ":
            out.append({"æ": "ae", "œ": "oe"}[c])
        else:
            out.append("".join(d for d in unicodedata.normalize("NFD", c)
                               if not unicodedata.combining(d)))
    folded = "".join(out)
    return folded if encodable(folded) else None


def plain_english(word):
    return "".join(c for c in unicodedata.normalize("NFD", word)
                   if not unicodedata.combining(c))


def doubled_letters_folded(entry):
    """What misspellings by a doubled letter and spellings differing only
    in case share: Woolongong, Wollongong -> wolongong."""
    return re.sub(r"(.)\1+", r"\1", entry.lower())


def one_spelling(entries, preference):
    """Of entries that differ only in case or by a doubled letter, the one
    preference puts first."""
    groups = {}
    for e in entries:
        groups.setdefault(doubled_letters_folded(e), []).append(e)
    return {min(group, key=preference) for group in groups.values()}
