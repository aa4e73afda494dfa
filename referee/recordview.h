// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "referee/recordfile.h"

namespace zv {

// Where the Records command shows the stored record: the window side loads the Best Record
// dialog with the record it is handed when it is not loaded and shows it without blocking, or
// only raises it when it is open.
class RecordView
{
public:
    virtual ~RecordView() = default;
    virtual void showBestRecord(const Record &record) = 0;
    // No record is stored: nothing is shown, and a screen reader is told so.
    virtual void noBestRecord() {}
};

} // namespace zv
