#!/usr/bin/env python3
"""Fails when two source files of one target define the same file-local name.

    scripts/local-names.py FOLDER... [-l]

Each FOLDER holds the .cpp files of one target, in the order the targets build on each other
(src/core src/ui tests). A target is compiled in batches, several sources to one translation unit,
so what a source keeps to itself is seen by the sources after it in its batch: two files that
each define `out()` or `enum { Ok }` compile alone and fail, or worse call the other file's, once
a new file moves them into one batch. This check holds whatever the batches are. It reads every
source and fails on a name that two sources of one folder define at the same namespace scope:
- anything inside an anonymous namespace: function, variable, type, enumerator, alias;
- outside one, a static function or variable, a const variable, a type, an enumerator of an
  unscoped enum, a typedef or alias;
- a using-declaration (`using PrintAlign::Left;`), a macro, and a Q_DECLARE_METATYPE of one type.
A `using enum` at namespace scope fails in any file: it puts every enumerator of the enum into the
file's namespace, where a file-local name of the same batch meets it unseen by this check (a
`constexpr PrintAlign Spread` beside a `using enum PrintAlign`); the enumerators are named where
they are used, or the enum is used in the function that needs it.
A source may declare a meta-type only for a type it defines itself: the declaration of a type a
header declares belongs in that header, because a source batched before this one may use the type
as a meta-type first, which makes the later declaration an error (or not, by the configuration's
macros: QT_NO_DEBUG changes which of Qt's templates a test column instantiates).
Two aliases of one type, or two using-declarations of one name, are the same declaration again
and pass. A file-local name that a header of its folder, or of a folder before it, declares at the
same scope fails too, since any source of the batch may include that header. A type a header
declares (`struct X;`) does not clash with the source that defines it. With -l every file-local name
is listed.
"""
import os
import re
import sys

TOKEN = re.compile(r'''
    (?P<id>[A-Za-z_]\w*)
  | (?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<op>::|->|\.\.\.|&&|\|\||<<|>>|[-+*/%^&|~!=<>]=?|[{}()\[\];,.?:#@$\\])
''', re.X)
STRING = re.compile(r'(?:u8|[uUL])?R"([^(\s]*)\((?:.|\n)*?\)\1"|(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"'
                    r"|(?:u8|[uUL])?'(?:\\.|[^'\\\n])+'")
DIRECTIVE = re.compile(r'^[ \t]*#(?:[^\n\\]|\\.)*', re.M | re.S)
DEFINE = re.compile(r'#\s*define\s+([A-Za-z_]\w*)')
UNDEF = re.compile(r'#\s*undef\s+([A-Za-z_]\w*)')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
TYPE_KEYS = {'class', 'struct', 'union', 'enum'}
SPECIFIERS = {'const', 'noexcept', 'override', 'final', 'mutable', 'volatile', '&', '&&', 'try'}


class Token:
    __slots__ = ('text', 'line', 'inner')

    def __init__(self, text, line):
        self.text = text
        self.line = line


def blank(match):
    """The match replaced by spaces, its line breaks kept, so that lines still count right."""
    return re.sub(r'[^\n]', ' ', match.group(0))


def strip(text):
    """The text without comments and literals (a literal becomes the token "$"), and its macros."""
    out, i = [], 0
    pattern = re.compile(COMMENT.pattern + '|' + STRING.pattern, re.S)
    for m in pattern.finditer(text):
        out.append(text[i:m.start()])
        piece = m.group(0)
        if piece.startswith(('//', '/*')):
            out.append(blank(m))
        else:
            out.append('$' + blank(m)[1:])
        i = m.end()
    out.append(text[i:])
    text = ''.join(out)
    macros = []
    for m in DIRECTIVE.finditer(text):
        d = DEFINE.match(m.group(0).strip())
        if d:
            macros.append((d.group(1), text.count('\n', 0, m.start()) + 1))
        u = UNDEF.match(m.group(0).strip())
        if u:
            macros = [x for x in macros if x[0] != u.group(1)]
    return DIRECTIVE.sub(blank, text), macros


def tokenize(text):
    tokens, line, pos = [], 1, 0
    for m in TOKEN.finditer(text):
        line += text.count('\n', pos, m.start())
        pos = m.start()
        tokens.append(Token(m.group(0), line))
    return tokens


def skip_group(tokens, i):
    """The index after the bracket group opening at i."""
    pairs = {'(': ')', '[': ']', '{': '}'}
    stack = [pairs[tokens[i].text]]
    i += 1
    while i < len(tokens) and stack:
        t = tokens[i].text
        if t in pairs:
            stack.append(pairs[t])
        elif t == stack[-1]:
            stack.pop()
        i += 1
    return i


def skip_angles(tokens, i):
    """The index after the template argument list opening at i."""
    depth = 0
    while i < len(tokens):
        t = tokens[i].text
        if t in '([{':
            i = skip_group(tokens, i)
            continue
        if t == '<':
            depth += 1
        elif t == '>':
            depth -= 1
        elif t == '>>':
            depth -= 2
        i += 1
        if depth <= 0:
            return i
    return i


class Definition:
    __slots__ = ('scope', 'name', 'kind', 'path', 'line', 'same')

    def __init__(self, scope, name, kind, path, line, same=None):
        self.scope, self.name, self.kind, self.path, self.line = scope, name, kind, path, line
        # Two aliases of one type or two using-declarations of one thing do not clash: the
        # language takes the second for the first again.
        self.same = same

    def qualified(self):
        return '::'.join(self.scope + [self.name])


class Reader:
    """Reads the namespace-scope declarations of one file."""

    def __init__(self, path, tokens, header):
        self.path, self.tokens, self.header = path, tokens, header
        self.found = []

    def add(self, scope, name, kind, line, same=None):
        self.found.append(Definition(list(scope), name, kind, self.path, line, same))

    def scope(self, i, names, local):
        """Reads declarations from i to the closing brace of a namespace; the index after it."""
        tokens = self.tokens
        while i < len(tokens):
            t = tokens[i].text
            if t == '}':
                return i + 1
            if t == ';':
                i += 1
                continue
            i = self.declaration(i, names, local)
        return i

    def declaration(self, i, names, local):
        tokens = self.tokens
        start = i
        head = []  # the tokens of the declaration outside brackets, with the brackets as one token
        templated = False
        while i < len(tokens):
            t = tokens[i].text
            if t == ';':
                self.finish(head, names, local, tokens[start].line, ended=True)
                return i + 1
            if t == '}':
                self.finish(head, names, local, tokens[start].line, ended=True)
                return i
            if t == '{':
                kind = self.brace_kind(head)
                if kind == 'namespace':
                    inner = [x.text for x in head if x.text not in ('namespace', 'inline', '::')
                             and x.text != '[[]]']
                    return self.scope(i + 1, names + inner, local or not inner)
                if kind == 'linkage':
                    return self.scope(i + 1, names, local)
                if kind == 'type':
                    end = skip_group(tokens, i)
                    self.type_body(head, i, names, local)
                    head.append(Token('{}', tokens[i].line))
                    i = end
                    continue
                if kind == 'function':
                    self.finish(head, names, local, tokens[start].line, ended=False, templated=templated)
                    return skip_group(tokens, i)
                head.append(Token('{}', tokens[i].line))
                i = skip_group(tokens, i)
                continue
            if t in '([':
                end = skip_group(tokens, i)
                text = '()' if t == '(' else '[]'
                if t == '[' and i + 1 < len(tokens) and tokens[i + 1].text == '[':
                    text = '[[]]'
                group = Token(text, tokens[i].line)
                group.inner = (i + 1, end - 1)
                head.append(group)
                i = end
                continue
            if (t == '<' and head and '=' not in [x.text for x in head]
                    and re.fullmatch(r'[A-Za-z_]\w*', head[-1].text) and head[-1].text != 'operator'):
                i = skip_angles(tokens, i)
                head.append(Token('<>', tokens[i - 1].line))
                continue
            if t == 'template' and not head:
                if i + 1 < len(tokens) and tokens[i + 1].text == '<':
                    i = skip_angles(tokens, i + 1)
                    templated = True
                    continue
            if (not head and re.fullmatch(r'[A-Z][A-Z0-9_]+', t) and i + 1 < len(tokens)
                    and tokens[i + 1].text == '('):
                # A macro call at namespace scope (Q_DECLARE_METATYPE(X), NOLVARI_TEST(X)).
                end = skip_group(tokens, i + 1)
                if t == 'Q_DECLARE_METATYPE':
                    argument = ' '.join(x.text for x in tokens[i + 2:end - 1])
                    self.add(names, 'Q_DECLARE_METATYPE(' + argument + ')', 'metatype', tokens[i].line)
                i = end
                continue
            head.append(tokens[i])
            i += 1
        return i

    def brace_kind(self, head):
        texts = [x.text for x in head]
        if texts and texts[0] == 'namespace' or texts[:2] == ['inline', 'namespace']:
            return 'namespace'
        if texts[:2] == ['extern', '$']:
            return 'linkage'
        if '=' in texts:
            return 'initializer'
        for x in texts:
            if x in TYPE_KEYS:
                return 'type'
            if x == '()':
                break
        calls = [k for k, x in enumerate(texts) if x == '()']
        if not calls:
            return 'initializer'
        rest = texts[calls[0] + 1:]
        if not rest or all(x in SPECIFIERS or x == '()' for x in rest) or '->' in rest or ':' in rest:
            return 'function'
        return 'initializer'

    def type_body(self, head, brace, names, local):
        """Records the type whose body opens at brace, and an unscoped enum's enumerators."""
        texts = [x.text for x in head]
        k = max(n for n, x in enumerate(texts) if x in TYPE_KEYS)
        is_enum = 'enum' in texts[:k + 1]
        scoped = is_enum and texts[k] in ('class', 'struct')
        n = k + 1
        while n < len(texts) and texts[n] == '[[]]':
            n += 1
        name = texts[n] if n < len(texts) and re.fullmatch(r'[A-Za-z_]\w*', texts[n]) else None
        if name == 'final':
            name = None
        if name and n + 1 < len(texts) and texts[n + 1] in ('::', '<>'):
            return  # a member type defined out of its class, or a specialization
        if name:
            self.add(names, name, 'enum' if is_enum else 'type', head[k].line)
        if is_enum and not scoped:
            self.enumerators(brace, names)

    def enumerators(self, brace, names):
        tokens = self.tokens
        i, expect = brace + 1, True
        while i < len(tokens) and tokens[i].text != '}':
            t = tokens[i].text
            if t in '([{':
                i = skip_group(tokens, i)
                continue
            if expect and re.fullmatch(r'[A-Za-z_]\w*', t):
                self.add(names, t, 'enumerator', tokens[i].line)
                expect = False
            elif t == ',':
                expect = True
            i += 1

    def finish(self, head, names, local, line, ended, templated=False):
        """Records the name a declaration without a namespace body introduces, if file-local."""
        texts = [x.text for x in head]
        if not texts or texts[0] in ('static_assert', 'extern'):
            return
        if texts[0] == 'namespace':
            if '=' in texts:
                self.add(names, texts[1], 'namespace alias', line)
            return
        if texts[0] == 'using':
            if len(texts) > 2 and texts[1] == 'enum':
                target = ''.join(texts[2:])
                self.add(names, target, 'using enum', line, same='using enum ' + target)
                return
            if len(texts) > 1 and texts[1] == 'namespace':
                return
            if '=' in texts:
                target = ' '.join(texts[texts.index('=') + 1:])
                self.add(names, texts[1], 'alias', line, same='type ' + target)
            else:
                target = ''.join(texts[1:]).replace('typename', '')
                self.add(names, texts[-1], 'using', line, same=target)
            return
        if texts[0] == 'typedef':
            ids = [x for x in texts if re.fullmatch(r'[A-Za-z_]\w*', x)]
            if ids:
                self.add(names, ids[-1], 'alias', line, same='type ' + ' '.join(texts[1:-1]))
            return
        if '{}' in texts and any(x in TYPE_KEYS for x in texts[:texts.index('{}')]):
            texts = texts[texts.index('{}') + 1:]  # the type was recorded with its body
            if not texts:
                return
        elif any(x in TYPE_KEYS for x in texts) and len(texts) <= 3 and ended:
            return  # a forward declaration
        name, is_function = declarator(texts)
        if not name:
            return
        if is_function and ended and self.initialized(head):
            is_function = False  # a variable initialized in parentheses: const QColor Blue(0, 0, 255);
        kind = 'function' if is_function else 'variable'
        if self.header or local or 'static' in texts:
            self.add(names, name, kind, line)
        elif is_function and not ended and (templated or 'inline' in texts or 'constexpr' in texts):
            self.add(names, name, kind, line)  # defined again in each source that defines it
        elif not is_function and ('const' in texts or 'constexpr' in texts) and 'inline' not in texts:
            self.add(names, name, kind, line)

    def initialized(self, head):
        """Whether the first parenthesis of a declaration holds values rather than parameters."""
        group = next(x for x in head if x.text == '()')
        start, end = group.inner
        if start >= end:
            return False
        first = self.tokens[start].text
        return first in ('$', '{', '-', '+') or first[0].isdigit() or first in ('true', 'false', 'nullptr')


def declarator(texts):
    """The declared name of a function or variable declaration, and whether it is a function."""
    stop = len(texts)
    for k, x in enumerate(texts):
        if x in ('=', '{}', '[]', ':') or (x == '()' and k > 0):
            stop = k
            break
    before = texts[:stop]
    # operator functions: the name runs from "operator" to the parameter list
    if 'operator' in before:
        k = before.index('operator')
        if k > 0 and before[k - 1] == '::':
            return None, True
        return 'operator' + ''.join(before[k + 1:]), True
    ids = [k for k, x in enumerate(before) if re.fullmatch(r'[A-Za-z_]\w*', x)]
    if not ids:
        return None, False
    k = ids[-1]
    if k > 0 and before[k - 1] in ('::', '~'):
        return None, False  # a member or a qualified name defined out of its scope
    is_function = stop < len(texts) and texts[stop] == '()'
    return before[k], is_function


def read(path, header):
    with open(path, encoding='utf-8', errors='replace') as f:
        text, macros = strip(f.read())
    reader = Reader(path, tokenize(text), header)
    i = 0
    while i < len(reader.tokens):
        i = reader.scope(i, [], False)
    found = reader.found
    if not header:
        found += [Definition([], name, 'macro', path, line) for name, line in macros]
    return found


def sources(folder, ending):
    found = []
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        found += [os.path.join(root, n) for n in sorted(names) if n.endswith(ending)]
    return found


def clashes(definitions):
    """Groups of definitions of one name in two or more files, the same thing aside."""
    by_name = {}
    for d in definitions:
        by_name.setdefault(tuple(d.scope + [d.name]), []).append(d)
    groups = []
    for key, group in sorted(by_name.items()):
        if len({d.path for d in group}) < 2:
            continue
        if all(d.same is not None for d in group) and len({d.same for d in group}) == 1:
            continue
        groups.append(group)
    return groups


def header_clashes(local, declared):
    """File-local names that a header of the target also declares at the same scope."""
    by_name = {}
    for d in declared:
        by_name.setdefault(tuple(d.scope + [d.name]), []).append(d)
    groups = []
    for d in local:
        others = by_name.get(tuple(d.scope + [d.name]), [])
        if d.kind == 'type':
            # the definition of a type the header only declares, or the header's own source
            others = [h for h in others if h.kind not in ('type', 'enum')]
        if d.kind in ('using', 'using enum'):
            others = []
        if others:
            groups.append([d] + others)
    return groups


def metatype_faults(local, declared):
    """Meta-types a source declares for a type a header declares (its own aliases followed)."""
    header_types = {d.name for d in declared if d.kind in ('type', 'enum')}
    faults = []
    for d in local:
        if d.kind != 'metatype':
            continue
        argument = d.name[len('Q_DECLARE_METATYPE('):-1].split()
        aliases = {a.name: a.same[len('type '):].split() for a in local
                   if a.path == d.path and a.kind == 'alias' and a.same}
        if argument and argument[0] in aliases:
            argument = aliases[argument[0]] + argument[1:]
        head = argument[:argument.index('<')] if '<' in argument else argument
        if any(x in header_types for x in head):
            faults.append(d)
    return faults


def headers_of(folder, headers):
    """The headers of the folder among headers."""
    return {h for h in headers if os.path.commonpath([os.path.abspath(h), os.path.abspath(folder)])
            == os.path.abspath(folder)}


def check(folder, headers, show):
    local = []
    for path in sources(folder, '.cpp'):
        local += read(path, header=False)
    if show:
        for d in local:
            print(f'{d.path}:{d.line}: {d.kind} {d.qualified()}')
    declared = []
    for h in headers:
        declared += read(h, header=True)
    failed = False
    for group in clashes(local):
        failed = True
        print(f'{folder}: "{group[0].qualified()}" is defined in {len({d.path for d in group})} files:')
        for d in group:
            print(f'    {d.path}:{d.line}: {d.kind}')
    for group in header_clashes(local, declared):
        failed = True
        d = group[0]
        print(f'{d.path}:{d.line}: file-local {d.kind} "{d.qualified()}" is declared by a header too:')
        for h in group[1:]:
            print(f'    {h.path}:{h.line}: {h.kind}')
    for d in local + [h for h in declared if h.path in headers_of(folder, headers)]:
        if d.kind == 'using enum':
            failed = True
            print(f'{d.path}:{d.line}: "using enum {d.name}" at namespace scope puts its enumerators into '
                  'the file\'s namespace: name them where they are used, or write it inside the function')
    for d in metatype_faults(local, declared):
        failed = True
        print(f'{d.path}:{d.line}: {d.name} names a type a header declares: declare the meta-type '
              'in that header, beside the type')
    return failed


def main():
    folders = [a for a in sys.argv[1:] if not a.startswith('-')]
    if not folders:
        print(__doc__)
        return 2
    show = '-l' in sys.argv
    failed = False
    headers = []
    for folder in folders:
        headers += sources(folder, '.h')
        failed |= check(folder, headers, show)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
