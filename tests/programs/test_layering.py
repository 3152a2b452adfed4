"""The binding and the programs see only the C headers: no file of theirs includes SFML."""
import os
import re
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Trees built over csfml1 alone; csfml1/src is the one place where SFML belongs.
TREES = ["import", "socket", "roadhum", "glform", "toolkit"]
SFML_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]\s*SFML/', re.MULTILINE)


def sources(tree):
    for folder, _, names in os.walk(os.path.join(ROOT, tree)):
        for name in names:
            if name.endswith((".hpp", ".cpp", ".h", ".c", ".inl", ".ipp")):
                yield os.path.join(folder, name)


def including_sfml(trees):
    found = []
    for tree in trees:
        for path in sources(tree):
            with open(path, encoding="utf-8", errors="replace") as source:
                if SFML_INCLUDE.search(source.read()):
                    found.append(os.path.relpath(path, ROOT))
    return found


class Layering(unittest.TestCase):
    def test_no_file_over_the_c_interface_includes_an_sfml_header(self):
        self.assertTrue(os.path.isdir(os.path.join(ROOT, "import")), ROOT)
        self.assertEqual(including_sfml(TREES), [])

    def test_the_scan_sees_an_include_in_every_spelling(self):
        for line in ("#include <SFML/Network.hpp>", '#  include "SFML/System/Clock.hpp"', "  #include< SFML/X.hpp>"):
            with self.subTest(line):
                self.assertRegex("// x\n" + line + "\n", SFML_INCLUDE)
        self.assertNotRegex("// #include in a comment: SFML/X.hpp\n#include <csfml1/system.h>\n", SFML_INCLUDE)


if __name__ == "__main__":
    unittest.main()
