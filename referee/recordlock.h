// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/waits.h"

#include <QString>

#include <optional>

namespace zv {

// How long a write waits for another copy of the game to finish its own.
inline constexpr int RecordLockWaitMs = 2000;

// The lock every copy of the game of this user takes around its writes of one folder's
// "record.dat": a file named after the folder's device and inode in a folder only the player
// can reach, held with flock, so it ends with the process that held it. Taking it again inside
// is harmless. While another copy holds it, the retries are left to the Waits, which the
// window's event loop answers: the lock itself runs no events and never sleeps.
class RecordLock
{
public:
    // folder is the record's folder, held open by its file, or -1 when it could not be opened.
    explicit RecordLock(int folder);
    ~RecordLock();
    RecordLock(const RecordLock &) = delete;
    RecordLock &operator=(const RecordLock &) = delete;

    void setWaits(Waits &waits);

    // $XDG_RUNTIME_DIR when it is the player's and closed to others and can take the file,
    // else the game's folder in the player's cache folder. Empty when there is neither; the
    // writes then go unlocked.
    QString path() const;

    // Held, or the reason it cannot be: another copy kept it past RecordLockWaitMs.
    std::optional<QString> take();
    void release();

private:
    // The lock's file for this folder in that private folder; empty for none.
    QString pathIn(const QString &folder) const;

    int m_folder;
    mutable QString m_path;
    bool m_passedOver = false; // no private folder could take the lock: the writes go unlocked
    int m_file = -1;
    int m_depth = 0;
    Waits *m_waits;
};

} // namespace zv
