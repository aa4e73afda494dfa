// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bestrecordview.h"

#include "widgets/announcer.h"
#include "board/readertexts.h"
#include "referee/ui/form2.h"

namespace zv {

BestRecordView::BestRecordView(QWidget *owner) : m_owner(owner) {}

void BestRecordView::showBestRecord(const Record &record)
{
    // Closing deletes the form, which nulls this QPointer; a form still open ignores the new
    // record.
    if (!m_form)
        m_form = new Form2(record, m_owner);
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
}

void BestRecordView::noBestRecord()
{
    // Null until setAnnouncer is called.
    if (m_announcer)
        m_announcer->announce(reader::bestRecordTitle(), reader::noBestRecord());
}

Form2 *BestRecordView::form() const
{
    return m_form;
}

} // namespace zv
