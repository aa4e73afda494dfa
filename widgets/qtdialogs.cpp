// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtdialogs.h"

#include "widgets/dialogtype.h"
#include "widgets/focusmark.h"
#include "widgets/titlebar.h"
#include "widgets/windowhints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QHash>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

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

    // Takes, before the box is created, the size it gives itself as it is shown: the message
    // box's own rule, run early, with its buttons' row as wide as the title bar needs, so that
    // the rule gives that width again when the box is shown and nothing changes between the
    // box's creation and its first map.
    void takeShownSize()
    {
        QLayout *layout = this->layout();
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        auto *buttons = findChild<QDialogButtonBox *>();
        if (!layout || !label || !buttons)
            return;
        ensurePolished();
        const QMargins margins = layout->contentsMargins() + contentsMargins();
        buttons->setMinimumWidth(titleBarWidth(this, windowTitle()) - margins.left() - margins.right());
        const int screenWidth = screen() ? screen()->availableGeometry().width() : 1024;
        const int hardLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        const int softLimit = std::min(screenWidth / 2, 500);
        const auto leastWidth = [layout] {
            layout->activate();
            return layout->totalMinimumSize().width();
        };
        label->setWordWrap(false);
        int width = leastWidth();
        if (width > softLimit) {
            label->setWordWrap(true);
            width = std::min(std::max(softLimit, leastWidth()), hardLimit);
        }
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        width = std::max(width, std::min(title.horizontalAdvance(windowTitle()) + 50, hardLimit));
        layout->activate();
        setFixedSize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                        : layout->totalMinimumSize().height());
    }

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

// Whether hicolor, or a folder of unthemed icons, has a picture by a name the style looks the
// boxes' icons and buttons up by, or by a shorter name its dashes leave, which Qt tries next.
// Any depth counts, and so folders the theme does not list: a needless yes only costs the lookup.
// The answer holds until the folders change, as Qt reads a theme once for the session.
bool hicolorHoldsBoxPictures()
{
    QStringList folders = QIcon::fallbackSearchPaths();
    for (const QString &path : QIcon::themeSearchPaths())
        folders << path + QStringLiteral("/hicolor");
    static QStringList lastFolders;
    static bool lastAnswer = false;
    if (folders == lastFolders)
        return lastAnswer;

    static constexpr std::array names{u"dialog-error", u"dialog-question", u"dialog-warning", u"dialog-information",
                                      u"dialog-ok", u"process-stop", u"dialog-cancel"};
    QSet<QString> files;
    for (const char16_t *name : names) {
        for (QString stem = QString::fromUtf16(name);; stem.truncate(stem.lastIndexOf(u'-'))) {
            for (const char *extension : {".png", ".svg", ".xpm"})
                files.insert(stem + QLatin1StringView(extension));
            if (!stem.contains(u'-'))
                break;
        }
    }
    const auto holds = [&files](const QString &folder) {
        // No name filter: matching one would load the regular expression engine for this.
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            if (files.contains(it.nextFileInfo().fileName()))
                return true;
        }
        return false;
    };
    lastAnswer = std::any_of(folders.cbegin(), folders.cend(), holds);
    lastFolders = folders;
    return lastAnswer;
}

// A session without a desktop names hicolor for its icon theme: the base other themes inherit,
// which holds applications' icons and seldom a dialog's. Asked for the first box's icon and
// buttons, Qt reads the theme's whole index into the heap, which raises the game's peak, only
// to fall back to the style's own pictures. When hicolor has none of
// them, a box is built with the desktop's settings set aside, and the style gives those same
// pictures at once.
class StylePictures
{
public:
    StylePictures()
        : m_setAside(QGuiApplication::desktopSettingsAware() && QIcon::themeName() == QStringLiteral("hicolor")
                     && !hicolorHoldsBoxPictures())
    {
        // Qt documents the switch for before the application object, which takes the desktop's
        // palette and fonts once as it is made; flipped later, it leaves those as they are and
        // changes only what asks it anew each time, the style's icon lookup (QCommonStyle's
        // standardIcon), for the box built while it is off. It is back on once the box has its
        // icon and buttons, before the box is shown, and no event runs in between.
        if (m_setAside)
            QGuiApplication::setDesktopSettingsAware(false);
    }
    ~StylePictures()
    {
        if (m_setAside)
            QGuiApplication::setDesktopSettingsAware(true);
    }
    StylePictures(const StylePictures &) = delete;
    StylePictures &operator=(const StylePictures &) = delete;

private:
    const bool m_setAside;
};

// A box's buttons get the style's icons made afresh, and Qt's pixmap cache keeps the pictures
// of every new icon under that icon's own key, for as long as the cache has room: every box
// would leave its pictures behind for the rest of the evening. So the buttons of every box
// show the icons the first box's buttons were given, the same pictures, made once for as long
// as the style, the icon theme and the folders Qt looks for icons in stay the same.
void reuseButtonIcons(QDialogButtonBox *buttons)
{
    struct Shelf
    {
        const QStyle *style = nullptr;
        QStringList theme;
        bool desktopAware = true;
        QHash<int, QIcon> icons;
    };
    static Shelf *shelf = nullptr;
    if (!buttons)
        return;
    if (!shelf) {
        shelf = new Shelf;
        // The icons go with the application, before the pixmaps' own ends.
        qAddPostRoutine([] {
            delete shelf;
            shelf = nullptr;
        });
    }
    const QStyle *style = buttons->style();
    const QStringList theme = QStringList{QIcon::themeName(), QIcon::fallbackThemeName()} + QIcon::themeSearchPaths()
                              + QIcon::fallbackSearchPaths();
    const bool desktopAware = QGuiApplication::desktopSettingsAware();
    if (shelf->style != style || shelf->theme != theme || shelf->desktopAware != desktopAware) {
        shelf->icons.clear();
        shelf->style = style;
        shelf->theme = theme;
        shelf->desktopAware = desktopAware;
    }
    for (QAbstractButton *button : buttons->buttons()) {
        const int which = buttons->standardButton(button);
        if (which == QDialogButtonBox::NoButton || button->icon().isNull())
            continue;
        if (const auto kept = shelf->icons.constFind(which); kept != shelf->icons.cend())
            button->setIcon(*kept);
        else
            shelf->icons.insert(which, button->icon());
    }
}

QMessageBox::Icon boxIcon(int style)
{
    switch (style & StyleIconMask) {
    case StyleIconStop:
        return QMessageBox::Critical;
    case StyleIconQuestion:
        return QMessageBox::Question;
    case StyleIconExclamation:
        return QMessageBox::Warning;
    case StyleIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The input box keeps its prompt on one line up to a reading width, wraps a longer one, and is
// wide enough for its title. It takes its size before it is first shown, so that the window
// manager maps it at that size.
class TitledInputBox : public QInputDialog
{
public:
    TitledInputBox(QWidget *parent, const QString &title, const QString &prompt, const QString &text)
        : QInputDialog(parent)
    {
        TitleBar::addTo(this);
        // The box makes its buttons as it first lays itself out, below.
        const StylePictures pictures;
        setWindowTitle(title);
        setLabelText(prompt);
        setInputMode(QInputDialog::TextInput);
        setTextValue(text);
        if (auto *label = findChild<QLabel *>()) {
            label->setTextFormat(Qt::PlainText);
            constexpr int ReadingWidth = 500;
            if (label->fontMetrics().horizontalAdvance(prompt) > ReadingWidth) {
                label->setWordWrap(true);
                label->setMinimumWidth(ReadingWidth);
            }
        }
        // The size hint lays the box out, buttons and all; an explicit minimum outlasts its
        // layout's.
        const QSize natural = sizeHint();
        reuseButtonIcons(findChild<QDialogButtonBox *>());
        const int width = std::max(natural.width(), titleBarWidth(this, title));
        setMinimumWidth(width);
        resize(width, natural.height());
    }
};

// The place of a box's outer corner that puts the centre of its frame on the centre of the
// owner's frame, kept on the owner's screen where the box fits it.
QPoint placeOver(const QWidget *box, const QWidget *owner, QMargins frame)
{
    const QRect ownerFrame = owner->frameGeometry();
    const QSize outer = box->size().grownBy(frame);
    QPoint corner(static_cast<int>(std::lround(ownerFrame.x() + (ownerFrame.width() - outer.width()) / 2.0)),
                  static_cast<int>(std::lround(ownerFrame.y() + (ownerFrame.height() - outer.height()) / 2.0)));
    if (const QScreen *screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        if (outer.width() <= area.width())
            corner.setX(std::clamp(corner.x(), area.left(), area.right() + 1 - outer.width()));
        if (outer.height() <= area.height())
            corner.setY(std::clamp(corner.y(), area.top(), area.bottom() + 1 - outer.height()));
    }
    return corner;
}

// Creates a box, already at its size, centred over the owner with the frames of both: Qt's own
// placement centres the box's client area on the owner's, with a guessed frame. The box is
// created where it opens, since a window manager may take a move before the first map for one
// to a place of its own (weston's does). Until the window manager tells the box's frame (where
// it answers the question for it) the box is taken to get the owner's; a frame that differs
// moves the box, still unmapped.
void createOver(QWidget *box, const QWidget *owner)
{
    if (!owner || !owner->isVisible())
        return;
    const QRect ownerFrame = owner->frameGeometry();
    const QRect ownerClient = owner->geometry();
    const QMargins guess(ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
                         ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    // Before the box is created, a move places its frame's corner.
    box->move(placeOver(box, owner, guess));
    box->winId();
    keepPlaceAsked(box);
    FrameExtentsRequest request(box);
    if (const std::optional<QMargins> frame = request.answer(); frame && *frame != guess)
        box->setGeometry(QRect(placeOver(box, owner, *frame) + QPoint(frame->left(), frame->top()), box->size()));
}

} // namespace

QtDialogs::QtDialogs(std::function<QWidget *()> parent) : m_parent(std::move(parent)) {}

int QtDialogs::msgBox(const QString &text, int style, const QString &title)
{
    // The program is ending: no box opens, as no event of the program runs any more.
    if (m_ending)
        return AnswerOk;
    QWidget *parent = m_parent ? m_parent() : nullptr;
    TitledMessageBox box(parent);
    TitleBar::addTo(&box);
    box.setWindowTitle(title);
    // A box's text may carry a path or a system message: plain text, never markup that could
    // draw in the box or have it load a picture from a file named in it.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    {
        const StylePictures pictures;
        box.setIcon(boxIcon(style));
        if ((style & StyleButtonsMask) == StyleYesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton((style & StyleDefaultMask) == StyleDefaultSecond ? QMessageBox::No : QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        reuseButtonIcons(box.findChild<QDialogButtonBox *>());
    }
    showFocusMarks(&box);
    box.takeShownSize();
    createOver(&box, parent);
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
    if (m_ending)
        return QString();
    QWidget *parent = m_parent ? m_parent() : nullptr;
    TitledInputBox box(parent, title, prompt, defaultText);
    if (auto *entry = box.findChild<QLineEdit *>())
        entry->setMaxLength(maxLength);
    showFocusMarks(&box);
    createOver(&box, parent);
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
