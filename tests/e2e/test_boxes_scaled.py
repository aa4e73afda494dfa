#!/usr/bin/env python3
"""Every box the player meets reads whole with QT_SCALE_FACTOR=2: its whole title in the window manager's
title bar and its whole text (see boxes.py).
Usage: test_boxes_scaled.py BINARY OUTDIR
"""

import sys

from desktop import run_test
import boxes

if __name__ == "__main__":
    sys.exit(run_test(lambda session, binary: boxes.run(session, binary, 2)))
