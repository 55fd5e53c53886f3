"""The word-list generator behind tools/make-wordlists, in parts:
sources (packages and files), collation, offensive (the filter), hungarian
(dictionary forms), forms (the extended list's ranking), english."""
