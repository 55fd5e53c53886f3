import hashlib
import io
import os
import tarfile
import tempfile
import unittest
from unittest import mock

from wordlists import sources


class Writing(unittest.TestCase):
    def test_lists_are_windows1250_with_cr_lf(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "x.dat")
            sources.write_list(path, ["ház", "shooting star"])
            with open(path, "rb") as f:
                self.assertEqual(f.read(), b"h\xe1z\r\nshooting star\r\n")


class PublishedList(unittest.TestCase):
    def fake_tarball(self, folder):
        path = os.path.join(folder, f"{sources.NAUGHTY_WORDS}-"
                            f"{sources.NAUGHTY_WORDS_VERSION}.tgz")
        with tarfile.open(path, "w:gz") as archive:
            for name, data in (("package/en.json", b'["kike"]'),
                               ("package/hu.json", b'["fasz"]'),
                               ("package/LICENSE", b"CC BY 4.0")):
                info = tarfile.TarInfo(name)
                info.size = len(data)
                archive.addfile(info, io.BytesIO(data))
        with open(path, "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()

    def test_reads_the_cached_tarball_with_the_pinned_digest(self):
        with tempfile.TemporaryDirectory() as folder, \
                mock.patch.object(sources, "cache_dir", lambda: folder):
            digest = self.fake_tarball(folder)
            with mock.patch.object(sources, "NAUGHTY_WORDS_SHA256", digest):
                words = sources.naughty_words()
            self.assertEqual((words["en"], words["hu"], words["license"]),
                             (["kike"], ["fasz"], "CC BY 4.0"))

    def test_a_changed_tarball_stops_the_run(self):
        with tempfile.TemporaryDirectory() as folder, \
                mock.patch.object(sources, "cache_dir", lambda: folder):
            self.fake_tarball(folder)
            with self.assertRaises(SystemExit):
                sources.naughty_words()


class DictionaryReaders(unittest.TestCase):
    # Each file: its first line, read or passed over, is a word too; then a
    # word with its tail, a capitalised one, one without a vowel, one of two
    # words.
    CASES = (
        ("hunspell_stems", "HU_DIC",
         "alma\nház/AB\tpo:noun\nBudapest/C\npszt\nkék ég\n", {"ház"}),
        ("thesaurus_headwords", "MYTHES_IDX",
         "alma\nház|12\nBudapest|40\npszt|7\nkék ég|9\n", {"ház"}),
        ("freedict_headwords", "FREEDICT_INDEX",
         "alma\tA\tb\nház\tB\tc\nBudapest\tC\td\npszt\tD\te\n"
         "kék ég\tE\tf\n", {"alma", "ház"}),
    )

    def test_each_reader_keeps_lower_case_hungarian_words_of_its_format(self):
        for reader, constant, text, expected in self.CASES:
            with self.subTest(reader=reader), \
                    tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "words")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                with mock.patch.object(sources, constant, path):
                    self.assertEqual(getattr(sources, reader)(), expected)


if __name__ == "__main__":
    unittest.main()
