#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints which top-level folders of the program include which, and fails on a cycle.

Each line names a folder and the folders whose headers it includes, the folders that include
others first. A cycle (two folders that reach each other through their includes) is an error: it
is printed with one include that makes each of its steps, and the script exits with 1.

  tools/include-graph.py                 print the graph
  tools/include-graph.py --check FILE    also fail when FILE does not show the graph as printed,
                                         between the lines "<!-- include-graph -->" and the end
                                         of the code block that follows
  tools/include-graph.py --folders       print only the program's folders, one a line
"""
import argparse
import difflib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Folders that are not part of the program: what tests, measures or packages it.
NOT_PROGRAM = {"tests", "bench", "fuzz", "tools", "docs", "packaging"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)
MARK = "<!-- include-graph -->"


def program_folders():
    folders = []
    for name in sorted(os.listdir(ROOT)):
        path = os.path.join(ROOT, name)
        if name.startswith((".", "build")) or name in NOT_PROGRAM or not os.path.isdir(path):
            continue
        if any(f.endswith((".h", ".cpp")) for _, _, files in os.walk(path) for f in files):
            folders.append(name)
    return folders


def include_edges(folders):
    """{folder: {included folder: first file (relative) that includes it}}"""
    edges = {f: {} for f in folders}
    for folder in folders:
        for dirpath, _, files in sorted(os.walk(os.path.join(ROOT, folder))):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as f:
                    for target in INCLUDE.findall(f.read()):
                        if target != folder and target in edges:
                            edges[folder].setdefault(target, os.path.relpath(path, ROOT))
    return edges


def cycles(edges):
    """The strongly connected components with more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def depth(edges):
    """How many folders lie below each folder at most: 0 for a folder that includes no other."""
    memo = {}

    def d(v):
        if v not in memo:
            memo[v] = 1 + max((d(w) for w in edges[v]), default=-1)
        return memo[v]

    return {v: d(v) for v in edges}


def graph_lines(edges):
    levels = depth(edges)
    order = sorted(edges, key=lambda v: (-levels[v], v))
    width = max(len(v) for v in order)
    return [f"{v:<{width}} -> {' '.join(sorted(edges[v])) or '(nothing)'}".rstrip() for v in order]


def documented_lines(path):
    with open(path, encoding="utf-8") as f:
        text = f.read().splitlines()
    if MARK not in text:
        return None
    start = text.index(MARK) + 1
    while start < len(text) and not text[start].startswith("```"):
        start += 1
    end = start + 1
    while end < len(text) and not text[end].startswith("```"):
        end += 1
    return text[start + 1:end]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", metavar="FILE", help="a document that must show the same graph")
    parser.add_argument("--folders", action="store_true", help="print the program's folders only")
    args = parser.parse_args()

    if args.folders:
        print("\n".join(program_folders()))
        return 0
    edges = include_edges(program_folders())
    found = cycles(edges)
    if found:
        for component in found:
            print("include cycle among: " + " ".join(component), file=sys.stderr)
            for v in component:
                for w in sorted(edges[v]):
                    if w in component:
                        print(f"  {v} -> {w}: {edges[v][w]}", file=sys.stderr)
        return 1

    lines = graph_lines(edges)
    print("\n".join(lines))
    if args.check:
        shown = documented_lines(args.check)
        if shown is None:
            print(f"{args.check}: no line \"{MARK}\" before the graph", file=sys.stderr)
            return 1
        if shown != lines:
            print(f"{args.check} shows another include graph than the sources have:", file=sys.stderr)
            sys.stderr.writelines(l + "\n" for l in difflib.unified_diff(shown, lines, args.check, "sources", lineterm=""))
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
