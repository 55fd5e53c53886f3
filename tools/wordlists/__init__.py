"""The word-list generator behind tools/make-wordlists, in parts:
sources (packages and files), collation, offensive (the filter); Hungarian:
hungarian (dictionary forms), ranking (the extended list), tables (closed
sets and examples); English: wordnet (reading WordNet), english_spelling,
english_forms (morphology and usage), english_words, english_names,
english_phrases, english (the order and the list)."""
