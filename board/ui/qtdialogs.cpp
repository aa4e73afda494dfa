#include "qtdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

namespace zv {

QtDialogs::QtDialogs(std::function<QWidget *()> parent) : m_parent(std::move(parent)) {}

int QtDialogs::MsgBox(const QString &text, int style, const QString &title)
{
    QWidget *parent = m_parent ? m_parent() : nullptr;
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (style & StyleIconMask) {
    case StyleIconStop:
        box.setIcon(QMessageBox::Critical);
        break;
    case StyleIconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case StyleIconExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case StyleIconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if ((style & StyleButtonsMask) == StyleYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((style & StyleDefaultMask) == StyleDefaultSecond ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // A short text makes a narrow box whose title the window manager cuts off; keep the
    // text at least as wide as the title.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(box.fontMetrics().horizontalAdvance(title) + 60);
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    default:
        return AnswerOk;
    }
}

QString QtDialogs::InputBox(const QString &prompt, const QString &title, const QString &defaultText, int maxLength)
{
    QWidget *parent = m_parent ? m_parent() : nullptr;
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    if (auto *entry = box.findChild<QLineEdit *>())
        entry->setMaxLength(maxLength);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void QtDialogs::EndProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // Leave the event loop at once; the windows go with it, and no game event runs after this.
    QCoreApplication::exit(0);
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
}

} // namespace zv
