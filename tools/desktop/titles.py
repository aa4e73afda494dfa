# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The titles of the game's windows and boxes, as the window manager lists them: the one table
that the real-window tests and the bench look windows up by."""

MAIN_TITLE = " Velmora Zorvane '97"
WINNER = "We have a winner"
GIVE_UP = "Give up"
NAME_PROMPT = "World Record Holder"
CONGRATULATIONS = "Congratulations"
RECORD_FILE = "Best Record file"
BEST_RECORD = "Best Record"
