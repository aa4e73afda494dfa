#include "qtdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zv {

namespace {

// The width a window manager's title bar needs to show the whole title: the title drawn bold,
// as title bars draw it, plus the window icon and the minimize, maximize and close buttons,
// each about as wide as the bar is high. The bar's height is read off the owner's frame when
// it is mapped, else guessed from the font. Too wide is harmless; too narrow cuts the title.
int titleBarWidth(const QWidget *window, const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    int bar = metrics.height() + 8;
    if (const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (owner->isVisible())
            bar = std::max(bar, owner->geometry().top() - owner->frameGeometry().top());
    }
    const int width = metrics.horizontalAdvance(title) + 5 * bar + 16;
    // A title longer than the screen is wide is cut whatever we do; the box still fits.
    const QScreen *screen = window->screen();
    return screen ? std::min(width, screen->availableGeometry().width()) : width;
}

// Gives a dialog the width its title needs, keeping the height its layout wants at that width.
void widenForTitle(QWidget *box)
{
    QLayout *layout = box->layout();
    if (!layout)
        return;
    layout->activate();
    // Never narrower than the text and the buttons need, whatever the box has done so far.
    const int needed = std::max(titleBarWidth(box, box->windowTitle()), layout->totalMinimumSize().width());
    if (box->width() >= needed && box->minimumWidth() >= needed)
        return;
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(needed)
                                                   : layout->totalMinimumSize().height();
    box->setFixedSize(needed, std::max(height, box->height()));
}

// A message box sizes itself to its text, wrapping a long one, whenever it lays itself out; it
// allows its title only a small margin. This one widens itself for the whole title bar as it
// is shown, before it is mapped.
class TitledMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        m_sized = true;
        widenForTitle(this);
    }
    bool event(QEvent *event) override
    {
        // Widening posts a layout request that the message box would answer, once mapped, by
        // shrinking back to its own size, and this box by growing again. Each resize of a mapped
        // window restates the position Qt last read, and one read while the window manager was
        // still framing the box puts it in the screen's corner. So once sized, only the box's
        // own text and buttons may widen it.
        if (event->type() == QEvent::LayoutRequest && m_sized && isVisible()) {
            const bool handled = QDialog::event(event);
            widenForTitle(this);
            return handled;
        }
        return QMessageBox::event(event);
    }

private:
    bool m_sized = false;
};

// The input box keeps its prompt on one line up to a reading width, wraps a longer one, and is
// wide enough for its title. It takes its size before it is first shown, so that the window
// manager maps it at that size.
class TitledInputBox : public QInputDialog
{
public:
    TitledInputBox(QWidget *parent, const QString &title, const QString &prompt, const QString &text)
        : QInputDialog(parent)
    {
        setWindowTitle(title);
        setLabelText(prompt);
        setInputMode(QInputDialog::TextInput);
        setTextValue(text);
        if (auto *label = findChild<QLabel *>()) {
            constexpr int ReadingWidth = 500;
            if (label->fontMetrics().horizontalAdvance(prompt) > ReadingWidth) {
                label->setWordWrap(true);
                label->setMinimumWidth(ReadingWidth);
            }
        }
        // The size hint lays the box out; an explicit minimum outlasts its layout's.
        const QSize natural = sizeHint();
        const int width = std::max(natural.width(), titleBarWidth(this, title));
        setMinimumWidth(width);
        resize(width, natural.height());
    }
};

} // namespace

QtDialogs::QtDialogs(std::function<QWidget *()> parent) : m_parent(std::move(parent)) {}

int QtDialogs::msgBox(const QString &text, int style, const QString &title)
{
    QWidget *parent = m_parent ? m_parent() : nullptr;
    TitledMessageBox box(parent);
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

QString QtDialogs::inputBox(const QString &prompt, const QString &title, const QString &defaultText, int maxLength)
{
    QWidget *parent = m_parent ? m_parent() : nullptr;
    TitledInputBox box(parent, title, prompt, defaultText);
    if (auto *entry = box.findChild<QLineEdit *>())
        entry->setMaxLength(maxLength);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void QtDialogs::endProgram()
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
