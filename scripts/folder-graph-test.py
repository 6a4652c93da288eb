#!/usr/bin/env python3
"""The folder rule's check on made-up trees: each rule of scripts/folder-graph.py fails on a tree
that breaks it, and a tree that keeps them all passes."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'folder-graph.py')

README = '''# Made up

## The source layout

    common         shared pieces
    chart          the charts
    print          the layouts

In `src/core` a folder includes only folders above it in this list.

## Another section

    notalist       an indented line of another section
'''

# A tree that keeps every rule: core/print includes core/chart and core/common, core/chart
# includes core/common, and the windows include the core and their own common folder.
GOOD = {
    'core/common/DataPath.h': '#pragma once\n#include <QString>\n',
    'core/chart/KarteFile.h': '#pragma once\n#include "common/DataPath.h"\n',
    'core/print/Layout.cpp': '#include "chart/KarteFile.h"\n#include "common/DataPath.h"\n',
    'ui/common/FlexGrid.h': '#pragma once\n#include <QWidget>\n#include "common/DataPath.h"\n',
    'ui/chart/Editor.cpp': '#include "common/FlexGrid.h"\n#include "chart/KarteFile.h"\n',
}


class FolderGraphTest(unittest.TestCase):
    def run_on(self, files, readme=README):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, 'src', path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, 'w', encoding='utf-8') as f:
                    f.write(text)
            with open(os.path.join(root, 'README.md'), 'w', encoding='utf-8') as f:
                f.write(readme)
            run = subprocess.run([sys.executable, SCRIPT, os.path.join(root, 'src')], capture_output=True,
                                 text=True)
            return run.returncode, run.stdout

    def assertFails(self, files, message, readme=README):
        code, out = self.run_on(files, readme)
        self.assertEqual(code, 1, out)
        self.assertIn(message, out)
        return out

    def test_a_tree_that_keeps_the_rules_passes(self):
        code, out = self.run_on(GOOD)
        self.assertEqual(code, 0, out)
        self.assertIn('core/print -> core/chart core/common', out)
        self.assertIn('ui/chart -> core/chart ui/common', out)

    def test_a_core_folder_including_a_folder_below_it_fails(self):
        files = dict(GOOD)
        files['core/chart/KarteFile.h'] += '#include "print/Layout.h"\n'
        files['core/print/Layout.h'] = '#pragma once\n'
        out = self.assertFails(files, 'not above it in the README\'s list: core/chart -> core/print')
        self.assertIn('core/chart/KarteFile.h includes core/print/Layout.h', out)

    def test_a_core_folder_missing_from_the_list_fails(self):
        files = dict(GOOD)
        files['core/notalist/Extra.cpp'] = '#include "common/DataPath.h"\n'
        out = self.assertFails(files, 'folder missing from the README\'s list: core/notalist')
        self.assertIn('core/notalist -> core/common', out)

    def test_a_readme_without_the_list_fails(self):
        self.assertFails(GOOD, 'no list of folders', readme='# Made up\n')

    def test_a_circle_fails(self):
        files = dict(GOOD)
        files['ui/common/FlexGrid.h'] += '#include "chart/Editor.h"\n'
        files['ui/chart/Editor.h'] = '#pragma once\n'
        self.assertFails(files, 'circle: ui/chart ui/common')

    def test_a_window_header_in_the_core_fails(self):
        files = dict(GOOD)
        files['core/chart/KarteFile.h'] += '#include <QLineEdit>\n'
        self.assertFails(files, 'window header in the core library: core/chart/KarteFile.h includes <QLineEdit>')

    def test_a_core_file_reaching_a_window_folder_fails(self):
        files = dict(GOOD)
        files['core/print/Layout.cpp'] += '#include "../../ui/common/FlexGrid.h"\n'
        self.assertFails(files, 'core folder includes a window folder: core/print -> ui/common')

    def test_a_header_in_both_libraries_fails(self):
        files = dict(GOOD)
        files['ui/chart/KarteFile.h'] = '#pragma once\n'
        self.assertFails(files, 'header in both libraries: core/chart/KarteFile.h and ui/chart/KarteFile.h')

    def test_includes_resolve_as_the_compiler_finds_them(self):
        # "common/Grid.h" names ui/common/Grid.h in a window (src/ui comes first) and
        # core/common/Grid.h in the core (which sees src/core alone): the windows' circle through
        # ui/common shows, and the core's edge stays inside the core.
        files = {p: t for p, t in GOOD.items() if p != 'ui/chart/Editor.cpp'}
        files['core/common/Grid.h'] = '#pragma once\n'
        files['ui/common/Grid.h'] = '#pragma once\n#include "chart/Editor.h"\n'
        files['ui/chart/Editor.h'] = '#pragma once\n#include "common/Grid.h"\n'
        files['core/chart/KarteFile.h'] += '#include "common/Grid.h"\n'
        out = self.assertFails(files, 'circle: ui/chart ui/common')
        self.assertIn('header in both libraries: core/common/Grid.h and ui/common/Grid.h', out)
        self.assertIn('core/chart -> core/common\n', out)


if __name__ == '__main__':
    unittest.main()
