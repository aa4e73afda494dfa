// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A whole game over scripted ports: the tests decide every box answer, time and draw.

#include "fakes/fakes.h"
#include "fakes/recordfakes.h"
#include "flow/game.h"

namespace zv::test {

struct GameFixture
{
    ScriptedDialogs dialogs;
    FixedClock clock;
    ScriptedRandom random;
    // A won game checks the best record: it lives in a folder of the test's own, and its lock
    // in a runtime folder of the test's own.
    PrivateRuntimeDir runtime;
    ScratchCurrentDir scratch;
    RecordingView records;
    Game game{dialogs, clock, random, records};

    Board &board() { return game.board(); }
    GameState &state() { return game.state(); }

    // New Game and the piece choice; the user wins the toss and opens.
    void startPlaying(Piece user)
    {
        game.Load();
        game.flow().newGame();
        random.draws = {ScriptedRandom::forToss(1)};
        game.flow().choosePiece(user);
    }
};

} // namespace zv::test
