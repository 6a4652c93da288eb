#!/usr/bin/env python3
"""Fails when the guide for the clinic's staff quotes a word the program does not show.

    scripts/guide-check.py doc/guide/README.md SRC [--requires TEXT...]

The guide is the section of the page whose heading starts with "医院の方へ", up to the next heading
of its level or above: a page whose title is that heading ("# 医院の方へ…") is the guide whole, its
"## " sections included; a section "## 医院の方へ…" of a longer page ends at the next "## ". Every text it quotes in 「…」 (a message, the word of a button, a window or an option)
and every heading it names in […], 【…】 or <…> (outside the quotes) must be a text of the program:
a string literal of the C++ sources under SRC (adjacent literals joined, escapes read), or one line
of such a literal. A literal that takes values ("[診察-%1]") stands for every text it makes. A
quoted message (ending in 。, ？ or ！) may be the part a longer message starts or goes on with, and
a quoted single kana may be one of a literal (the kana of the kana lists). The pictures' names
(![…](…)) and the placeholder "…" are no quotes. An example that is not the program's own text
(what a person types, a value of the data) is written without the quotes. Each word that is not the
program's is named with its line of the page.

Each TEXT after --requires (a question or a warning a person must find explained) must be quoted
in the guide word for word, and be a text of the program as every quote is: a guide that does not
quote it, or a program that no longer shows it, fails.
"""
import os
import re
import sys

STRING = re.compile(r'(?:u8|[uUL])?"((?:\\.|[^"\\\n])*)"')
# Comments, runs of literals that C++ joins into one (separated by blanks and line breaks only),
# and character literals, in the order they stand: the literals of a run are the program's texts.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|(?:(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"\s*)+|\'(?:\\.|[^\'\\\n])+\'', re.S)
ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', "'": "'", '\\': '\\', '0': '\0'}
QUOTE = re.compile(r'「([^「」\n]*)」')
HEADINGS = [re.compile(r'\[([^\[\]\n]+)\]'), re.compile(r'【([^【】\n]+)】'), re.compile(r'<([^<>\n]+)>')]
PICTURE = re.compile(r'!\[[^\]\n]*\]\([^)\n]*\)')
PLACEHOLDER = re.compile(r'%[1-9]')
MESSAGE_END = ('。', '？', '！')
KANA = re.compile(r'[\u3041-\u30ff]\Z')


def unescape(text):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(1)), text)


def program_texts(src):
    """The string literals of the sources, and each line of each of them."""
    texts = set()
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            with open(os.path.join(folder, name), encoding='utf-8') as f:
                code = f.read()
            for token in TOKEN.finditer(code):
                run = token.group(0)
                if run.startswith(('/', "'")):
                    continue
                text = ''.join(unescape(part) for part in STRING.findall(run))
                texts.add(text)
                texts.update(line for line in re.split(r'\r?\n', text) if line)
    return texts


def patterns(texts):
    """The literals that take values, as patterns of the texts they make; a literal whose own text
    is blanks, digits and signs alone ("%1 %2", "%1:%2") says nothing of the texts it makes."""
    return [re.compile(''.join('.+' if PLACEHOLDER.fullmatch(piece) else re.escape(piece)
                               for piece in re.split(r'(%[1-9])', text)) + r'\Z', re.S)
            for text in texts if PLACEHOLDER.search(text) and re.search(r'[^\s\d\W]', PLACEHOLDER.sub('', text))]


def guide_section(page):
    start = re.search(r'^(#{1,2}) 医院の方へ.*$', page, re.M)
    if not start:
        return None, 0
    end = re.search(r'^#{1,%d} ' % len(start.group(1)), page[start.end():], re.M)
    section = page[start.start():start.end() + end.start() if end else len(page)]
    return section, page.count('\n', 0, start.start()) + 1


def quoted_words(section, first_line):
    """(line number, word, kind) of each quote and each heading of the section."""
    for offset, line in enumerate(section.split('\n')):
        line = PICTURE.sub('', line)
        for word in QUOTE.findall(line):
            yield first_line + offset, word, 'quote'
        outside = QUOTE.sub('', line)
        for pattern in HEADINGS:
            for word in pattern.findall(outside):
                if word.strip() != '…':
                    bracket = pattern.pattern[0] if pattern.pattern[0] != '\\' else pattern.pattern[1]
                    close = {'[': ']', '【': '】', '<': '>'}[bracket]
                    yield first_line + offset, bracket + word + close, 'heading'


def is_programs(word, kind, texts, made):
    if word in texts or any(p.match(word) for p in made):
        return True
    if kind == 'quote' and word.endswith(MESSAGE_END):
        return any(word in text for text in texts)
    if kind == 'quote' and len(word) == 1 and KANA.match(word):
        return any(word in text for text in texts)
    return False


def main(argv):
    required = []
    if len(argv) > 3 and argv[3] == '--requires':
        argv, required = argv[:3], argv[4:]
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding='utf-8') as f:
        page = f.read()
    section, first_line = guide_section(page)
    if section is None:
        print('%s: no heading "# 医院の方へ" or "## 医院の方へ"' % argv[1])
        return 1
    texts = program_texts(argv[2])
    made = patterns(texts)
    words = list(quoted_words(section, first_line))
    faults = ['%s:%d: %s %s is not a text of the program' % (argv[1], line, 'quotes' if kind == 'quote' else 'names',
                                                               '「%s」' % word if kind == 'quote' else word)
              for line, word, kind in words if not is_programs(word, kind, texts, made)]
    quoted = {word for _, word, kind in words if kind == 'quote'}
    faults += ['%s: the guide does not quote 「%s」' % (argv[1], text) for text in required if text not in quoted]
    faults += ['%s: 「%s」, which the guide must quote, is not a text of the program' % (argv[1], text)
               for text in required if text in quoted and not is_programs(text, 'quote', texts, made)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
