// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "board/keyboardcursor.h"
#include "widgets/picturebox.h"
#include "board/readertexts.h"
#include "flow/ui/boardcell.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

namespace zv {

namespace {

constexpr char BoardProperty[] = "accessibleBoard";
constexpr char HiddenProperty[] = "accessibleHidden";

bool hiddenFromTree(const QObject *object)
{
    return object->property(HiddenProperty).toBool();
}

// A press from the reader arrives inside a bus call; the click it stands for may open a modal
// box, so it runs from the event loop once the call has returned.
void pressLater(PictureBox *picture)
{
    QMetaObject::invokeMethod(picture, &PictureBox::press, Qt::QueuedConnection);
}

// A picture: a button while it can be pressed, else a graphic with its name.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(PictureBox *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    PictureBox *picture() const { return static_cast<PictureBox *>(widget()); }

    QAccessible::Role role() const override
    {
        return picture()->pressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        if (picture()->pressable() && picture()->isVisible() && picture()->isEnabled())
            return {pressAction()};
        return {};
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && picture()->pressable())
            pressLater(picture());
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A cell: "Row 1, column 2", described as "empty" or "taken by Ball", its value what it holds;
// focused and selected where the keyboard cursor stands.
class CellAccessible : public PictureAccessible
{
public:
    explicit CellAccessible(BoardCell *cell) : PictureAccessible(cell) {}

    BoardCell *cell() const { return static_cast<BoardCell *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return cellName(cell()->number());
        case QAccessible::Description:
            return cell()->isEnabled() ? cell()->contentName() : reader::cellContent(cell()->content());
        case QAccessible::Value:
            return cell()->contentName();
        default:
            return PictureAccessible::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = PictureAccessible::state();
        // A taken cell takes no click, which its description says; read as unavailable it would
        // be called "grayed" on every visit, as if the board were out of use.
        s.disabled = false;
        s.focusable = true;
        s.focused = cell()->hasCursorFocus();
        s.selectable = true;
        s.selected = cell()->cursorHere();
        return s;
    }

    QStringList actionNames() const override
    {
        // A taken cell is disabled and takes no click; it keeps its action, which then does
        // nothing, so that the reader's list of actions stays the same over a game.
        return {pressAction()};
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QString::number(cell()->number())};
        return {};
    }
};

// The board frame: its caption names it, its drawn lines and hidden stand-ins are left out,
// and while it has the focus the cursor's cell is its focused child.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(QWidget *frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> children;
        for (QObject *child : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && !w->isWindow() && !hiddenFromTree(w))
                children.append(w);
        }
        return children;
    }

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget *>(child->object())));
    }

    QAccessibleInterface *focusChild() const override
    {
        for (QWidget *w : shownChildren()) {
            if (auto *c = qobject_cast<BoardCell *>(w); c && c->hasCursorFocus())
                return QAccessible::queryAccessibleInterface(c);
        }
        return QAccessibleWidget::focusChild();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto *box = qobject_cast<const QGroupBox *>(widget()))
                return box->title();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (!object)
        return nullptr;
    if (auto *cell = qobject_cast<BoardCell *>(object))
        return new CellAccessible(cell);
    if (auto *picture = qobject_cast<PictureBox *>(object))
        return new PictureAccessible(picture);
    if (object->isWidgetType() && object->property(BoardProperty).toBool())
        return new BoardAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&factory);
}

void markAccessibleBoard(QWidget *frame)
{
    frame->setProperty(BoardProperty, true);
    // A caption set while the frame was built may have made a plain interface already; drop it
    // so that the next query makes the board's.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(frame);
    if (made && !dynamic_cast<BoardAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void hideFromAccessibility(QWidget *control)
{
    control->setProperty(HiddenProperty, true);
}

void setUntoldText(QLineEdit *edit, const QString &text)
{
    // The handler stands in for the bridge while the text is set: the events of this one change
    // (the text replaced, the caret at its end) go nowhere.
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler([](QAccessibleEvent *) {});
    edit->setText(text);
    QAccessible::installUpdateHandler(before);
}

} // namespace zv
