#pragma once

#include "board/ui/controlform.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace zv {

class RecordFile;
class SSCommand;
class SSFrame;
class SSPanel;

// The Best Record dialog: shows the record that "record.dat" held when it was loaded, beside
// the main window, until its Ok button unloads it.
class Form2 : public QWidget, public ControlForm
{
    Q_OBJECT
public:
    // Loading reads the file in the current directory; the dialog deletes itself when closed.
    explicit Form2(QWidget *parent = nullptr);
    explicit Form2(const RecordFile &file, QWidget *parent = nullptr);

    // In the order the hover tips search them.
    QList<QWidget *> Controls() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void load(const RecordFile &file);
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
