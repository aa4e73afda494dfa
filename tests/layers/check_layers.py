#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file includes against the layers of the tree, or when HACKING.md states
an include direction the tree does not have.

A subsystem folder's root is plain C++ over Qt Core (the `core` library); its `ui/` sub-folder
is that subsystem's window; `widgets/` is the kit the windows share; `app/` builds and wires
them. HACKING.md states which layer includes which, as one line that starts with "Includes run
one way:", for example

    `app → flow/ui, referee/ui; flow/ui → flow, widgets; flow → board; widgets → board`

Each "A, B → C, D" says that A and B include C and D. A file may include its own layer and
whatever its layer reaches through the stated arrows; nothing else (a layer above, or a sibling
such as another window). Every stated arrow must have an include behind it, so the line never
claims a dependency the code lost. A file at a folder's root includes no Qt header that is not
Qt Core's, so the rules never depend on widgets.

Usage: check_layers.py SOURCE_DIR QT_CORE_INCLUDE_DIRS
       check_layers.py --self-test SOURCE_DIR QT_CORE_INCLUDE_DIRS
QT_CORE_INCLUDE_DIRS is Qt Core's include path as CMake lists it (";" between folders); the one
named QtCore is used. The self-test plants faults in scratch trees under the rules of
SOURCE_DIR's HACKING.md.
"""

import pathlib
import re
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sources
from scratchtree import failed_cases  # noqa: E402

SOURCES = (".h", ".cpp", ".inc")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLED = re.compile(r'^\s*#\s*include\s+<(Q[A-Za-z0-9_/]*)>')
STATED = re.compile(r"Includes run one way:\s*`([^`]+)`")


def read_rules(hacking_text: str) -> dict:
    """The stated arrows, as {layer: set of layers it includes directly}."""
    match = STATED.search(hacking_text.replace("\n", " "))
    if not match:
        raise ValueError('HACKING.md has no line "Includes run one way: `...`"')
    rules = {}
    for clause in match.group(1).split(";"):
        sides = [side.strip() for side in clause.split("→")]
        if len(sides) != 2:
            raise ValueError(f"cannot read the arrow in {clause.strip()!r}")
        sources, targets = ({name.strip() for name in side.split(",") if name.strip()} for side in sides)
        for source in sources:
            rules.setdefault(source, set()).update(targets)
        for target in targets:
            rules.setdefault(target, set())
    return rules


def reach(rules: dict) -> dict:
    """What each layer may include: the arrows followed as far as they go."""
    reached = {}
    for layer in rules:
        seen, todo = set(), list(rules[layer])
        while todo:
            name = todo.pop()
            if name not in seen:
                seen.add(name)
                todo.extend(rules[name])
        if layer in seen:
            raise ValueError(f"the stated arrows go round in a circle through {layer}")
        reached[layer] = seen
    return reached


def layer_of(relative: pathlib.PurePosixPath, rules: dict):
    parts = relative.parts
    if len(parts) > 2 and f"{parts[0]}/{parts[1]}" in rules:
        return f"{parts[0]}/{parts[1]}"
    return parts[0] if parts and parts[0] in rules else None


def qt_core_has(header: str, qtcore: pathlib.Path) -> bool:
    # <QtCore/QString> and <QString> both name a Qt Core header when QtCore/ holds it.
    name = header.split("/", 1)[1] if header.startswith("QtCore/") else header
    return "/" not in name and (qtcore / name).is_file()


def check(root: pathlib.Path, qtcore: pathlib.Path, rules: dict) -> list:
    faults = []
    reached = reach(rules)
    # The layers whose files may include widgets: the windows, the kit, and app.
    widget_layers = {name for name in rules if "/" in name} | {"widgets", "app"}
    used = set()
    # Only the layers' own folders: the build trees beside them change while tests run.
    tops = sorted({name.split("/")[0] for name in rules})
    for path in sorted(p for top in tops if (root / top).is_dir() for p in (root / top).rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        relative = pathlib.PurePosixPath(path.relative_to(root).as_posix())
        layer = layer_of(relative, rules)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{relative}:{number}"
            if match := QUOTED.match(line):
                target = pathlib.PurePosixPath(match.group(1))
                if len(target.parts) == 1:
                    target = relative.parent / target  # beside the including file
                target_layer = layer_of(target, rules)
                if target_layer is None or target_layer == layer:
                    continue
                used.add((layer, target_layer))
                if target_layer not in reached[layer]:
                    faults.append(f"{where}: {layer} includes {match.group(1)} of {target_layer}, "
                                  f"which the stated direction does not let it reach")
            elif (match := ANGLED.match(line)) and layer not in widget_layers:
                if not qt_core_has(match.group(1), qtcore):
                    faults.append(f"{where}: the rules include <{match.group(1)}>, which is not Qt Core's")
    for layer, targets in sorted(rules.items()):
        for target in sorted(targets - {t for s, t in used if s == layer}):
            faults.append(f"HACKING.md: the arrow {layer} → {target} has no include behind it")
    return faults


def self_test(rules: dict, qtcore: pathlib.Path) -> int:
    """The check must pass a tree that keeps the rules and see each kind of fault, among them an
    include planted upwards against every stated arrow."""
    clean = {}
    for layer, targets in rules.items():
        for target in targets:
            name = f"{layer}/from_{layer.replace('/', '_')}.h"
            clean[name] = clean.get(name, "") + f'#include "{target}/to_{target.replace("/", "_")}.h"\n'
    clean["board/board.h"] = "#include <QString>\n#include <QtCore/QObject>\n"
    cases = {"clean": (clean, 0)}
    for layer, targets in sorted(rules.items()):
        for target in sorted(targets):
            cases[f"{target} up to {layer}"] = (
                {**clean, f"{target}/planted.cpp": f'#include "{layer}/anything.h"\n'}, 1)
    windows = sorted(name for name in rules if name.endswith("/ui"))
    if len(windows) >= 2:
        cases["one window on another"] = (
            {**clean, f"{windows[0]}/planted.cpp": f'#include "{windows[1]}/anything.h"\n'}, 1)
    roots = sorted(name for name in rules if "/" not in name and name not in {"widgets", "app"})
    cases["rules on widgets"] = (
        {**clean, f"{roots[0]}/planted.cpp": "#include <QWidget>\n#include <QtWidgets/QLabel>\n"}, 2)
    stated, target = next((layer, sorted(t)[0]) for layer, t in sorted(rules.items()) if t)
    cases[f"the arrow {stated} → {target} without an include"] = (
        {name: text for name, text in clean.items()
         if name != f"{stated}/from_{stated.replace('/', '_')}.h"}, len(rules[stated]))

    failed = failed_cases(cases, lambda root: check(root, qtcore, rules))
    bad_rules = {"a → b; b → a": ValueError, "no arrow here": ValueError}
    for text, error in bad_rules.items():
        try:
            reach(read_rules(f"Includes run one way: `{text}`"))
        except error:
            continue
        print(f"self-test: the stated direction {text!r} was read without complaint")
        failed += 1
    print(f"{len(cases) + len(bad_rules)} self-test cases, {failed} failed")
    return failed


def qt_core_dir(listed: str):
    for folder in listed.split(";"):
        if pathlib.Path(folder).name == "QtCore" and (pathlib.Path(folder) / "QString").is_file():
            return pathlib.Path(folder)
    return None


def main(argv) -> int:
    testing = len(argv) == 4 and argv[1] == "--self-test"
    if len(argv) != 3 and not testing:
        print(__doc__)
        return 2
    root = pathlib.Path(argv[-2])
    qtcore = qt_core_dir(argv[-1])
    if qtcore is None:
        print(f"no folder of Qt Core headers in {argv[-1]}")
        return 2
    try:
        rules = read_rules((root / "HACKING.md").read_text(encoding="utf-8"))
        reach(rules)
    except (OSError, ValueError) as error:
        print(f"the include direction: {error}")
        return 2
    if testing:
        return 1 if self_test(rules, qtcore) else 0
    faults = check(root, qtcore, rules)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} fault(s) against the include direction")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
