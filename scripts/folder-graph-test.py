#!/usr/bin/env python3
"""The folder rule's check on made-up trees: each rule of scripts/folder-graph.py fails on a tree
that breaks it, and a tree that keeps them all passes."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'folder-graph.py')

LAYOUT = '''# Made up

## The source layout

    common         shared pieces
    chart          the charts
    print          the layouts

In `src/core` a folder includes only folders above it in this list.

## Another section

    notalist       an indented line of another section
'''

# The same list as the title of a page of its own, whose later sections hold indented lines too.
LAYOUT_PAGE = '''# The source layout

    common         shared pieces
    chart          the charts
    print          the layouts

## A recipe

    notalist       an indented line of a later section
'''

# A tree that keeps every rule: core/print includes core/chart and core/common, core/chart
# includes core/common, and the windows include the core and their own common folder, every
# header named with its library; a test includes the libraries, a support header and a header of
# its own folder; a benchmark includes a library and its own header.
GOOD = {
    'core/common/DataPath.h': '#pragma once\n#include <QString>\n',
    'core/chart/KarteFile.h': '#pragma once\n#include "core/common/DataPath.h"\n',
    'core/print/Layout.cpp': '#include "core/chart/KarteFile.h"\n#include "core/common/DataPath.h"\n',
    'ui/common/FlexGrid.h': '#pragma once\n#include <QWidget>\n#include "core/common/DataPath.h"\n',
    'ui/chart/Editor.cpp': '#include "core/chart/KarteFile.h"\n\n#include "ui/common/FlexGrid.h"\n',
    'main.cpp': '#include "ui/common/FlexGrid.h"\n',
    'tests/support/TestFixture.h': '#pragma once\n#include "core/common/DataPath.h"\n',
    'tests/chart/ChartFixture.h': '#pragma once\n',
    'tests/chart/EditorTest.cpp': ('#include "ChartFixture.h"\n#include "TestFixture.h"\n\n'
                                   '#include "core/chart/KarteFile.h"\n\n#include "ui/common/FlexGrid.h"\n'),
    'bench/Generator.h': '#pragma once\n',
    'bench/bench_nolvari.cpp': '#include "Generator.h"\n\n#include "core/chart/KarteFile.h"\n',
}

# A header of a fitting rule marked private to its folder.
PRIVATE_RULE = '#pragma once\n// Private to its folder: the fit goes through Fit.h.\n'


class FolderGraphTest(unittest.TestCase):
    def run_on(self, files, layout=LAYOUT):
        """Writes the files (under src/ unless under tests/ or bench/) and runs the check as the
        tests do: over src, tests and bench, with tests/support as an include directory."""
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                inside = path.startswith(('tests/', 'bench/'))
                full = os.path.join(root, path) if inside else os.path.join(root, 'src', path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, 'w', encoding='utf-8') as f:
                    f.write(text)
            for folder in ('src', 'tests', 'bench'):
                os.makedirs(os.path.join(root, folder), exist_ok=True)
            os.makedirs(os.path.join(root, 'doc'))
            with open(os.path.join(root, 'doc', 'source-layout.md'), 'w', encoding='utf-8') as f:
                f.write(layout)
            run = subprocess.run([sys.executable, SCRIPT] + [os.path.join(root, f) for f in ('src', 'tests', 'bench')]
                                 + ['-I', os.path.join(root, 'tests', 'support')], capture_output=True, text=True)
            return run.returncode, run.stdout

    def assertFails(self, files, message, layout=LAYOUT):
        code, out = self.run_on(files, layout)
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
        files['core/chart/KarteFile.h'] += '#include "core/print/Layout.h"\n'
        files['core/print/Layout.h'] = '#pragma once\n'
        out = self.assertFails(files, 'not above it in the layout\'s list: core/chart -> core/print')
        self.assertIn('core/chart/KarteFile.h includes core/print/Layout.h', out)

    def test_a_core_folder_missing_from_the_list_fails(self):
        files = dict(GOOD)
        files['core/notalist/Extra.cpp'] = '#include "core/common/DataPath.h"\n'
        out = self.assertFails(files, 'folder missing from the layout\'s list: core/notalist')
        self.assertIn('core/notalist -> core/common', out)

    def test_a_page_without_the_list_fails(self):
        self.assertFails(GOOD, 'no list of folders', layout='# Made up\n')

    def test_a_page_titled_by_the_list_reads_the_list_alone(self):
        code, out = self.run_on(GOOD, layout=LAYOUT_PAGE)
        self.assertEqual(code, 0, out)
        files = dict(GOOD)
        files['core/notalist/Extra.cpp'] = '#include "core/common/DataPath.h"\n'
        self.assertFails(files, 'folder missing from the layout\'s list: core/notalist', layout=LAYOUT_PAGE)

    def test_a_circle_fails(self):
        files = dict(GOOD)
        files['ui/common/FlexGrid.h'] += '#include "ui/chart/Editor.h"\n'
        files['ui/chart/Editor.h'] = '#pragma once\n'
        self.assertFails(files, 'circle: ui/chart ui/common')

    def test_a_window_header_in_the_core_fails(self):
        files = dict(GOOD)
        files['core/chart/KarteFile.h'] += '#include <QLineEdit>\n'
        self.assertFails(files, 'window header in the core library: core/chart/KarteFile.h includes <QLineEdit>')

    def test_a_core_file_reaching_a_window_folder_fails(self):
        files = dict(GOOD)
        files['core/print/Layout.cpp'] += '#include "ui/common/FlexGrid.h"\n'
        out = self.assertFails(files, 'core folder includes a window folder: core/print -> ui/common')
        self.assertIn('core/print/Layout.cpp includes ui/common/FlexGrid.h', out)

    def test_a_header_in_both_libraries_fails(self):
        files = dict(GOOD)
        files['ui/chart/KarteFile.h'] = '#pragma once\n'
        self.assertFails(files, 'header in both libraries: core/chart/KarteFile.h and ui/chart/KarteFile.h')

    def assertPassesThenFails(self, files, change, message):
        """The tree passes; with change made to it, it fails with message."""
        code, out = self.run_on(files)
        self.assertEqual(code, 0, out)
        change(files)
        return self.assertFails(files, message)

    def test_a_private_header_included_from_outside_its_folder_fails(self):
        # The rule's own folder and the tests include it; a layout of another folder does not.
        files = dict(GOOD, **{'core/common/FitRule.h': PRIVATE_RULE,
                              'core/common/Fit.cpp': '#include "core/common/FitRule.h"\n'})
        files['tests/chart/EditorTest.cpp'] += '#include "core/common/FitRule.h"\n'
        self.assertPassesThenFails(
            files, lambda f: f.update({'core/print/Layout.cpp': f['core/print/Layout.cpp'] + '#include "core/common/FitRule.h"\n'}),
            'header private to its folder included from outside it: core/print/Layout.cpp includes core/common/FitRule.h')

    def test_a_private_header_reached_through_a_public_one_fails(self):
        # A layout includes only the public header; the public header brings the private one in,
        # so the layout can call the rule all the same. A private header may include another.
        files = dict(GOOD, **{'core/common/FitRule.h': PRIVATE_RULE,
                              'core/common/FitStep.h': PRIVATE_RULE + '#include "core/common/FitRule.h"\n',
                              'core/common/Fit.h': '#pragma once\n',
                              'core/common/Fit.cpp': '#include "core/common/Fit.h"\n#include "core/common/FitStep.h"\n'})
        files['core/print/Layout.cpp'] += '#include "core/common/Fit.h"\n'
        out = self.assertPassesThenFails(
            files, lambda f: f.update({'core/common/Fit.h': '#pragma once\n#include "core/common/FitRule.h"\n'}),
            'header private to its folder reached through a public header: core/common/Fit.h includes core/common/FitRule.h')
        self.assertNotIn('included from outside it', out)

    def test_a_library_header_included_without_its_library_fails(self):
        # By its path inside the library, from a window, the core, a test and a benchmark alike.
        for path in ('ui/chart/Editor.cpp', 'core/print/Layout.cpp', 'tests/chart/EditorTest.cpp',
                     'bench/bench_nolvari.cpp', 'main.cpp'):
            with self.subTest(path):
                files = dict(GOOD)
                files[path] += '#include "chart/KarteFile.h"\n'
                self.assertFails(files, f'include without its library: {path} includes "chart/KarteFile.h", '
                                        'write "core/chart/KarteFile.h"')

    def test_a_header_of_the_own_folder_included_without_its_library_fails(self):
        # The compiler finds "KarteFile.h" and "../common/DataPath.h" beside the including file;
        # the include still has to say which library it reaches.
        files = dict(GOOD)
        files['core/chart/KarteFile.cpp'] = '#include "KarteFile.h"\n#include "../common/DataPath.h"\n'
        out = self.assertFails(files, 'core/chart/KarteFile.cpp includes "KarteFile.h", write "core/chart/KarteFile.h"')
        self.assertIn('core/chart/KarteFile.cpp includes "../common/DataPath.h", write "core/common/DataPath.h"', out)

    def test_a_test_reaching_a_library_by_a_relative_path_fails(self):
        files = dict(GOOD)
        files['tests/chart/EditorTest.cpp'] += '#include "../../src/ui/common/FlexGrid.h"\n'
        self.assertFails(files, 'tests/chart/EditorTest.cpp includes "../../src/ui/common/FlexGrid.h", '
                                'write "ui/common/FlexGrid.h"')

    def test_test_headers_pass_unnamed(self):
        # A support header and a header of the test's own folder are not in a library: they keep
        # their short names, even where a library header has the same path inside the library.
        files = dict(GOOD)
        files['tests/support/common/DataPath.h'] = '#pragma once\n'
        files['tests/chart/EditorTest.cpp'] += '#include "common/DataPath.h"\n'
        code, out = self.run_on(files)
        self.assertEqual(code, 0, out)
        self.assertNotIn('include without its library', out)

    def test_includes_resolve_as_the_compiler_finds_them(self):
        # The own folder first, then src/: "../common/FlexGrid.h" from ui/chart reaches
        # ui/common/FlexGrid.h, and the window folders' circle through it shows.
        files = dict(GOOD)
        files['ui/common/FlexGrid.h'] += '#include "ui/chart/Editor.h"\n'
        files['ui/chart/Editor.h'] = '#pragma once\n#include "../common/FlexGrid.h"\n'
        out = self.assertFails(files, 'circle: ui/chart ui/common')
        self.assertIn('ui/chart -> core/chart ui/common\n', out)
        self.assertIn('ui/chart/Editor.h includes "../common/FlexGrid.h", write "ui/common/FlexGrid.h"', out)


if __name__ == '__main__':
    unittest.main()
