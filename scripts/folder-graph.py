#!/usr/bin/env python3
"""Prints which folders of src/ include which, and fails when the includes close a circle.

    scripts/folder-graph.py [SRC] [-e]

A folder is a library and a top folder under it (core/chart, ui/chart, ...). Every folder may
include only folders below it: the graph must have no circle, and nothing under src/core may
include a window header or a header under src/ui. With -e the includes between files are listed
for every edge of the graph, not only for the edges of a circle.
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


def resolve(path, header, files):
    """The file an #include "header" in path names, as the compiler finds it, or None."""
    own = os.path.normpath(os.path.join(os.path.dirname(path), header)).replace(os.sep, '/')
    if own in files:
        return own
    roots = ('core',) if path.startswith('core/') else LIBRARIES
    for root in roots:
        if root + '/' + header in files:
            return root + '/' + header
    return None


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


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('-')]
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    files = read_sources(src)
    edges, window_includes = read_edges(files)
    folders = sorted({folder_of(p) for p in files})
    for f in folders:
        print(f, '->', ' '.join(sorted(b for a, b in edges if a == f)))
    if '-e' in sys.argv:
        print_file_edges(edges, lambda a, b: True)
    failed = False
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
    return 1 if failed else 0


sys.exit(main())
