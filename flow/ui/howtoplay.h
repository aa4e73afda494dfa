// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace zv {

// The rules, the record and every key, in a small window beside the game: it blocks nothing,
// so a player can read it while playing. Escape, Return or its button close it. The text has
// the focus as it opens, a read-only document a screen reader reads line by line.
class HowToPlay : public QDialog
{
    Q_OBJECT
public:
    explicit HowToPlay(QWidget *parent = nullptr);

    // The text as the window shows it, without markup: what a screen reader reads.
    QString plainText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_text = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace zv
