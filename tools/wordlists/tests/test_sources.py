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


if __name__ == "__main__":
    unittest.main()
