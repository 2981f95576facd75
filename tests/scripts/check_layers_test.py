#!/usr/bin/env python3
"""scripts/check_layers.py on small trees written for each case: the project's
own rules catch a planted upward include, and the check names what it found."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import check_layers  # noqa: E402

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
CHECK = os.path.join(SCRIPTS, "check_layers.py")
PROJECT_RULES = os.path.join(SCRIPTS, "layers.txt")


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="layers-")
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(PROJECT_RULES, os.path.join(self.root, "scripts", "layers.txt"))
        # A few files of the real folders, each including only downwards.
        self.write("platform/engine/World.h", "#include <vector>\n")
        self.write("economy/DataStorage.h", '#include "platform/engine/World.h"\n')
        self.write("gameplay/Level/LevelManager.cpp",
                   '#include "gameplay/Level/LevelManager.h"\n#include "economy/DataStorage.h"\n'
                   '#include "Beside.h"\n#include "Generated.inc"\n')
        self.write("gameplay/Level/LevelManager.h", "")
        self.write("gameplay/Level/Beside.h", "")
        self.write("ui/Menu/MenuManager.h", '#include "gameplay/Level/LevelManager.h"\n')
        self.write("tests/support/WorldFixture.h", '#include "platform/engine/World.h"\n')
        self.write("tests/gameplay/LevelManagerTest.cpp",
                   '#include "gameplay/Level/LevelManager.h"\n#include "tests/support/WorldFixture.h"\n')

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as handle:
            handle.write(text)

    def check(self):
        done = subprocess.run([sys.executable, CHECK, self.root], capture_output=True, text=True)
        return done.returncode, done.stdout

    def write_inner_order(self, rows):
        self.write("scripts/engine_layers.txt", "# The engine's inner layers, lowest first.\n" + rows)

    def test_the_engines_files_include_only_what_stands_before_them_in_its_inner_order(self):
        self.write_inner_order("values: Vector2\nobjects: Component GameObject\nworld: World\n")
        self.write("platform/engine/Vector2.h", "")
        self.write("platform/engine/Component.h", '#include "platform/engine/Vector2.h"\n')
        self.write("platform/engine/GameObject.h", '#include "platform/engine/Component.h"\n')
        self.write("platform/engine/GameObject.cpp",
                   '#include "platform/engine/GameObject.h"\n#include "platform/engine/Vector2.h"\n')
        self.write("platform/engine/World.cpp",
                   '#include "platform/engine/World.h"\n#include "platform/engine/GameObject.h"\n')
        code, out = self.check()
        self.assertEqual(code, 0, out)
        cases = [
            ("a layer above", "platform/engine/Component.cpp",
             '#include "platform/engine/Component.h"\n#include "platform/engine/World.h"\n',
             "platform/engine/Component.cpp:2: includes platform/engine/World.h, which stands in world, "
             "a layer above Component's, objects, in scripts/engine_layers.txt"),
            ("later in its own row", "platform/engine/Component.cpp", '#include "platform/engine/GameObject.h"\n',
             "platform/engine/Component.cpp:1: includes platform/engine/GameObject.h, which stands after Component "
             "in their row, objects"),
            ("a file without a place", "platform/engine/Camera.h", '#include "platform/engine/Component.h"\n',
             "platform/engine/Camera.h: no place in scripts/engine_layers.txt for Camera"),
        ]
        for name, path, text, says in cases:
            with self.subTest(name):
                self.write(path, text)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(says, out)
                os.remove(os.path.join(self.root, path))

    def test_an_inner_order_that_names_no_file_or_one_twice_fails(self):
        self.write("platform/engine/Vector2.h", "")
        cases = [
            ("a name of no file", "values: Vector2 Vectr3\nworld: World\n",
             "scripts/engine_layers.txt:2: Vectr3 is no file of platform/engine"),
            ("a name twice", "values: Vector2\nworld: World Vector2\n",
             "scripts/engine_layers.txt:3: Vector2 has its place on line 2 already"),
            ("a row without files", "values: Vector2\nworld:\n",
             "scripts/engine_layers.txt:3: a row is a layer's name, a colon and its files' names"),
        ]
        for name, rows, says in cases:
            with self.subTest(name):
                self.write_inner_order(rows)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(says, out)

    def test_a_tree_that_includes_only_downwards_passes(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.assertIn("files keep to their layers", out)

    def test_an_upward_include_fails_naming_the_file_the_line_and_what_the_folder_may_include(self):
        cases = [
            ("gameplay/Level/Planted.cpp", '#include <string>\n#include "ui/Menu/MenuManager.h"\n', ":2: includes",
             "but gameplay may include only economy, platform/engine, platform/services"),
            ("economy/Planted.h", '#include "gameplay/Level/LevelManager.h"\n', ":1: includes", "economy may"),
            ("tests/gameplay/PlantedTest.cpp", '#include "ui/Menu/MenuManager.h"\n', ":1: includes",
             "tests/gameplay may include only"),
        ]
        for path, text, at, says in cases:
            with self.subTest(path):
                self.write(path, text)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(path + at, out)
                self.assertIn(says, out)
                os.remove(os.path.join(self.root, path))

    def test_a_row_of_tests_adds_to_what_the_tests_of_its_folder_may_include(self):
        self.write("ads/RewardAdButton.h", "")
        self.write("tests/gameplay/WithAdsTest.cpp", '#include "ads/RewardAdButton.h"\n')
        self.assertEqual(self.check()[0], 1)
        with open(os.path.join(self.root, "scripts", "layers.txt"), "a", encoding="utf-8") as rules:
            rules.write("tests/gameplay: ads\n")
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_a_folder_without_a_row_fails_saying_which_row_to_add(self):
        self.write("platform/laserpointer/Dot.cpp", '#include "platform/engine/World.h"\n')
        self.write("platform/laserpointer/Dot.h", "")
        self.write("minigames/Yarn.h", "")
        self.write("tests/minigames/YarnTest.cpp", '#include "minigames/Yarn.h"\n')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('no row in scripts/layers.txt for platform/laserpointer (2 files); add "platform/laserpointer: ', out)
        self.assertIn('add "minigames: <the folders it may include>"', out)
        self.assertIn("for tests/minigames (1 file)", out)

    def test_rules_that_go_round_in_a_circle_or_name_a_folder_without_a_row_fail(self):
        with open(PROJECT_RULES, encoding="utf-8") as handle:
            project_rules = handle.read()
        cases = [
            ("a typo", project_rules + "platform/typo: platform/engne\n",
             "platform/typo names platform/engne, which has no row"),
            ("economy over ui", re.sub(r"^economy:.*$", "economy: platform/services ui", project_rules, flags=re.M),
             "go round in a circle through economy"),
        ]
        for name, rules, says in cases:
            with self.subTest(name):
                self.write("scripts/layers.txt", rules)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(says, out)

    def test_files_that_go_round_in_a_circle_fail_naming_each_step(self):
        cases = [
            ("two headers that include each other",
             {"economy/Wallet.h": '#include "economy/Coin.h"\n', "economy/Coin.h": '#include "economy/Wallet.h"\n'},
             ["economy/Coin.h -> economy/Wallet.h (includes it, line 1) -> economy/Coin.h (includes it, line 1)"]),
            ("one class defined in a source that is not its header's own",
             {"economy/Wallet.h": "class Wallet final {\n};\n",
              "economy/Wallet.cpp": '#include "economy/Wallet.h"\nvoid Wallet::Fill() {}\n',
              "economy/WalletCloud.cpp": '#include "economy/Wallet.h"\nbool Wallet::Send(int coins) {}\n',
              "economy/WalletShop.cpp": '#include "economy/Wallet.h"\nstd::string Wallet::Shop() {}\n'},
             ["economy/Wallet.h -> economy/WalletCloud.cpp (its Wallet is defined there) -> economy/Wallet.h",
              "in the same circle: economy/WalletShop.cpp"]),
            ("a header of two classes, the second defined elsewhere",
             {"economy/Opener.h": "class Opener {\n};\nstruct [[nodiscard]] LoggingOpener : Opener {\n};\n",
              "economy/LoggingOpener.cpp": '#include "economy/Opener.h"\nvoid LoggingOpener::Open() {}\n'},
             ["economy/LoggingOpener.cpp -> economy/Opener.h (includes it, line 1) -> economy/LoggingOpener.cpp "
              "(its LoggingOpener is defined there)"]),
        ]
        for name, files, says in cases:
            with self.subTest(name):
                for path, text in files.items():
                    self.write(path, text)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                for text in says:
                    self.assertIn(text, out)
                for path in files:
                    os.remove(os.path.join(self.root, path))

    def test_classes_defined_in_their_own_sources_are_no_circle(self):
        self.write("economy/Wallet.h", '#include "platform/engine/World.h"\nclass Wallet {\n};\n')
        self.write("economy/Wallet.cpp", '#include "economy/Wallet.h"\nvoid Wallet::Fill() {}\n')
        self.write("economy/Shop.h", '#include "economy/Wallet.h"\nclass Shop final : public Wallet {\n};\n')
        self.write("economy/Shop.cpp", '#include "economy/Shop.h"\n#include "economy/Wallet.h"\n'
                   "Wallet& Shop::Buy(Wallet& wallet) { return wallet; }\n")
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_engine_classes_that_use_each_other_go_round_in_a_circle(self):
        self.write("platform/engine/World.cpp", '#include "platform/engine/World.h"\n#include "platform/engine/Camera.h"\n')
        self.write("platform/engine/Camera.h", "")
        self.write("platform/engine/Camera.cpp", '#include "platform/engine/Camera.h"\n#include "platform/engine/World.h"\n')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn("classes of platform/engine (a header and its source as one) that go round in a circle: "
                      "platform/engine/Camera -> platform/engine/World (platform/engine/Camera.cpp includes it, line 2)"
                      " -> platform/engine/Camera (platform/engine/World.cpp includes it, line 2)", out)


    def write_doc(self):
        return subprocess.run([sys.executable, CHECK, "--write-doc", self.root], capture_output=True, text=True)

    def test_the_architecture_docs_rows_must_be_the_rules_rows_in_their_order(self):
        marks = "<!-- The rows of scripts/layers.txt, written by: python3 scripts/check_layers.py --write-doc -->\n" \
                "%s<!-- End of the rows of scripts/layers.txt -->\n"
        self.write("docs/ARCHITECTURE.md", "# Architecture\n\n" + marks % "" + "\nThe rest.\n")
        self.assertEqual(self.write_doc().returncode, 0)
        with open(os.path.join(self.root, "docs", "ARCHITECTURE.md"), encoding="utf-8") as handle:
            current = handle.read()
        self.assertTrue(current.startswith("# Architecture\n\n") and current.endswith("\nThe rest.\n"), current)
        self.assertEqual(self.check()[0], 0, self.check()[1])
        cases = [
            ("a row that names other folders", current.replace("\ngameplay:", "\ngameplay: ads", 1),
             'from row 15 on: the doc has "gameplay: ads economy", the rules "gameplay: economy"'),
            ("a row left out", re.sub(r"^platform/openssl:.*\n", "", current, flags=re.M),
             'the doc has "platform/firebase: platform/http platform/services", the rules "platform/openssl:'),
            ("rows in another order", current.replace("economy:", "ECONOMY:", 1).replace("gameplay:", "economy:", 1)
             .replace("ECONOMY:", "gameplay:", 1), "the doc has \"gameplay:"),
            ("no marks", "# Architecture\n", "the rows of scripts/layers.txt are not there"),
        ]
        for name, doc, says in cases:
            with self.subTest(name):
                self.write("docs/ARCHITECTURE.md", doc)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn("docs/ARCHITECTURE.md: ", out)
                self.assertIn(says, out)
        self.write("docs/ARCHITECTURE.md", current.replace("\ngameplay:", "\ngameplay: ads", 1))
        self.assertEqual(self.write_doc().returncode, 0)
        self.assertEqual(self.check()[0], 0)
        with open(os.path.join(self.root, "scripts", "layers.txt"), "a", encoding="utf-8") as handle:
            handle.write("minigames: gameplay\n")
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('the doc has no more rows, the rules "minigames: gameplay"', out)

if __name__ == "__main__":
    unittest.main()
