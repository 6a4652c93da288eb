#!/usr/bin/env python3
"""The guide check on made-up trees: each case writes a page with a staff guide and a source, and
says whether scripts/guide-check.py passes them and which words it reports: the guide as a section
of a longer page, or as a page of its own whose sections are the guide's."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'guide-check.py')

SOURCE = r'''
// 「コメントの言葉」 is no text of the program: "コメント"
void f()
{
    show(QStringLiteral("登録"));
    show(u"地域・氏名が入力されていません。", "確認");
    show(QStringLiteral("【診察-1】の日付がありませんので保存しません。\r\n終了しますか？"));
    label(QStringLiteral("[診察-%1]").arg(j + 1));
    label(QStringLiteral("%1 %2").arg(a, b));
    label("[" "氏名" "]");
    kana(QStringLiteral("あかさたな"));
    char c = '"';
    label(QStringLiteral("<地区名>"));
}
'''


def readme(guide):
    return '# Program\n\n## 医院の方へ：毎日の使い方\n\n' + guide + '\n\n## Commands\n\n「コマンド」 is not checked.\n'


def guide_page(guide):
    """The guide as a page of its own: its title the guide's heading, its sections part of it."""
    return '# 医院の方へ：毎日の使い方\n\n## 1日の流れ\n\n' + guide + '\n\n## 見落としやすい操作\n\n「登録」\n'


class GuideCheckTest(unittest.TestCase):
    def check(self, guide, required=(), page=readme):
        with tempfile.TemporaryDirectory() as tree:
            os.makedirs(os.path.join(tree, 'src', 'ui'))
            with open(os.path.join(tree, 'src', 'ui', 'Form.cpp'), 'w', encoding='utf-8') as f:
                f.write(SOURCE)
            with open(os.path.join(tree, 'README.md'), 'w', encoding='utf-8') as f:
                f.write(page(guide))
            more = ['--requires'] + list(required) if required else []
            run = subprocess.run([sys.executable, SCRIPT, os.path.join(tree, 'README.md'), os.path.join(tree, 'src')] + more,
                                 capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_the_programs_words_pass(self):
        code, out = self.check('「登録」を押すと「地域・氏名が入力されていません。」。[氏名]と<地区名>、[診察-2]。'
                               'かなの「か」。![個体登録](doc/guide/kotai.png) […] や【…】の見出し。')
        self.assertEqual((code, out), (0, ''))

    def test_a_message_may_be_the_first_line_of_a_longer_one(self):
        self.assertEqual(self.check('「【診察-1】の日付がありませんので保存しません。」と出ます。')[0], 0)

    def test_a_word_the_program_does_not_show_fails_with_its_line(self):
        code, out = self.check('一行目\n「登録する」を押す。')
        self.assertEqual(code, 1)
        self.assertIn('README.md:6: quotes 「登録する」', out)

    def test_a_message_the_program_does_not_show_fails(self):
        code, out = self.check('「病名を入力してください。」と出ます。')
        self.assertEqual(code, 1)
        self.assertIn('病名を入力してください。', out)

    def test_a_heading_the_program_does_not_show_fails(self):
        code, out = self.check('[住所]と【日　付】')
        self.assertEqual(code, 1)
        self.assertIn('[住所]', out)
        self.assertIn('【日　付】', out)

    def test_a_part_of_a_word_is_not_the_word(self):
        self.assertEqual(self.check('「録」と「地区」')[0], 1)

    def test_comments_and_literals_that_say_nothing_are_no_texts(self):
        code, out = self.check('「コメントの言葉」と「7.12」')
        self.assertEqual(code, 1)
        self.assertIn('コメントの言葉', out)
        self.assertIn('7.12', out)

    def test_a_required_message_is_quoted_as_the_program_shows_it(self):
        required = ['地域・氏名が入力されていません。', '終了しますか？']
        self.assertEqual(self.check('「地域・氏名が入力されていません。」と「終了しますか？」', required), (0, ''))
        code, out = self.check('「地域・氏名が入力されていません。」とだけ。', required)
        self.assertEqual(code, 1)
        self.assertIn('the guide does not quote 「終了しますか？」', out)
        code, out = self.check('「地域・氏名が入力されていません。」と「終了しますか？」',
                               required + ['保存しますか？'])
        self.assertIn('the guide does not quote 「保存しますか？」', out)
        code, out = self.check('「地域・氏名が入力されていません。」と「保存しますか？」', ['保存しますか？'])
        self.assertEqual(code, 1)
        self.assertIn('quotes 「保存しますか？」 is not a text of the program', out)
        self.assertIn('「保存しますか？」, which the guide must quote, is not a text of the program', out)

    def test_only_the_guide_is_checked(self):
        self.assertEqual(self.check('「登録」')[0], 0)

    def test_a_page_of_its_own_is_checked_in_every_section(self):
        self.assertEqual(self.check('「登録」と[氏名]', page=guide_page), (0, ''))
        code, out = self.check('「登録」\n\n## 月末の集計\n\n「登録する」を押す。', page=guide_page)
        self.assertEqual(code, 1)
        self.assertIn('README.md:9: quotes 「登録する」', out)

    def test_a_readme_without_the_guide_fails(self):
        with tempfile.TemporaryDirectory() as tree:
            with open(os.path.join(tree, 'README.md'), 'w', encoding='utf-8') as f:
                f.write('# Program\n')
            run = subprocess.run([sys.executable, SCRIPT, os.path.join(tree, 'README.md'), tree], capture_output=True,
                                 text=True)
            self.assertEqual(run.returncode, 1)


if __name__ == '__main__':
    unittest.main()
