// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/controlform.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace zv {

struct Record;
class SSCommand;
class SSFrame;
class SSPanel;

// The Best Record dialog: shows the record it was loaded with, beside the main window, until its
// Ok button unloads it. It never reads the record file: the best record hands it what it read.
class Form2 : public QWidget, public ControlForm
{
    Q_OBJECT
public:
    // The dialog deletes itself when closed.
    explicit Form2(const Record &record, QWidget *parent = nullptr);

    // In the order the hover tips search them.
    QList<QWidget *> controls() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void load(const Record &record);
    void SSCommand1_Click();

    SSFrame *SSFrame1 = nullptr;
    QLabel *Label3 = nullptr;
    SSPanel *SSPanel1 = nullptr;
    QLabel *Label1 = nullptr;
    SSPanel *SSPanel2 = nullptr;
    QLabel *Label2 = nullptr;
    SSPanel *SSPanel3 = nullptr;
    SSCommand *SSCommand1 = nullptr;
};

} // namespace zv
