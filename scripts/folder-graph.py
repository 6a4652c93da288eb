#!/usr/bin/env python3
"""Prints which folders of src/ include which, and fails where the includes break the source layout's rule.

    scripts/folder-graph.py [SRC [FOLDER...]] [-I DIR]... [-e] [--layout doc/source-layout.md]

A folder is a library and a top folder under it (core/chart, ui/chart, ...). A header of a library
is included from src/ with its library named ("core/chart/KarteFile.h"). An #include "x" is followed
to the file the compiler reads: the including file's own folder first, then src/ (the one include
root of both libraries); in the FOLDERs outside src/ (tests, bench) the include directories given
with -I come between the two (tests/support). It fails when
- an include in src/ or a FOLDER reaches a header of a library without naming its library: "X.h"
  from the header's own folder, "../common/X.h", or "chart/X.h" for core/chart/X.h;
- a folder of src/core includes a folder below it, or one missing from, the list of folders of
  the source layout's page (the indented list under its heading "The source layout", before the
  next heading);
- the folders include each other in a circle;
- a file under src/core includes a window header or a header under src/ui;
- a header path exists in both libraries (src/core/chart/X.h and src/ui/chart/X.h);
- a file of the libraries outside a header's own folder includes a header marked private to its
  folder (a line "// Private to its folder: ..."; the tests may include it, to test it);
- a header of the libraries not marked private includes a header marked private: every file that
  may include the first would reach the private one through it.
With -e the includes between files are listed for every edge of the graph, not only for the edges
that break a rule.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]', re.M)
WINDOW_HEADER = re.compile(r'^(QtWidgets|QtPrintSupport)(/|$)|^Q(Widget|Dialog|Application|'
                           r'Label|LineEdit|PushButton|AbstractButton|CheckBox|RadioButton|'
                           r'ComboBox|GroupBox|Frame|Layout|[HV]BoxLayout|GridLayout|MainWindow|'
                           r'MessageBox|ScrollArea|TableWidget|ListWidget|HeaderView|Menu|MenuBar|'
                           r'Printer|PrintDialog|PrinterInfo|PageSetupDialog|Style|StyleOption.*|'
                           r'SpinBox|TextEdit|PlainTextEdit|FileDialog|ProgressBar|Splitter)(\.h)?$')
LIBRARIES = ('core', 'ui')
ORDER_ITEM = re.compile(r'^    ([a-z]\w*)  +\S', re.M)
PRIVATE_MARK = re.compile(r'^// Private to its folder\b', re.M)


def read_tree(top, name):
    """Name of each .h and .cpp under top (name/path inside top) -> its text."""
    files = {}
    for folder, dirs, names in os.walk(top):
        dirs.sort()
        for n in sorted(names):
            if n.endswith(('.h', '.cpp')):
                path = os.path.join(folder, n)
                with open(path, encoding='utf-8', errors='replace') as f:
                    key = os.path.relpath(path, top).replace(os.sep, '/')
                    files[name + '/' + key if name else key] = f.read()
    return files


def read_sources(src):
    """Path under src/ -> text, for every .h and .cpp inside the libraries and beside them (main.cpp)."""
    files = {}
    for lib in LIBRARIES:
        files.update(read_tree(os.path.join(src, lib), lib))
    for name in sorted(os.listdir(src)):
        if name.endswith(('.h', '.cpp')) and os.path.isfile(os.path.join(src, name)):
            with open(os.path.join(src, name), encoding='utf-8', errors='replace') as f:
                files[name] = f.read()
    return files


def read_order(layout):
    """The folders of the list under the heading "The source layout" (the page's title "# " or a
    section "## "), up to the next heading, from the bottom up."""
    with open(layout, encoding='utf-8') as f:
        text = f.read()
    heading = re.search(r'^#{1,2} The source layout\s*$', text, re.M)
    if not heading:
        return []
    section = re.split(r'^#', text[heading.end():], maxsplit=1, flags=re.M)[0]
    return ORDER_ITEM.findall(section)


def is_library(path):
    return path.split('/')[0] in LIBRARIES


# The name of the folder SRC beside the other folders; a file of SRC is named from SRC
# (core/chart/X.h, main.cpp), a file of another folder from SRC's parent (tests/chart/X.cpp).
SRC_NAME = 'src'


def from_top(path):
    """The path of a file named from SRC's parent."""
    return SRC_NAME + '/' + path if is_library(path) or '/' not in path else path


def resolve(path, header, files, include_dirs=()):
    """The file an #include "header" in path names, as the compiler finds it, or None: the
    including file's own folder, then (outside the libraries) include_dirs, then src/."""
    joined = [os.path.dirname(from_top(path))] + ([] if is_library(path) else list(include_dirs)) + [SRC_NAME]
    for folder in joined:
        name = os.path.normpath(os.path.join(folder, header)).replace(os.sep, '/')
        key = name[len(SRC_NAME) + 1:] if name.startswith(SRC_NAME + '/') else name
        if key in files and from_top(key) == name:
            return key
    return None


def unnamed_includes(files, include_dirs):
    """(file, header, library header) for each include that reaches a header of a library by another
    path than the one from src/ that names the library, or that names a header by its path inside
    a library ("chart/X.h", found by no include directory)."""
    found = []
    for path, text in sorted(files.items()):
        for quote, header in INCLUDE.findall(text):
            if quote != '"':
                continue
            target = resolve(path, header, files, include_dirs)
            if target and is_library(target) and target != header:
                found.append((path, header, target))
            elif not target and not header.startswith(tuple(lib + '/' for lib in LIBRARIES)):
                for lib in LIBRARIES:
                    if lib + '/' + header in files:
                        found.append((path, header, lib + '/' + header))
    return found


def headers_in_both(files):
    """The header paths that exist under both libraries: "chart/X.h" for core/chart/X.h and ui/chart/X.h."""
    inside = {lib: {p[len(lib) + 1:] for p in files if p.startswith(lib + '/') and p.endswith('.h')}
              for lib in LIBRARIES}
    return sorted(inside['core'] & inside['ui'])


def private_includes(files):
    """(file, header) for each include from a file of the libraries outside the folder of a header
    marked private to its folder."""
    found = []
    for path, text in sorted(files.items()):
        if not is_library(path):
            continue
        for quote, header in INCLUDE.findall(text):
            target = resolve(path, header, files) if quote == '"' else None
            if (target and PRIVATE_MARK.search(files[target])
                    and os.path.dirname(target) != os.path.dirname(path)):
                found.append((path, target))
    return found


def private_behind_public(files):
    """(header, private header) for each header of the libraries, not itself marked private, that
    includes a header marked private to its folder."""
    found = []
    for path, text in sorted(files.items()):
        if not is_library(path) or not path.endswith('.h') or PRIVATE_MARK.search(text):
            continue
        for quote, header in INCLUDE.findall(text):
            target = resolve(path, header, files) if quote == '"' else None
            if target and PRIVATE_MARK.search(files[target]):
                found.append((path, target))
    return found


def folder_of(path):
    return '/'.join(path.split('/')[:2])


def read_edges(files):
    """(from folder, to folder) -> [(file, included file)], and the core files' window includes."""
    edges = {}
    window_includes = []
    for path, text in sorted(files.items()):
        if not is_library(path):
            continue
        for quote, header in INCLUDE.findall(text):
            if path.startswith('core/') and WINDOW_HEADER.match(header):
                window_includes.append((path, header))
            target = resolve(path, header, files) if quote == '"' else None
            if target and folder_of(target) != folder_of(path):
                edges.setdefault((folder_of(path), folder_of(target)), []).append((path, target))
    return edges, window_includes


def circles(folders, edges):
    """The strongly connected groups of more than one folder (Tarjan)."""
    below = {f: sorted(b for a, b in edges if a == f) for f in folders}
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(f):
        index[f] = low[f] = len(index)
        stack.append(f)
        on_stack.add(f)
        for g in below[f]:
            if g not in index:
                visit(g)
                low[f] = min(low[f], low[g])
            elif g in on_stack:
                low[f] = min(low[f], index[g])
        if low[f] == index[f]:
            group = []
            while True:
                g = stack.pop()
                on_stack.discard(g)
                group.append(g)
                if g == f:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for f in folders:
        if f not in index:
            visit(f)
    return found


def print_file_edges(edges, keep):
    for (a, b), pairs in sorted(edges.items()):
        if keep(a, b):
            for path, target in pairs:
                print(f'    {a} -> {b}: {path} includes {target}')


def order_breaks(edges, order):
    """The edges between folders of src/core that go to a folder not above in the layout's list."""
    rank = {name: n for n, name in enumerate(order)}
    breaks = []
    for a, b in sorted(edges):
        if not (a.startswith('core/') and b.startswith('core/')):
            continue
        ra, rb = rank.get(a[5:]), rank.get(b[5:])
        if ra is None or rb is None or rb >= ra:
            breaks.append((a, b))
    return breaks


def read_arguments(args):
    """(src, other folders, include directories, layout page, whether to list every edge)."""
    layout, include_dirs, paths = None, [], []
    k = 0
    while k < len(args):
        if args[k] == '--layout':
            layout = args[k + 1]
            k += 1
        elif args[k] == '-I':
            include_dirs.append(args[k + 1])
            k += 1
        elif not args[k].startswith('-'):
            paths.append(args[k])
        k += 1
    here = os.path.dirname(os.path.abspath(__file__))
    src = paths[0] if paths else os.path.join(here, '..', 'src')
    layout = layout or os.path.join(src, '..', 'doc', 'source-layout.md')
    return src, paths[1:], include_dirs, layout, '-e' in args


def main():
    src, others, include_dirs, layout, every_edge = read_arguments(sys.argv[1:])
    global SRC_NAME
    SRC_NAME = os.path.basename(os.path.abspath(src))
    files = read_sources(src)
    top = os.path.dirname(os.path.abspath(src))
    # The other folders and their include directories are named from src/'s parent: tests/chart/...
    for folder in others:
        files.update(read_tree(folder, os.path.relpath(os.path.abspath(folder), top).replace(os.sep, '/')))
    include_dirs = [os.path.relpath(os.path.abspath(d), top).replace(os.sep, '/') for d in include_dirs]
    edges, window_includes = read_edges(files)
    folders = sorted({folder_of(p) for p in files if is_library(p)})
    for f in folders:
        print(f, '->', ' '.join(sorted(b for a, b in edges if a == f)))
    if every_edge:
        print_file_edges(edges, lambda a, b: True)
    failed = False
    for path, header, target in unnamed_includes(files, include_dirs):
        print(f'include without its library: {path} includes "{header}", write "{target}"')
        failed = True
    order = read_order(layout)
    if not order:
        print(f'no list of folders under "The source layout" in {layout}')
        failed = True
    for f in folders:
        if f.startswith('core/') and order and f[5:] not in order:
            print(f'folder missing from the layout\'s list: {f}')
            failed = True
    for a, b in order_breaks(edges, order) if order else []:
        print(f'core folder includes a folder not above it in the layout\'s list: {a} -> {b}')
        print_file_edges(edges, lambda x, y: (x, y) == (a, b))
        failed = True
    for path, header in window_includes:
        print(f'window header in the core library: {path} includes <{header}>')
        failed = True
    for a, b in sorted(edges):
        if a.startswith('core/') and b.startswith('ui/'):
            print(f'core folder includes a window folder: {a} -> {b}')
            print_file_edges(edges, lambda x, y: (x, y) == (a, b))
            failed = True
    for group in circles(folders, edges):
        print('circle:', ' '.join(group))
        print_file_edges(edges, lambda a, b: a in group and b in group)
        failed = True
    for header in headers_in_both(files):
        print(f'header in both libraries: core/{header} and ui/{header}')
        failed = True
    for path, header in private_includes(files):
        print(f'header private to its folder included from outside it: {path} includes {header}')
        failed = True
    for path, header in private_behind_public(files):
        print(f'header private to its folder reached through a public header: {path} includes {header}')
        failed = True
    return 1 if failed else 0


sys.exit(main())
