#!/usr/bin/env python3
"""Every box the player meets reads whole with QT_SCALE_FACTOR=2: its whole title in the window manager's
title bar and its whole text (see boxes.py).
Usage: test_boxes_scaled.py BINARY OUTDIR
"""

import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import run_test  # noqa: E402
import boxes  # noqa: E402

if __name__ == "__main__":
    sys.exit(run_test(lambda session, binary: boxes.run(session, binary, 2)))
