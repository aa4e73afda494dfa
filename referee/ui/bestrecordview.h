// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "referee/recordview.h"

#include <QPointer>

class QWidget;

namespace zv {

class Announcer;
class Form2;

// Shows the Best Record dialog for the Records command: loads it with the record it is handed
// when it is not loaded and otherwise only brings it to the front, so an open dialog keeps the
// values it was loaded with.
class BestRecordView : public RecordView
{
public:
    // The owner is the main window: the dialog stays in front of it and closes with it. The
    // main window is made after the game that shows records through this view, so it is set later.
    explicit BestRecordView(QWidget *owner = nullptr);
    void setOwner(QWidget *owner) { m_owner = owner; }

    // Where "No best record yet" is told, the main window's announcer.
    void setAnnouncer(Announcer *announcer) { m_announcer = announcer; }

    void showBestRecord(const Record &record) override;
    void noBestRecord() override;
    // The loaded dialog, or null once Ok has unloaded it.
    Form2 *form() const;

private:
    QWidget *m_owner;
    Announcer *m_announcer = nullptr;
    QPointer<Form2> m_form;
};

} // namespace zv
