// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "howtoplay.h"

#include "widgets/focusmark.h"
#include "widgets/titlebar.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <QVBoxLayout>

namespace zv {

namespace {

struct KeyLine
{
    const char *key;
    const char *does;
};

// Every way the game is played without a mouse, in the order a player meets them.
constexpr KeyLine Keys[] = {
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "Mouse"),
     QT_TRANSLATE_NOOP("zv::HowToPlay", "click the Ball or the Tube to pick it, then a cell to place it")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "Arrow keys"), QT_TRANSLATE_NOOP("zv::HowToPlay", "move over the cells")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "Space or Enter"),
     QT_TRANSLATE_NOOP("zv::HowToPlay", "place your piece in the cell you are on")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "1 to 9"),
     QT_TRANSLATE_NOOP("zv::HowToPlay", "place it in that cell, counted from the top left, row by row")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "B or T"), QT_TRANSLATE_NOOP("zv::HowToPlay", "pick the Ball or the Tube")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "Ctrl+N"), QT_TRANSLATE_NOOP("zv::HowToPlay", "New Game")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "Ctrl+R"), QT_TRANSLATE_NOOP("zv::HowToPlay", "the best record")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "Ctrl+I"), QT_TRANSLATE_NOOP("zv::HowToPlay", "who made the game")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "Ctrl+Z, Ctrl+H, Ctrl+T"),
     QT_TRANSLATE_NOOP("zv::HowToPlay", "take back, hint, statistics (Play menu)")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "Ctrl+X or Ctrl+Q"), QT_TRANSLATE_NOOP("zv::HowToPlay", "quit")},
    // F10 opens the first menu and the arrows the others.
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "F10, Alt+O, Alt+P, Alt+H"),
     QT_TRANSLATE_NOOP("zv::HowToPlay", "open the Options, Play and Help menus")},
    {QT_TRANSLATE_NOOP("zv::HowToPlay", "F1"), QT_TRANSLATE_NOOP("zv::HowToPlay", "this window")},
};

// The key table's texts, marked where they stand, looked up under the window's context.
QString tr(const char *text)
{
    return QCoreApplication::translate("zv::HowToPlay", text);
}

QString firstHeading()
{
    return QCoreApplication::translate("zv::HowToPlay", "The game");
}

QString firstParagraph()
{
    return QCoreApplication::translate("zv::HowToPlay", "Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a "
               "row, a column or a diagonal win; a full board with no line is a draw. A coin toss "
               "decides who opens.");
}

// Our own text, so our own markup; nothing from outside the program goes into it.
QString helpHtml()
{
    QString html;
    html += QStringLiteral("<h3>") + firstHeading().toHtmlEscaped() + QStringLiteral("</h3><p>")
          + firstParagraph().toHtmlEscaped()
          + QStringLiteral("</p><h3>") + QCoreApplication::translate("zv::HowToPlay", "Who plays").toHtmlEscaped() + QStringLiteral("</h3><p>")
          + QCoreApplication::translate("zv::HowToPlay", "The Play menu chooses the computer, an easy computer, an unbeatable computer or two "
               "players at one keyboard. The choice starts with the next New Game.")
                .toHtmlEscaped()
          + QStringLiteral("</p><h3>") + QCoreApplication::translate("zv::HowToPlay", "The record").toHtmlEscaped() + QStringLiteral("</h3><p>")
          + QCoreApplication::translate("zv::HowToPlay", "Beat the computer faster than the best time and your name is kept as the record. Only "
               "games against the computer count.")
                .toHtmlEscaped()
          + QStringLiteral("</p><h3>") + QCoreApplication::translate("zv::HowToPlay", "Keys").toHtmlEscaped() + QStringLiteral("</h3>");
    return html;
}

// The text as a document a reader walks: read-only, with a caret the arrow keys move line by
// line, which a reader follows and says; the caret is drawn, with the game's focus mark around
// the text, only while the keyboard is in use, so that a mouse player sees the page as before.
class HelpText : public QTextEdit
{
public:
    explicit HelpText(QWidget *parent) : QTextEdit(parent)
    {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFocusPolicy(Qt::StrongFocus);
        setUndoRedoEnabled(false);
        viewport()->setCursor(Qt::ArrowCursor);
        setCursorWidth(0);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const int caret = keyboardInUse() ? 1 : 0;
        if (cursorWidth() != caret)
            setCursorWidth(caret);
        QTextEdit::paintEvent(event);
        if (!hasFocus() || !keyboardInUse())
            return;
        QPainter painter(viewport());
        const QPalette &pal = palette();
        paintFocusMark(painter, viewport()->rect(), markColor(pal.color(QPalette::Text), pal.color(QPalette::Base), pal), 1);
    }
};

// The keys after the prose, two columns as a table would draw them, but each key and what it
// does one paragraph: a table would give a reader its cells run together with frame marks in
// between. The key stands at the left, its meaning at a tab stop past the widest key, and a
// meaning too long for the line wraps under itself.
void appendKeys(QTextDocument *document, const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF keyMetrics(bold);
    qreal widest = 0;
    for (const KeyLine &line : Keys)
        widest = std::max(widest, keyMetrics.horizontalAdvance(tr(line.key)));
    // The spacing on either side of each key's row, set close so that the whole text still fits
    // a screen of 640 by 512 (a small one at twice the scale) without a scroll.
    constexpr qreal Spacing = 1;
    // Two blanks between the widest key and its meaning, so that the two never run together.
    const qreal column = std::ceil(widest + 2 * keyMetrics.horizontalAdvance(QLatin1Char(' ')));
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // A table under the heading stood at its foot, without the heading's bottom margin.
    QTextBlockFormat heading = cursor.blockFormat();
    heading.setBottomMargin(0);
    cursor.setBlockFormat(heading);
    QTextBlockFormat row;
    row.setTopMargin(Spacing);
    row.setLeftMargin(column + Spacing);
    row.setTextIndent(-column);
    row.setTabPositions({QTextOption::Tab(column, QTextOption::LeftTab)});
    QTextCharFormat keyFormat;
    keyFormat.setFontWeight(QFont::Bold);
    QTextCharFormat doesFormat;
    doesFormat.setFontWeight(QFont::Normal);
    for (const KeyLine &line : Keys) {
        cursor.insertBlock(row, doesFormat);
        cursor.insertText(tr(line.key), keyFormat);
        cursor.insertText(QStringLiteral("\t") + tr(line.does), doesFormat);
    }
    // And the table's spacing under its last row, which a last paragraph's margin does not give.
    QTextFrameFormat page = document->rootFrame()->frameFormat();
    page.setBottomMargin(page.bottomMargin() + Spacing);
    document->rootFrame()->setFrameFormat(page);
}

} // namespace

HowToPlay::HowToPlay(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHowToPlay"));
    setWindowTitle(tr("How to Play"));
    setModal(false);
    // On a native Wayland desktop, the window's own title bar with only its close button.
    TitleBar::addTo(this);

    m_text = new HelpText(this);
    m_text->setObjectName(QStringLiteral("txtHowToPlay"));
    m_text->setHtml(helpHtml());
    appendKeys(m_text->document(), m_text->font());
    m_text->setAccessibleName(tr("How to Play"));
    // The reader says the window's name and description as it opens, then the line at the
    // caret, at the top: so the first paragraph is heard first.
    setAccessibleDescription(firstHeading() + QStringLiteral(". ") + firstParagraph());
    // Wide and tall enough to show it all at once, so nobody has to scroll; it fits a screen
    // of 640 by 512 (a small one at twice the scale).
    constexpr int TextWidth = 560;
    // Measured on a copy: the view lays its own document out for the width it has now.
    const std::unique_ptr<QTextDocument> measured(m_text->document()->clone());
    measured->setTextWidth(TextWidth);
    const int frame = 2 * m_text->frameWidth() + 4;
    m_text->setFixedSize(TextWidth + frame, qCeil(measured->size().height()) + frame);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *buttons = new QDialogButtonBox(this);
    m_close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setDefault(true);
    showFocusMark(m_close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // The reader starts on the text; Tab reaches the button.
    setTabOrder(m_text, m_close);
    m_text->setFocus();
    m_text->installEventFilter(this);
}

bool HowToPlay::eventFilter(QObject *watched, QEvent *event)
{
    // The text has no links to follow: Return on it closes the window, as on the button.
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString HowToPlay::plainText() const
{
    return m_text->toPlainText();
}

} // namespace zv
