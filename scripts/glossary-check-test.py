#!/usr/bin/env python3
"""The glossary check on made-up trees: each case writes a glossary and a few sources and says
whether scripts/glossary-check.py passes them and which words it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'glossary-check.py')

GLOSSARY = '''# Glossary

| Part | Meaning |
| --- | --- |
| `...Form` | a window |

| Word | Japanese | In this program |
| --- | --- | --- |
| Jyo (JyoYaku) | 常 (常用薬) | regular: `JyoYakuList` |
| Syukei | 集計 | tally: `SyukeiForm`, `NyuryokuKekka` named here only in passing |
| Tikushu, Tikusyu | 畜種 | species |

| Name | Japanese |
| --- | --- |
| Kagoshima, Kagosima | 鹿児島県 |
'''


class GlossaryCheckTest(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            glossary = os.path.join(root, 'GLOSSARY.md')
            with open(glossary, 'w', encoding='utf-8') as f:
                f.write(GLOSSARY)
            for path, text in files.items():
                full = os.path.join(root, 'src', path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, 'w', encoding='utf-8') as f:
                    f.write(text)
            run = subprocess.run([sys.executable, SCRIPT, glossary, os.path.join(root, 'src')],
                                 capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_known_words_and_english_pass(self):
        code, out = self.check({
            'core/tallies/SyukeiKagosimaProc.h': 'class SyukeiKagosimaProc {};\nstruct Page { int Size; };\n',
            'ui/chart/JyoYakuForm.cpp': 'namespace { using G = SyukeiKagosimaProc; }\n',
            'ui/chart/TikusyuGrid.h': 'enum class Mode { Name };\n',
        })
        self.assertEqual(code, 0, out)

    def test_nested_type_word_missing(self):
        # Kekka stands in the glossary only inside a name of its third column.
        code, out = self.check({
            'core/common/Tuchi.h': 'class X {\n    struct Kekka { int a; };\n    enum class Tiiki { A };\n};\n',
        })
        self.assertEqual(code, 1)
        self.assertIn('Kekka: not in', out)
        self.assertIn('Tiiki: not in', out)
        self.assertIn('Tuchi: not in', out)  # of the file's name

    def test_file_name_word_missing(self):
        code, out = self.check({'core/records/SinryoKaihatuFile.cpp': '// class Kizon { };\n'})
        self.assertEqual(code, 1)
        self.assertIn('Kaihatu: not in', out)
        self.assertIn('Sinryo: not in', out)
        # A commented-out type names nothing; File reads as English.
        self.assertNotIn('Kizon', out)
        self.assertNotIn('File:', out)

    def test_type_defined_out_of_its_class_missing(self):
        # Declared in the header only by name; its body stands in the source under the outer name.
        code, out = self.check({
            'core/a/Syukei.h': 'class Syukei {\n    struct Kekka;\n};\n',
            'core/a/Syukei.cpp': 'struct Syukei::Kekka\n{\n    int a;\n};\n',
            'core/b/Goukei.cpp': 'namespace Goukei::Kizon {\n}\n',
        })
        self.assertEqual(code, 1)
        self.assertIn('Kekka: not in', out)
        self.assertIn('Kizon: not in', out)

    def test_declaration_without_body_names_nothing(self):
        code, out = self.check({'ui/a/SyukeiForm.h': 'class Kotai;\nstruct Moto;\nclass SyukeiForm {};\n'})
        self.assertEqual(code, 0, out)


if __name__ == '__main__':
    unittest.main()
