#!/usr/bin/env python3
"""The file-local name check on made-up targets: each case writes a few sources and says whether
scripts/local-names.py passes them and which name it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'local-names.py')

# Two test files of one folder as they were before a new file put them into one batch: each keeps
# an out() and an enum of the dialog's buttons, with the same names in another order.
YAKUJI_TEST = '''
#include <QtTest>
namespace {
enum { Ok, Tojiru, Touroku, Sakujyo };
QStringList& out() { return SharedState::get().Hand.YakujiOut; }
} // namespace
class YakujiFormTest : public QObject { void okTakes() { click(Ok); } };
'''
OUSIN_TEST = '''
namespace {
enum { Tojiru, Ok, Taku };
QStringList& out() { return SharedState::get().Hand.OusinOut; }
}
class OusinTest : public QObject {};
'''


class LocalNamesTest(unittest.TestCase):
    def check(self, targets):
        """Writes {folder: {path: text}} under a temporary folder and runs the check on the folders
        in their order; the exit code and the output."""
        with tempfile.TemporaryDirectory() as root:
            folders = []
            for folder, files in targets.items():
                folders.append(os.path.join(root, folder))
                for path, text in files.items():
                    full = os.path.join(root, folder, path)
                    os.makedirs(os.path.dirname(full), exist_ok=True)
                    with open(full, 'w', encoding='utf-8') as f:
                        f.write(text)
            run = subprocess.run([sys.executable, SCRIPT] + folders, capture_output=True, text=True)
            return run.returncode, run.stdout.replace(root + os.sep, '')

    def assertClash(self, targets, *names):
        code, out = self.check(targets)
        self.assertEqual(code, 1, out)
        for name in names:
            self.assertIn(f'"{name}"', out)
        return out

    def assertPasses(self, targets):
        code, out = self.check(targets)
        self.assertEqual((code, out), (0, ''))

    def test_two_test_files_with_the_same_helpers_fail(self):
        out = self.assertClash({'tests': {'treatment/YakujiFormTest.cpp': YAKUJI_TEST,
                                          'treatment/OusinTest.cpp': OUSIN_TEST}}, 'out', 'Ok', 'Tojiru')
        self.assertIn('tests/treatment/OusinTest.cpp:3: enumerator', out)
        self.assertIn('tests/treatment/YakujiFormTest.cpp:5: function', out)
        self.assertNotIn('"Touroku"', out)

    def test_names_of_their_own_pass(self):
        self.assertPasses({'tests': {
            'treatment/YakujiFormTest.cpp': YAKUJI_TEST,
            'treatment/OusinTest.cpp': OUSIN_TEST.replace('Tojiru, Ok', 'OusinTojiru, OusinOk')
                                                 .replace('out()', 'ousinOut()')}})

    def test_files_far_apart_in_the_folder_still_fail(self):
        # Whatever the batches: the first and the last file of a folder clash as well.
        files = {f'f{n:02}/File{n}.cpp': f'namespace {{ int helper{n}() {{ return {n}; }} }}\n' for n in range(20)}
        files['f00/File0.cpp'] = 'namespace { int shared() { return 0; } }\n'
        files['f19/File19.cpp'] = 'static int shared(int x) { return x; }\n'
        self.assertClash({'src/core': files}, 'shared')

    def test_each_kind_of_file_local_name(self):
        other = 'namespace { void f(int) {} }\n'
        cases = {
            'static function': 'static void f() {}',
            'static variable': 'static int f = 1;',
            'const variable': 'const QString f = QStringLiteral("x");',
            'const variable in parentheses': 'const QColor f(0, 0, 255);',
            'constexpr variable': 'constexpr int f = 2;',
            'inline function': 'inline int f() { return 1; }',
            'template function': 'template <class T> T f(T t) { return t; }',
            'type': 'struct f { int a; };',
            'enum': 'enum class f { A };',
            'enumerator': 'enum Kind { f, g };',
            'alias': 'using f = int;',
            'typedef': 'typedef int f;',
            'using-declaration': 'using PrintAlign::f;',
            'macro': '#define f 1',
        }
        for kind, text in cases.items():
            with self.subTest(kind):
                self.assertClash({'src/ui': {'a/A.cpp': text + '\n', 'b/B.cpp': other}}, 'f')
        metatype = 'Q_DECLARE_METATYPE(Layout)\n'
        self.assertClash({'tests': {'a/A.cpp': metatype, 'b/B.cpp': metatype}}, 'Q_DECLARE_METATYPE(Layout)')

    def test_names_with_external_linkage_or_own_scope_pass(self):
        self.assertPasses({'src/core': {
            # the definitions of functions and members a header declares, in two sources
            'a/A.cpp': 'QString Nouka::name() const { return n; }\nint total(int a) { return a; }\n'
                       'namespace { struct Row { int text; }; }\n',
            'b/B.cpp': 'QString Kotai::name() const { return n; }\nint total(double a) { return a; }\n'
                       'namespace { struct Col { int text; }; }\n',
            # the same names inside functions, classes and named namespaces
            'c/C.cpp': 'void C::run() { static int count = 0; const int Left = 1; }\n'
                       'namespace Oita { namespace { int count() { return 1; } } }\n'
                       'namespace Mie { namespace { int count() { return 2; } } }\n',
            # comments and strings do not define names
            'd/D.cpp': '// static int count = 0;\nconst char* const text = nullptr; /* enum { Left } */\n'
                       'void D::f() { auto s = "static int Left = 0;"; }\n',
        }})

    def test_the_same_alias_or_using_declaration_again_passes(self):
        same = 'namespace {\nusing Kind = RecordingPrintDevice::Kind;\nusing PrintAlign::Left;\n}\n'
        self.assertPasses({'tests': {'a/A.cpp': same, 'b/B.cpp': same}})
        self.assertClash({'tests': {'a/A.cpp': same, 'b/B.cpp': 'using Kind = Grid::Kind;\n'}}, 'Kind')
        self.assertClash({'tests': {'a/A.cpp': same, 'b/B.cpp': 'constexpr int Left = 1;\n'}}, 'Left')

    def test_using_enum_at_namespace_scope_fails(self):
        # The file-local constant of one file and the enumerator another file pulls in met in one
        # batch: each file passes alone, and the check does not see the enumerator's name.
        pulled = 'namespace {\nusing enum PrintAlign;\nCaption c() { return {Spread}; }\n}\n'
        constant = 'namespace {\nconstexpr PrintAlign Spread = PrintAlign::Spread;\n}\n'
        for text in (pulled, 'using enum PrintAlign;\n'):
            with self.subTest(text):
                code, out = self.check({'src/core': {'a/SindansyoWaku.cpp': text, 'b/HakusiWakuProc.cpp': constant}})
                self.assertEqual(code, 1, out)
                self.assertIn('a/SindansyoWaku.cpp:2: "using enum PrintAlign"' if 'namespace' in text
                              else 'a/SindansyoWaku.cpp:1: "using enum PrintAlign"', out)
        header = '#pragma once\nusing enum PrintAlign;\n'
        code, out = self.check({'src/core': {'a/Align.h': header}})
        self.assertEqual(code, 1, out)
        self.assertIn('"using enum PrintAlign"', out)
        # Inside a function it names the enumerators for that function alone.
        self.assertPasses({'src/core': {
            'a/SindansyoWaku.cpp': 'namespace {\nCaption c()\n{\n    using enum PrintAlign;\n    return {Spread};\n}\n}\n',
            'b/HakusiWakuProc.cpp': constant}})

    def test_targets_are_apart(self):
        helper = 'namespace { QStringList column(int c) { return {}; } }\n'
        self.assertPasses({'src/core': {'a/A.cpp': helper}, 'src/ui': {'a/A.cpp': helper},
                           'tests': {'a/ATest.cpp': helper}})

    def test_a_name_a_header_declares_fails(self):
        header = '#pragma once\nQStringList column(const QList<QStringList>& rows, int col);\nstruct Opaque;\n'
        local = 'namespace { QStringList column(const FlexGrid& g, int col) { return {}; } }\n'
        out = self.assertClash({'src/ui': {'common/Columns.h': header},
                                'tests': {'a/ATest.cpp': local}}, 'column')
        self.assertIn('declared by a header', out)
        # a header of a later target is not seen; a type a header only declares may be defined
        self.assertPasses({'src/core': {'a/A.cpp': local}, 'src/ui': {'common/Columns.h': header}})
        self.assertPasses({'src/ui': {'common/Columns.h': header, 'common/Opaque.cpp': 'struct Opaque { int a; };\n'}})

    def test_a_meta_type_of_a_header_type_belongs_in_its_header(self):
        header = '#pragma once\nclass Proc { public: enum class Layout { Kyu }; };\nstruct Line { int a; };\n'
        for text in ('Q_DECLARE_METATYPE(Line)\n', 'using Layout = Proc::Layout;\nQ_DECLARE_METATYPE(Layout)\n',
                     'Q_DECLARE_METATYPE(Proc::Layout)\n'):
            with self.subTest(text):
                out = self.assertClash({'src/core': {'p/Proc.h': header}, 'tests': {'a/ATest.cpp': text}})
                self.assertIn('declare the meta-type in that header', out)
        # a type of the source itself, or a template of the standard library over one
        own = 'namespace { struct Row { int a; }; }\nQ_DECLARE_METATYPE(Row)\nQ_DECLARE_METATYPE(std::optional<Line>)\n'
        self.assertPasses({'src/core': {'p/Proc.h': header}, 'tests': {'a/ATest.cpp': own}})


if __name__ == '__main__':
    unittest.main()
