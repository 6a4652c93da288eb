#!/usr/bin/env python3
"""Prints which folders of src/ include which, and fails where the includes break the README's rule.

    scripts/folder-graph.py [SRC] [-e] [--readme README]

A folder is a library and a top folder under it (core/chart, ui/chart, ...). An #include "x" is
followed to the file the compiler reads: the including file's own folder first, then the include
directories of its library's target in their order (src/core for the core; src/ui, then src/core
for the windows). It fails when
- a folder of src/core includes a folder below it, or one missing from, the README's list of
  folders (the section "The source layout");
- the folders include each other in a circle;
- a file under src/core includes a window header or a header under src/ui;
- a header path exists in both libraries (src/core/chart/X.h and src/ui/chart/X.h): "chart/X.h"
  would then name one or the other by the including file's library.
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
# Where the compiler looks for an #include "x" of a library's source after the source's own folder:
# the include directories of the library's target, in their order (CMakeLists.txt).
INCLUDE_ROOTS = {'core': ('core',), 'ui': ('ui', 'core')}
ORDER_ITEM = re.compile(r'^    ([a-z]\w*)  +\S', re.M)


def read_sources(src):
    """Path under src/ -> text, for every .h and .cpp inside the libraries."""
    files = {}
    for lib in LIBRARIES:
        for folder, _, names in os.walk(os.path.join(src, lib)):
            for name in names:
                if name.endswith(('.h', '.cpp')):
                    path = os.path.join(folder, name)
                    with open(path, encoding='utf-8', errors='replace') as f:
                        files[os.path.relpath(path, src).replace(os.sep, '/')] = f.read()
    return files


def read_order(readme):
    """The folders of the README's list under "The source layout", from the bottom up."""
    with open(readme, encoding='utf-8') as f:
        text = f.read()
    section = text.split('## The source layout', 1)[-1].split('\n## ', 1)[0]
    return ORDER_ITEM.findall(section)


def resolve(path, header, files):
    """The file an #include "header" in path names, as the compiler finds it, or None."""
    own = os.path.normpath(os.path.join(os.path.dirname(path), header)).replace(os.sep, '/')
    if own in files:
        return own
    for root in INCLUDE_ROOTS[path.split('/')[0]]:
        if root + '/' + header in files:
            return root + '/' + header
    return None


def headers_in_both(files):
    """The header paths that exist under both libraries: "chart/X.h" for core/chart/X.h and ui/chart/X.h."""
    inside = {lib: {p[len(lib) + 1:] for p in files if p.startswith(lib + '/') and p.endswith('.h')}
              for lib in LIBRARIES}
    return sorted(inside['core'] & inside['ui'])


def folder_of(path):
    return '/'.join(path.split('/')[:2])


def read_edges(files):
    """(from folder, to folder) -> [(file, included file)], and the core files' window includes."""
    edges = {}
    window_includes = []
    for path, text in sorted(files.items()):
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
    """The edges between folders of src/core that go to a folder not above in the README's list."""
    rank = {name: n for n, name in enumerate(order)}
    breaks = []
    for a, b in sorted(edges):
        if not (a.startswith('core/') and b.startswith('core/')):
            continue
        ra, rb = rank.get(a[5:]), rank.get(b[5:])
        if ra is None or rb is None or rb >= ra:
            breaks.append((a, b))
    return breaks


def main():
    args = sys.argv[1:]
    readme = None
    if '--readme' in args:
        k = args.index('--readme')
        readme = args[k + 1]
        del args[k:k + 2]
    paths = [a for a in args if not a.startswith('-')]
    here = os.path.dirname(os.path.abspath(__file__))
    src = paths[0] if paths else os.path.join(here, '..', 'src')
    readme = readme or os.path.join(src, '..', 'README.md')
    files = read_sources(src)
    edges, window_includes = read_edges(files)
    folders = sorted({folder_of(p) for p in files})
    for f in folders:
        print(f, '->', ' '.join(sorted(b for a, b in edges if a == f)))
    if '-e' in args:
        print_file_edges(edges, lambda a, b: True)
    failed = False
    order = read_order(readme)
    if not order:
        print(f'no list of folders under "The source layout" in {readme}')
        failed = True
    for f in folders:
        if f.startswith('core/') and order and f[5:] not in order:
            print(f'folder missing from the README\'s list: {f}')
            failed = True
    for a, b in order_breaks(edges, order) if order else []:
        print(f'core folder includes a folder not above it in the README\'s list: {a} -> {b}')
        print_file_edges(edges, lambda x, y: (x, y) == (a, b))
        failed = True
    for path, header in window_includes:
        print(f'window header in the core library: {path} includes <{header}>')
        failed = True
    for a, b in sorted(edges):
        if a.startswith('core/') and b.startswith('ui/'):
            print(f'core folder includes a window folder: {a} -> {b}')
            failed = True
    for group in circles(folders, edges):
        print('circle:', ' '.join(group))
        print_file_edges(edges, lambda a, b: a in group and b in group)
        failed = True
    for header in headers_in_both(files):
        print(f'header in both libraries: core/{header} and ui/{header}')
        failed = True
    return 1 if failed else 0


sys.exit(main())
