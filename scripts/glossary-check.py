#!/usr/bin/env python3
"""Fails when a romanized Japanese word of a name under src/ is missing from the glossary.

    scripts/glossary-check.py GLOSSARY.md SRC [-l]

The names are those of the files under SRC (without their extensions) and the types, namespaces and
aliases the sources define (`class`, `struct`, `union`, `enum`, `namespace`, `using X =`, nested
ones too, also where their body stands under a qualified name: `struct Outer::Inner {`). Each name
is split into its parts at its capitals (`SinryoKaihatuFile`: Sinryo, Kaihatu, File). A part that
reads as romanized Japanese (every letter in a kana's spelling: Kekka, Tiiki, Sen) must stand in
the first column of a table of the glossary, where a word's spellings stand separated by commas and
the names it makes in brackets (`Jyo (JyoYaku)`). A part that does not read so (Form, Proc, Tcb) is
taken as English or a short form and is not asked for; the few English words that read as romanized
Japanese are listed below. Each missing word is named with up to three names that have it. With -l
every romanized part is listed.
"""
import os
import re
import sys

# English words of the names whose letters happen to spell kana.
ENGLISH = {
    'Area', 'Button', 'Damage', 'Data', 'Date', 'Episode', 'Image', 'Ime', 'Info', 'Main', 'Measure', 'Memo', 'Menu',
    'Message', 'Mode', 'Name', 'No', 'Note', 'On', 'Orientation', 'Page', 'Pen', 'Radio', 'Rename', 'Run',
    'Side', 'Site', 'Size',
}

COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
STRING = re.compile(r'(?:u8|[uUL])?R"([^(\s]*)\((?:.|\n)*?\)\1"|(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"'
                    r"|'(?:\\.|[^'\\\n])+'")
# A name may be qualified: a nested type defined outside its class (`struct Outer::Inner {`), a
# nested namespace in one line (`namespace A::B {`); each of its parts is a name.
QUALIFIED = r'[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*'
DEFINED = re.compile(r'''
    \b(?:class|struct|union|enum(?:\s+(?:class|struct))?)\s+(?:\[\[[^\]]*\]\]\s*)?(%s)
        \s*(?:final\s*)?(?::(?!:)|\{)
  | \bnamespace\s+(%s)\s*\{
  | \busing\s+([A-Za-z_]\w*)\s*=
''' % (QUALIFIED, QUALIFIED), re.X)
PART = re.compile(r'[A-Z]+(?![a-z])|[A-Z]?[a-z]+')
# One kana as typed: a vowel after at most a consonant (or a consonant and y), or n alone.
KANA = r'(?:(?:[kgsztdnhbpmrj]y|sh|ch|ts|[kgsztdnhbpmrjyfw])?[aiueo]|n(?![aiueoy]))'
ROMAJI = re.compile(r'(?:%s)+' % KANA)


def parts(name):
    return [p if p.isupper() and len(p) > 1 else p.capitalize() for p in PART.findall(name)]


def romanized(part):
    if len(part) < 2:
        return False  # a one-letter alias (`using G = ...`) is no word
    # A doubled consonant is the small tsu before the kana (Kekka, Ikkatu).
    word = re.sub(r'([kgsztdhbpmrjfc])(?=\1)', '', part.lower())
    return part not in ENGLISH and ROMAJI.fullmatch(word) is not None


def glossary_words(path):
    words = set()
    with open(path, encoding='utf-8') as f:
        for line in f:
            cells = line.split('|')
            if not line.startswith('|') or len(cells) < 3 or set(cells[1].strip()) <= set('-: '):
                continue
            for token in re.findall(r'[A-Za-z]+', cells[1]):
                words.add(token)
                words.update(parts(token))
    return words


def source_names(root):
    names = {}
    for folder, subfolders, files in os.walk(root):
        subfolders.sort()
        for file in sorted(files):
            path = os.path.join(folder, file)
            names.setdefault(os.path.splitext(file)[0], path)
            if not file.endswith(('.h', '.cpp')):
                continue
            with open(path, encoding='utf-8') as f:
                text = STRING.sub('""', COMMENT.sub(' ', f.read()))
            for match in DEFINED.finditer(text):
                for name in re.split(r'\s*::\s*', next(g for g in match.groups() if g)):
                    names.setdefault(name, path)
    return names


def main(argv):
    listing = '-l' in argv
    args = [a for a in argv if a != '-l']
    if len(args) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    known = glossary_words(args[0])
    byPart = {}
    for name in sorted(source_names(args[1])):
        for part in parts(name):
            if romanized(part):
                byPart.setdefault(part, []).append(name)
    if listing:
        for part in sorted(byPart):
            print(part, ' '.join(byPart[part][:3]))
    missing = sorted(p for p in byPart if p not in known)
    for part in missing:
        print('%s: not in %s (%s)' % (part, args[0], ', '.join(byPart[part][:3])))
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
