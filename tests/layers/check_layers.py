#!/usr/bin/env python3
"""Fails when a source file includes against the layers of the tree.

Each subsystem folder is two layers: its root (plain C++ over Qt Core, the `core` library) and
its `ui/` sub-folder (widgets and Qt adapters, the `ui` library); `board/` has a third,
`flow/ui/`, the main window, which stands above the widget kit of `widgets/` as the other
windows do. Includes run one way, from `app/` down to `board/`:

    app -> flow/ui, referee/ui, tips/ui -> widgets -> flow -> referee, opponent, tips -> board

A file may include its own layer and any layer below; never one above, and never a sibling on
its own level (referee and opponent know nothing of each other, nor do the three windows' layers).
A file at a folder's root includes no Qt header that is not Qt Core's, so the rules never depend
on widgets.

Usage: check_layers.py SOURCE_DIR QT_CORE_INCLUDE_DIRS
       check_layers.py --self-test QT_CORE_INCLUDE_DIRS
QT_CORE_INCLUDE_DIRS is Qt Core's include path as CMake lists it (";" between folders); the one
named QtCore is used.
"""

import pathlib
import re
import sys
import tempfile

LEVELS = {
    "board": 0,
    "opponent": 1, "referee": 1, "tips": 1,
    "flow": 2,
    "widgets": 3,
    "flow/ui": 4, "referee/ui": 4, "tips/ui": 4,
    "app": 5,
}
# The layers whose files may include widgets: every sub-folder layer, and app.
WIDGET_LAYERS = {name for name in LEVELS if "/" in name} | {"app"}
SOURCES = (".h", ".cpp")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLED = re.compile(r'^\s*#\s*include\s+<(Q[A-Za-z0-9_/]*)>')


def layer_of(relative: pathlib.PurePosixPath):
    parts = relative.parts
    if not parts or parts[0] not in {name.split("/")[0] for name in LEVELS}:
        return None
    if len(parts) > 2 and f"{parts[0]}/{parts[1]}" in LEVELS:
        return f"{parts[0]}/{parts[1]}"
    return parts[0]


def qt_core_has(header: str, qtcore: pathlib.Path) -> bool:
    # <QtCore/QString> and <QString> both name a Qt Core header when QtCore/ holds it.
    name = header.split("/", 1)[1] if header.startswith("QtCore/") else header
    return "/" not in name and (qtcore / name).is_file()


def check(root: pathlib.Path, qtcore: pathlib.Path) -> list:
    faults = []
    # Only the layers' own folders: the build trees beside them change while tests run.
    tops = sorted({name.split("/")[0] for name in LEVELS})
    for path in sorted(p for top in tops if (root / top).is_dir() for p in (root / top).rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        relative = pathlib.PurePosixPath(path.relative_to(root).as_posix())
        layer = layer_of(relative)
        if layer is None:
            continue  # tests, bench and assets may reach any layer
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{relative}:{number}"
            if match := QUOTED.match(line):
                target = pathlib.PurePosixPath(match.group(1))
                if len(target.parts) == 1:
                    target = relative.parent / target  # beside the including file
                target_layer = layer_of(target)
                if target_layer is None or target_layer == layer:
                    continue
                if LEVELS[target_layer] >= LEVELS[layer]:
                    faults.append(f"{where}: {layer} includes {match.group(1)} of {target_layer}, "
                                  f"which is not below it")
            elif (match := ANGLED.match(line)) and layer not in WIDGET_LAYERS:
                if not qt_core_has(match.group(1), qtcore):
                    faults.append(f"{where}: the rules include <{match.group(1)}>, which is not Qt Core's")
    return faults


def self_test(qtcore: pathlib.Path) -> int:
    """The check must see each kind of fault, and pass a tree that keeps the rules."""
    cases = {
        "clean": ({"flow/ui/form1.h": '#include "flow/game.h"\n#include "widgets/twips.h"\n#include <QWidget>\n',
                   "flow/ui/form1.cpp": '#include "form1.h"\n#include "flow/ui/boardcell.h"\n',
                   "flow/game.h": '#include "board/board.h"\n#include "referee/referee.h"\n#include <QString>\n',
                   "referee/ui/form2.cpp": '#include "form2.h"\n#include "widgets/threed.h"\n',
                   "tips/tipengine.h": '#include "tips/windowsystem.h"\n',
                   "app/main.cpp": '#include "flow/ui/form1.h"\n#include "tips/ui/tips.h"\n'}, 0),
        "upwards": ({"board/board.h": '#include "flow/game.h"\n'}, 1),
        "sideways": ({"referee/referee.h": '#include "opponent/rules.h"\n'}, 1),
        "main window beside another window": ({"flow/ui/form1.cpp": '#include "tips/ui/tips.h"\n'}, 1),
        "widget kit on the main window": ({"widgets/threed.cpp": '#include "flow/ui/form1.h"\n'}, 1),
        "main window on the rules' own widgets": ({"flow/ui/form1.cpp": '#include "board/board.h"\n',
                                                   "board/board.cpp": "#include <QWidget>\n"}, 1),
        "rules on widgets": ({"referee/bestrecord.cpp": "#include <QWidget>\n#include <QtWidgets/QLabel>\n"}, 2),
    }
    failed = 0
    for name, (files, expected) in cases.items():
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch)
            for relative, text in files.items():
                (root / relative).parent.mkdir(parents=True, exist_ok=True)
                (root / relative).write_text(text, encoding="utf-8")
            found = check(root, qtcore)
        if len(found) != expected:
            print(f"self-test '{name}': expected {expected} faults, found {len(found)}: {found}")
            failed += 1
    return failed


def qt_core_dir(listed: str):
    for folder in listed.split(";"):
        if pathlib.Path(folder).name == "QtCore" and (pathlib.Path(folder) / "QString").is_file():
            return pathlib.Path(folder)
    return None


def main(argv) -> int:
    if len(argv) != 3:
        print(__doc__)
        return 2
    qtcore = qt_core_dir(argv[2])
    if qtcore is None:
        print(f"no folder of Qt Core headers in {argv[2]}")
        return 2
    if argv[1] == "--self-test":
        return 1 if self_test(qtcore) else 0
    faults = check(pathlib.Path(argv[1]), qtcore)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} include(s) against the layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
