#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every box the player meets reads whole at the scale given, 1 (96 DPI) unless told: its whole
title in the window manager's title bar and its whole text (see boxes.py). CMake runs it at
scale 1 and, as test_boxes_scaled, with QT_SCALE_FACTOR=2.
Usage: test_boxes.py BINARY OUTDIR [SCALE]
"""

import sys

from desktop import run_test
import boxes

if __name__ == "__main__":
    scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    sys.exit(run_test(lambda session, binary: boxes.run(session, binary, scale), sys.argv[1:3]))
