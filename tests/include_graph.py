#!/usr/bin/env python3
"""Checks the include graph of src: no circle between files (a header and its .cpp count as
one), none between folders, and model/ including nothing of the other folders, so that storage
and the pages may use the model but never the other way round.

Usage: include_graph.py SRC_FOLDER; prints what it finds and exits 1 when anything is wrong."""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_graph(src):
    """Each file of src without its extension, with the units it includes."""
    graph = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        unit = path.relative_to(src).with_suffix("").as_posix()
        included = graph.setdefault(unit, set())
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if (src / name).is_file():
                included.add(pathlib.PurePosixPath(name).with_suffix("").as_posix())
        included.discard(unit)
    return graph


def circle(graph):
    """One circle of the graph as a list of its nodes, or None."""
    state = {}  # 1 while a node's descendants are walked, 2 when done

    def walk(node, trail):
        state[node] = 1
        trail.append(node)
        for child in sorted(graph.get(node, ())):
            if state.get(child) == 1:
                return trail[trail.index(child):] + [child]
            if child not in state:
                found = walk(child, trail)
                if found:
                    return found
        trail.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = walk(node, [])
            if found:
                return found
    return None


def main():
    src = pathlib.Path(sys.argv[1])
    units = unit_graph(src)
    folders = {}
    for unit, included in units.items():
        folder = unit.split("/")[0]
        folders.setdefault(folder, set()).update(
            other.split("/")[0] for other in included if other.split("/")[0] != folder)
    faults = []
    for name, graph in (("files", units), ("folders", folders)):
        found = circle(graph)
        if found:
            faults.append(f"a circle of {name}: " + " -> ".join(found))
    if folders.get("model"):
        faults.append("model includes " + ", ".join(sorted(folders["model"])))
    for fault in faults:
        print(fault)
    print("folders: " + "; ".join(f"{f} -> {', '.join(sorted(d)) or 'nothing'}"
                                  for f, d in sorted(folders.items())))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
