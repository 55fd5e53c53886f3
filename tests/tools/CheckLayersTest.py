#!/usr/bin/python3
"""tools/check-layers on small trees: each case one include, from one file."""

import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check-layers")
_loader = importlib.machinery.SourceFileLoader("check_layers", CHECK)
check_layers = importlib.util.module_from_spec(importlib.util.spec_from_loader("check_layers", _loader))
_loader.exec_module(check_layers)

# Headers every tree holds, so that includes resolve.
HEADERS = [
    "os/FileAccess.h",
    "os/posix/PosixErrorNumber.h",
    "os/ByteSource.h",
    "os/win32/WideConversion.h",
    "search/SearchRun.h",
    "sound/HungarianSounds.h",
    "rhyme/PoetRhyme.h",
    "export/HitListFile.h",
    "cli/CommandLine.h",
    "window/FormDescription.h",
    "window/qt/Form1.h",
    "window/win32/Form1.h",
    "bench/GeneratedWordList.h",
    "tests/support/PaintCounter.h",
    "tests/window/win32/WindowFixture.h",
]

ALLOWED = [
    ("search/SearchRun.cpp", "os/FileAccess.h"),
    ("export/HitListFile.cpp", "search/SearchRun.h"),
    ("cli/main.cpp", "search/SearchRun.h"),
    ("window/FormDescription.cpp", "export/HitListFile.h"),
    ("window/qt/Form1.cpp", "window/FormDescription.h"),
    ("window/win32/WideText.cpp", "os/win32/WideConversion.h"),
    ("os/posix/ReadableFilePosix.cpp", "os/FileAccess.h"),
    ("bench/win32window/Benchmark.cpp", "window/win32/Form1.h"),
    ("bench/window/Benchmark.cpp", "tests/support/PaintCounter.h"),
    ("tools/screenshot.cpp", "window/qt/Form1.h"),
    ("tests/os/Test.cpp", "os/posix/PosixErrorNumber.h"),
    ("tests/window/Test.cpp", "bench/GeneratedWordList.h"),
    ("tests/window/win32/Test.cpp", "WindowFixture.h"),
    ("window/FormDescription.cpp", "search/SearchRun.h"),
    ("bench/SearchBenchmark.cpp", "cli/CommandLine.h"),
    # The poet's rules stand on the search and the sounds; the command line
    # on them.
    ("rhyme/PoetRhyme.cpp", "sound/HungarianSounds.h"),
    ("rhyme/PoetRhyme.cpp", "search/SearchRun.h"),
    ("cli/main.cpp", "rhyme/PoetRhyme.h"),
    ("cli/main.cpp", "search/SearchRun.h"),
    # A layer's subfolders belong to it.
    ("search/scan/LineScanner.cpp", "os/FileAccess.h"),
    # System and toolkit headers where they belong.
    ("search/SearchRun.cpp", "<string>"),
    ("os/posix/ReadableFilePosix.cpp", "<unistd.h>"),
    ("os/win32/ReadableFileWin32.cpp", "<windows.h>"),
    ("window/win32/Form1.cpp", "<commctrl.h>"),
    ("window/qt/Form1.cpp", "<QWidget>"),
    ("bench/window/Benchmark.cpp", "<QCoreApplication>"),
    ("bench/win32window/Benchmark.cpp", "<windows.h>"),
    ("tools/screenshot.cpp", "<QtWidgets/QWidget>"),
    ("tests/support/FileHandle.h", "<windows.h>"),
    ("search/SearchRun.cpp", "<os/FileAccess.h>"),
    # Generated headers, found nowhere in the tree, are not judged.
    ("window/qt/Form1.cpp", "Form1.moc"),
]

REFUSED = [
    ("os/FileAccess.cpp", "search/SearchRun.h"),
    ("search/SearchRun.cpp", "export/HitListFile.h"),
    ("search/SearchRun.cpp", "window/FormDescription.h"),
    ("export/HitListFile.cpp", "cli/CommandLine.h"),
    ("cli/main.cpp", "export/HitListFile.h"),
    ("cli/main.cpp", "window/FormDescription.h"),
    ("window/FormDescription.cpp", "bench/GeneratedWordList.h"),
    ("window/FormDescription.cpp", "window/qt/Form1.h"),
    ("window/qt/Form1.cpp", "window/win32/Form1.h"),
    ("window/qt/Form1.cpp", "os/win32/WideText.h"),
    ("os/ProgramDirectory.cpp", "os/posix/PosixErrorNumber.h"),
    ("search/SearchRun.cpp", "tests/support/PaintCounter.h"),
    ("tools/screenshot.cpp", "bench/GeneratedWordList.h"),
    ("tools/screenshot.cpp", "tests/support/PaintCounter.h"),
    # The windows know no sounds and no poet's rules; the search and the
    # sounds stand apart.
    ("window/FormDescription.cpp", "sound/HungarianSounds.h"),
    ("window/qt/Form1.cpp", "rhyme/PoetRhyme.h"),
    ("search/SearchRun.cpp", "sound/HungarianSounds.h"),
    ("sound/HungarianSounds.cpp", "search/SearchRun.h"),
    ("search/SearchRun.cpp", "rhyme/PoetRhyme.h"),
    # cli and window stand side by side.
    ("window/FormDescription.cpp", "cli/CommandLine.h"),
    ("window/qt/Form1.cpp", "cli/CommandLine.h"),
    ("cli/main.cpp", "window/qt/Form1.h"),
    # The layers hold in angle brackets too.
    ("search/SearchRun.cpp", "<window/FormDescription.h>"),
    # A layer's subfolders belong to it.
    ("search/scan/LineScanner.cpp", "export/HitListFile.h"),
    # No window toolkit in the engine or the window's shared code.
    ("search/SearchRun.cpp", "<QString>"),
    ("export/HitListFile.cpp", "<QtCore/QFile>"),
    ("cli/main.cpp", "<QCoreApplication>"),
    ("os/FileAccess.cpp", "<QFile>"),
    ("window/FormDescription.cpp", "<QWidget>"),
    ("window/win32/Form1.cpp", "<QWidget>"),
    ("os/posix/ReadableFilePosix.cpp", "<QFile>"),
    ("search/SearchRun.cpp", "<windows.h>"),
    ("export/HitListFile.cpp", "<Windows.h>"),
    ("cli/main.cpp", "<shellapi.h>"),
    ("os/FileAccess.cpp", "<fileapi.h>"),
    ("os/posix/ReadableFilePosix.cpp", "<windows.h>"),
    ("window/FormDescription.cpp", "<windows.h>"),
    ("window/qt/Form1.cpp", "<windows.h>"),
    # <windows.h> outside the engine, too, only in a win32 folder.
    ("bench/window/Benchmark.cpp", "<windows.h>"),
    ("tools/screenshot.cpp", "<windows.h>"),
    # Includes are written from the source root.
    ("os/FileAccess.h", "ByteSource.h"),
    ("bench/window/Benchmark.cpp", "../GeneratedWordList.h"),
    ("window/qt/Form1.cpp", "./Form1.h"),
]


def include_line(included):
    """`#include "x"`, or `#include <x>` for an included written as <x>."""
    if included.startswith("<"):
        return f"#include {included}\n"
    return f'#include "{included}"\n'


def check(source, included):
    """The faults the check finds in a tree where `source` includes
    `included` and nothing else includes anything."""
    with tempfile.TemporaryDirectory() as root:
        for path in HEADERS + [source]:
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(include_line(included) if path == source else "#pragma once\n")
        return check_layers.faults(root)


def link_check(extra_links=(), dropped=()):
    """The link faults in a tree whose every layer builds a library zengero_X
    and links the libraries of the folders its row names, less the links
    in `dropped` and with those in `extra_links` ((folder, lower) pairs)."""
    with tempfile.TemporaryDirectory() as root:
        for folder, lower in check_layers.LAYERS.items():
            links = [f"zengero_{g}" for g in lower if (folder, g) not in dropped]
            links += [f"zengero_{g}" for f, g in extra_links if f == folder]
            os.makedirs(os.path.join(root, folder))
            with open(os.path.join(root, folder, "CMakeLists.txt"), "w", encoding="utf-8") as out:
                out.write(f"# {folder}\nadd_library(zengero_{folder} STATIC x.cpp)\n")
                if links:
                    out.write(f"target_link_libraries(zengero_{folder}\n  PUBLIC {' '.join(links)} Qt6::Widgets)\n")
        return check_layers.link_faults(root)


class CheckLayersTest(unittest.TestCase):
    def test_allowed_includes_pass(self):
        for source, included in ALLOWED:
            with self.subTest(source=source, included=included):
                self.assertEqual(check(source, included), [])

    def test_each_wrong_include_fails_and_is_named(self):
        for source, included in REFUSED:
            with self.subTest(source=source, included=included):
                found = check(source, included)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"{source}:1: includes {included.strip('<>')}: "), found)

    def test_cmake_links_say_what_the_table_says(self):
        self.assertEqual(link_check(), [])
        # A link the table does not allow, named where it is.
        found = link_check(extra_links=[("window", "sound")])
        self.assertEqual(found, ["window/CMakeLists.txt:3: links zengero_sound: window/ does not stand on sound/"])
        found = link_check(extra_links=[("search", "rhyme")])
        self.assertEqual(found, ["search/CMakeLists.txt:3: links zengero_rhyme: search/ does not stand on rhyme/"])
        # A row that no link bears out.
        found = link_check(dropped=[("rhyme", "sound")])
        self.assertEqual(len(found), 1, found)
        self.assertIn("rhyme/ stands on sound/, but no target of rhyme/ links a library of sound/", found[0])

    def test_the_program_exits_with_1_on_a_fault_and_0_on_this_tree(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "os"))
            with open(os.path.join(root, "os", "FileAccess.h"), "w", encoding="utf-8") as out:
                out.write('#include "window/FormDescription.h"\n')
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("os/FileAccess.h:1: includes window/FormDescription.h", run.stdout)
        run = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
