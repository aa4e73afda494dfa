// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "widgets/announcer.h"
#include "widgets/focusmark.h"
#include "widgets/linelayer.h"
#include "widgets/picture.h"
#include "widgets/picturebox.h"
#include "widgets/threed.h"
#include "widgets/twips.h"
#include "widgets/titlebar.h"
#include "widgets/windowhints.h"
#include "flow/ui/accessibility.h"
#include "flow/ui/boardcell.h"
#include "flow/ui/howtoplay.h"
#include "flow/ui/keyboardplay.h"
#include "flow/ui/sessionend.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <utility>

namespace zv {

namespace {

std::unique_ptr<Picture> loadPicture(const char *name)
{
    return std::make_unique<Picture>(QLatin1String(name));
}

// A grid line or a red marker: end points in twips on the board frame, width in pixels.
template<typename Name>
struct LinePlace
{
    Name name;
    int x1;
    int y1;
    int x2;
    int y2;
    int width;
};

// The layout table, compiled in: one constant per control, the lines in drawing order.
namespace layout {
#define ZV_CONTROL(name, parent, left, top, width, height) constexpr TwipsPlace name{left, top, width, height};
#define ZV_GRID_LINE(name, x1, y1, x2, y2, width)
#define ZV_MARKER(name, x1, y1, x2, y2, width)
#include "flow/ui/form1layout.inc"
#undef ZV_CONTROL
#undef ZV_GRID_LINE
#undef ZV_MARKER

#define ZV_CONTROL(name, parent, left, top, width, height)
#define ZV_GRID_LINE(name, x1, y1, x2, y2, width) LinePlace<const char *>{#name, x1, y1, x2, y2, width},
#define ZV_MARKER(name, x1, y1, x2, y2, width)
constexpr LinePlace<const char *> GridLines[] = {
#include "flow/ui/form1layout.inc"
};
#undef ZV_GRID_LINE
#undef ZV_MARKER

#define ZV_GRID_LINE(name, x1, y1, x2, y2, width)
#define ZV_MARKER(name, x1, y1, x2, y2, width) LinePlace<Line>{Line::name, x1, y1, x2, y2, width},
constexpr LinePlace<Line> Markers[] = {
#include "flow/ui/form1layout.inc"
};
#undef ZV_CONTROL
#undef ZV_GRID_LINE
#undef ZV_MARKER

// Cells 1 to 9.
constexpr std::array<TwipsPlace, CellCount> Cells{Image3, Image4, Image5, Image6, Image7,
                                                  Image8, Image9, Image10, Image11};
static_assert(std::size(Markers) == LineCount, "one red marker per line");
} // namespace layout

PictureBox *picture(const char *name, QWidget *parent, QRect place, const Picture *content)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setPicture(content);
    return box;
}

} // namespace

Form1::Form1(Game &game, QWidget *parent)
    : QMainWindow(parent), m_game(game), m_twips(QGuiApplication::primaryScreen())
{
    setObjectName(QStringLiteral("Form1"));
    installFontSubstitutes();

    m_ballPicture = loadPicture("ball");
    m_tubePicture = loadPicture("tube");
    m_logoPicture = loadPicture("logo");
    m_usersPicture = loadPicture("users");
    m_computerPicture = loadPicture("computer");

    setWindowTitle(QStringLiteral(" Velmora Zorvane '97"));
    setWindowIcon(iconOf(Picture(QStringLiteral("torch"))));
    // Fixed single border: a minimize button and the system menu, no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    TitleBar::addTo(this);
    buildMenu();
    // The window exists from here on, with the decorations it is mapped with, so the window
    // manager works out its frame while the controls are built. It is created where it opens,
    // centred by its own size: weston's X window manager places a window where it was created
    // and takes any move before the first map for one to its own corner.
    resize(m_twips.x(layout::client.width),
           m_twips.y(layout::client.height) + menuBar()->heightForWidth(m_twips.x(layout::client.width)));
    centreOnScreen(QMargins());
    winId();
    restrictWindowFunctions(this, WindowFunctions::MoveMinimizeClose);
    m_frameRequest = std::make_unique<FrameExtentsRequest>(this);

    buildControls();

    // The referee's pass counts as under way, so that nothing runs inside its boxes; it keeps its
    // own guard against a second pass. It beats every quarter second, the game clock's tick, and
    // the hint's moment is counted in the same beats.
    Timer1 = m_game.clock().timer(250, [this] {
        const Announcer::Batch told(m_announcer);
        m_commands.runAlways([this] {
            m_game.referee().tick();
            m_game.flow().hintBeat();
        });
    });

    m_game.board().setObserver(this);
    connectEvents();
    setUpKeyboardAndReader();
    m_commands.whenIdle = [this] {
        updateAssistEntries();
        if (std::exchange(m_closeHeld, false))
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    };
    askBeforeTheSessionEnds(m_game, this, m_commands);
    renderAll();
}

void Form1::Load()
{
    // The frame is known only once the window exists, so the first showing centres it again
    // before it is mapped.
    centreOnScreen(QMargins());
    emit tipsWanted();
    m_game.Load();
    renderAll();
    Timer1->start();
}

Form1::~Form1()
{
    m_game.board().setObserver(nullptr);
    // It watches every key and focus change of the program: it goes before the controls do.
    delete m_keyboard;
    m_keyboard = nullptr;
    // The picture boxes point at the pictures this window holds as members, which go before
    // QWidget's destructor would delete the boxes: the controls go first, while they are there.
    delete takeCentralWidget();
}

void Form1::buildMenu()
{
    mnuOptions = menuBar()->addMenu(tr("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));

    auto entry = [this](const char *name, const QString &caption, const QKeySequence &shortcut) {
        QAction *action = mnuOptions->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        // The shortcuts belong to the whole window, whichever control has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    mnuNew = entry("mnuNew", tr("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuRecords = entry("mnuRecords", tr("&Records"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuInformation = entry("mnuInformation", tr("&Information"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuSep1 = mnuOptions->addSeparator();
    mnuSep1->setObjectName(QStringLiteral("mnuSep1"));
    mnuExit = entry("mnuExit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));
    buildPlayAndHelpMenus();
}

void Form1::buildPlayAndHelpMenus()
{
    mnuPlay = menuBar()->addMenu(tr("&Play"));
    mnuPlay->setObjectName(QStringLiteral("mnuPlay"));
    auto *modes = new QActionGroup(this);
    modes->setExclusive(true);
    const std::array<const char *, 4> names{"mnuComputer", "mnuEasy", "mnuUnbeatable", "mnuTwoPlayers"};
    for (std::size_t i = 0; i < m_playEntries.size(); ++i) {
        const auto mode = static_cast<PlayMode>(i);
        QAction *action = mnuPlay->addAction(playtext::modeEntry(mode));
        action->setObjectName(QLatin1String(names.at(i)));
        action->setCheckable(true);
        action->setChecked(mode == m_game.flow().chosenPlayMode());
        modes->addAction(action);
        m_playEntries.at(i) = action;
    }
    buildAssistEntries();

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHowToPlay = mnuHelp->addAction(tr("&How to Play"));
    mnuHowToPlay->setObjectName(QStringLiteral("mnuHowToPlay"));
    mnuHowToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHowToPlay->setShortcutContext(Qt::WindowShortcut);

    m_quitKey = new QAction(this);
    m_quitKey->setObjectName(QStringLiteral("quitKey"));
    m_quitKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quitKey->setShortcutContext(Qt::WindowShortcut);
    addAction(m_quitKey);
}

void Form1::showHowToPlay()
{
    if (!m_howToPlay)
        m_howToPlay = new HowToPlay(this);
    m_howToPlay->show();
    m_howToPlay->raise();
    m_howToPlay->activateWindow();
}

void Form1::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(m_twips.x(layout::client.width), m_twips.y(layout::client.height));
    setCentralWidget(client);

    SSFrame1 = new SSFrame(QStringLiteral("Zorvane '97"), client);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setGeometry(m_twips.rect(layout::SSFrame1));
    SSFrame1->setFont(sansSerif(CaptionPoints));
    SSFrame1->setMouseTracking(true);
    buildBoard(SSFrame1);

    auto panel = [this, client](SSPanel *&member, const char *name, const QString &caption, QRect place) {
        member = new SSPanel(caption, client);
        member->setObjectName(QLatin1String(name));
        member->setGeometry(place);
        member->setFont(sansSerif(CaptionPoints));
    };
    panel(SSPanel5, "SSPanel5", tr("Status Messages:"), m_twips.rect(layout::SSPanel5));

    txtMessage = new QLineEdit(client);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(m_twips.rect(layout::txtMessage));
    markWindowed(txtMessage);
    setTag(txtMessage, QStringLiteral("Message"));
    txtMessage->installEventFilter(this);

    Image12 = picture("Image12", client, m_twips.rect(layout::Image12), m_logoPicture.get());

    panel(SSPanel2, "SSPanel2", Game::makerNotice(), m_twips.rect(layout::SSPanel2));
    panel(SSPanel4, "SSPanel4", Game::contactAddress(), m_twips.rect(layout::SSPanel4));

    auto button = [this, client](SSCommand *&member, const char *name, const QString &caption, QRect place,
                                 const QString &tag) {
        member = new SSCommand(caption, client);
        member->setObjectName(QLatin1String(name));
        member->setGeometry(place);
        member->setFont(sansSerif(ButtonPoints));
        member->setFocusPolicy(Qt::TabFocus);
        setTag(member, tag);
    };
    button(SSCommand1, "SSCommand1", tr("New Game"), m_twips.rect(layout::SSCommand1),
           QStringLiteral("New"));
    button(SSCommand2, "SSCommand2", tr("Quit"), m_twips.rect(layout::SSCommand2),
           QStringLiteral("Quit"));

    panel(SSPanel3, "SSPanel3", tr("Games Won"), m_twips.rect(layout::SSPanel3));

    Image13 = picture("Image13", client, m_twips.rect(layout::Image13), m_usersPicture.get());
    Image14 = picture("Image14", client, m_twips.rect(layout::Image14), m_computerPicture.get());

    QFont scoreFont(QStringLiteral("Arial"), ScorePoints, QFont::Bold);
    auto score = [&](QLabel *&member, const char *name, QRect place) {
        member = new QLabel(QStringLiteral("0"), client);
        member->setObjectName(QLatin1String(name));
        member->setGeometry(place);
        member->setFont(scoreFont);
        member->setAlignment(Qt::AlignCenter);
    };
    score(lblUser, "lblUser", m_twips.rect(layout::lblUser));
    score(lblPC, "lblPC", m_twips.rect(layout::lblPC));

    adjustSize();
    setFixedSize(sizeHint());
}

void Form1::buildBoard(QWidget *frame)
{
    for (int n = 1; n <= CellCount; ++n) {
        auto *cell = new BoardCell(n, frame);
        cell->setObjectName(QStringLiteral("Image%1").arg(n + 2));
        cell->setGeometry(m_twips.rect(layout::Cells.at(static_cast<std::size_t>(n - 1))));
        m_cells.at(static_cast<std::size_t>(n - 1)) = cell;
    }

    SSPanel1 = new SSPanel(tr("My Pieces"), frame);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(m_twips.rect(layout::SSPanel1));
    SSPanel1->setFont(sansSerif(CaptionPoints));
    setTag(SSPanel1, QStringLiteral("Pieces"));

    Image1 = picture("Image1", frame, m_twips.rect(layout::Image1), m_ballPicture.get());
    setTag(Image1, QStringLiteral("Ball"));
    Image1->hide();

    Image2 = picture("Image2", frame, m_twips.rect(layout::Image2), m_tubePicture.get());
    setTag(Image2, QStringLiteral("Tube"));
    Image2->hide();

    // Blank stands for the empty cell: it holds no picture and is never shown.
    Blank = picture("Blank", frame, m_twips.rect(layout::Blank), nullptr);
    Blank->hide();

    m_lines = new LineLayer(m_twips, frame);
    m_lines->setObjectName(QStringLiteral("lines"));
    m_lines->setGeometry(frame->rect());
    const QColor teal(0, 128, 128);
    for (const auto &line : layout::GridLines)
        m_lines->addLine({QLatin1String(line.name), {line.x1, line.y1}, {line.x2, line.y2}, teal, line.width, true});
    const QColor red(255, 0, 0);
    for (const auto &marker : layout::Markers)
        m_markerLines.at(static_cast<std::size_t>(marker.name))
            = m_lines->addLine({QString(QLatin1Char(lineLetter(marker.name))), {marker.x1, marker.y1},
                                {marker.x2, marker.y2}, red, marker.width, false});
    m_lines->raise();
}

template<typename Sender, typename Signal, typename Command>
void Form1::command(Sender *sender, Signal signal, Command run)
{
    // Clicks are kept from the window by a box's modality, but a reader's Press, a session's
    // request or a key of a box that is not modal are not: they go through the gate too.
    // What one command tells the reader is told as one message.
    connect(sender, signal, this, [this, run] {
        const Announcer::Batch told(m_announcer);
        m_commands.run(run);
    });
}

void Form1::connectEvents()
{
    command(mnuNew, &QAction::triggered, [this] { m_game.flow().newGame(); });
    command(SSCommand1, &QPushButton::clicked, [this] { m_game.flow().newGame(); });
    command(mnuRecords, &QAction::triggered, [this] { m_game.records(); });
    command(mnuInformation, &QAction::triggered, [this] { m_game.information(); });
    // Every way of closing reaches closeEvent, which holds a close that comes at a bad moment.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(SSCommand2, &QPushButton::clicked, this, &QWidget::close);
    connect(m_quitKey, &QAction::triggered, mnuExit, &QAction::trigger);
    for (std::size_t i = 0; i < m_playEntries.size(); ++i) {
        const auto mode = static_cast<PlayMode>(i);
        command(m_playEntries.at(i), &QAction::triggered, [this, mode] { m_game.flow().choosePlayMode(mode); });
    }
    command(mnuHowToPlay, &QAction::triggered, [this] { showHowToPlay(); });
    connectAssistEntries();

    command(Image1, &PictureBox::clicked, [this] { m_game.flow().choosePiece(Piece::Ball); });
    command(Image2, &PictureBox::clicked, [this] { m_game.flow().choosePiece(Piece::Tube); });
    for (int n = 1; n <= CellCount; ++n) {
        PictureBox *cell = m_cells.at(static_cast<std::size_t>(n - 1));
        command(cell, &PictureBox::clicked, [this, n] { m_game.flow().cellClick(n); });
        connect(cell, &PictureBox::pointerMoved, this, [this, n] {
            m_highlight.cellMoved(n);
            renderHighlight();
        });
    }
    connect(Image1, &PictureBox::pointerMoved, this, [this] {
        m_highlight.pieceMoved(HoverHighlight::BallImage);
        renderHighlight();
    });
    connect(Image2, &PictureBox::pointerMoved, this, [this] {
        m_highlight.pieceMoved(HoverHighlight::TubeImage);
        renderHighlight();
    });
    SSFrame1->installEventFilter(this);
}

const Picture *Form1::pictureOf(CellContent content) const
{
    switch (content) {
    case CellContent::Ball:
        return m_ballPicture.get();
    case CellContent::Tube:
        return m_tubePicture.get();
    case CellContent::Blank:
        break;
    }
    return Blank->picture();
}

void Form1::boardChanged(BoardChange change, int index)
{
    const Board &board = m_game.board();
    beforeBoardChange(change);
    if (m_takingBack && change == BoardChange::Cell)
        tellTakenBack(index);
    switch (change) {
    case BoardChange::Cell: {
        PictureBox *cell = m_cells.at(static_cast<std::size_t>(index - 1));
        cell->setPicture(pictureOf(board.cell(index)));
        cell->setEnabled(board.cellEnabled(index));
        break;
    }
    case BoardChange::Marker: {
        const Line line = lineAt(index);
        m_lines->setLineVisible(m_markerLines.at(static_cast<std::size_t>(line)), board.markerVisible(line));
        break;
    }
    case BoardChange::Chooser:
        Image1->setVisible(board.chooserVisible());
        Image2->setVisible(board.chooserVisible());
        break;
    case BoardChange::Timer:
        if (!board.timerRunning())
            Timer1->stop();
        else if (!Timer1->isActive())
            Timer1->start();
        break;
    case BoardChange::Status:
        setUntoldText(txtMessage, board.statusText());
        break;
    case BoardChange::Scores:
        lblUser->setText(board.userCaption());
        lblPC->setText(board.pcCaption());
        break;
    }
    renderForReader(change, index);
    updateAssistEntries();
}

void Form1::renderAll()
{
    for (int n = 1; n <= CellCount; ++n)
        boardChanged(BoardChange::Cell, n);
    for (int i = 0; i < LineCount; ++i)
        boardChanged(BoardChange::Marker, i);
    boardChanged(BoardChange::Chooser, 0);
    boardChanged(BoardChange::Status, 0);
    boardChanged(BoardChange::Scores, 0);
    renderHighlight();
}

void Form1::renderHighlight()
{
    Image1->setBordered(m_highlight.pieceBordered(HoverHighlight::BallImage));
    Image2->setBordered(m_highlight.pieceBordered(HoverHighlight::TubeImage));
    for (int n = 1; n <= CellCount; ++n)
        m_cells.at(static_cast<std::size_t>(n - 1))->setBordered(m_highlight.cellBordered(n));
}

QList<QWidget *> Form1::controls() const
{
    QList<QWidget *> controls{SSFrame1, SSPanel5, txtMessage, Image12, SSPanel2, SSPanel4, SSCommand1,
                              SSCommand2, SSPanel3, Image13, Image14, lblUser, lblPC};
    for (PictureBox *cell : m_cells)
        controls.append(cell);
    controls << SSPanel1 << Image1 << Image2 << Blank;
    return controls;
}

void Form1::centreOnScreen(QMargins frame)
{
    const QScreen *screen = openingScreen();
    if (!screen)
        return;
    // In twips, by the outer size (border, caption and menu bar), and not clamped: a screen
    // smaller than the window puts its top left corner off the screen.
    const QRect area = screen->geometry();
    const QSize outer = size().grownBy(frame);
    const double tx = m_twips.perPixelX();
    const double ty = m_twips.perPixelY();
    const double left = area.width() * tx / 2.0 - outer.width() * tx / 2.0;
    const double top = area.height() * ty / 2.0 - outer.height() * ty / 2.0;
    const QPoint outerPlace(area.x() + m_twips.x(left), area.y() + m_twips.y(top));
    if (testAttribute(Qt::WA_WState_Created))
        setGeometry(QRect(outerPlace + QPoint(frame.left(), frame.top()), size()));
    else
        move(outerPlace);
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The show event comes before the window is mapped: this is the last moment to place it
    // where it stays.
    if (QWindow *window = windowHandle(); window && m_frameRequest) {
        refuseMaximize(this);
        // Centred by the outer size where the window manager has told the frame; elsewhere the
        // window stays where it was created, centred by its own size, and asks the window
        // manager to centre the frame it puts around it, since a move once it is seen would be
        // a jump.
        const std::optional<QMargins> frame = m_frameRequest->answer();
        m_frameRequest.reset();
        if (frame)
            centreOnScreen(*frame);
        else
            centreFrameOnMap(this);
    }
    if (!m_facesLoaded) {
        m_facesLoaded = true;
        QMetaObject::invokeMethod(this, &Form1::loadFacesWhileMapped, Qt::QueuedConnection);
    }
}

void Form1::loadFacesWhileMapped()
{
    // The window manager maps the window and the server exposes it meanwhile: the faces of the
    // first paint's texts are loaded in that wait rather than in the paint. The map request
    // goes out first.
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
        xcb_flush(x11->connection());
    for (const QWidget *control : findChildren<QWidget *>()) {
        const auto *panel = qobject_cast<const SSPanel *>(control);
        QFontMetrics(panel ? panel->captionFont() : control->font()).height();
    }
}

void Form1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tellHowToPlayOnce();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A close that comes while a box or a wait is open is asked once it has ended: the player
    // finishes what the box asks (the win's name among them) and is then asked to quit.
    if (m_commands.underWay()) {
        m_closeHeld = true;
        event->ignore();
        return;
    }
    bool ends = false;
    m_commands.runAlways([this, &ends] { ends = m_game.queryUnload(); });
    if (!ends) {
        event->ignore();
        return;
    }
    Timer1->stop();
    event->accept();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menuBar() && event->type() == QEvent::Shortcut)
        return menuLetterPressed(event);
    if (watched == SSFrame1 && event->type() == QEvent::MouseMove) {
        m_highlight.frameMoved();
        renderHighlight();
        return false;
    }
    if (watched == txtMessage && event->type() == QEvent::Paint && txtMessage->hasFocus() && keyboardInUse()) {
        // The style's focus frame of the status box is faint; the focus mark goes over it, as
        // on the buttons.
        static_cast<QObject *>(txtMessage)->event(event);
        QPainter painter(txtMessage);
        const QPalette &pal = txtMessage->palette();
        const QColor mark = markColor(pal.color(QPalette::Text), pal.color(QPalette::Base), pal);
        paintFocusMark(painter, txtMessage->rect(), mark, 2);
        return true;
    }
    if (watched == txtMessage && event->type() == QEvent::FocusIn) {
        // Tabbing into a line edit selects its text; the status box is read, not edited, and a
        // selection makes a screen reader say its text again as "selected", then "unselected"
        // at the next status. It takes the focus as if clicked.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            static_cast<QObject *>(txtMessage)->event(&plain);
            return true;
        }
        return false;
    }
    if (watched == txtMessage && event->type() == QEvent::ShortcutOverride) {
        // A focused line edit claims Ctrl+X and friends for itself; the menu's shortcuts win here.
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : {mnuNew, mnuRecords, mnuInformation, mnuExit, m_quitKey, mnuHowToPlay, mnuTakeBack,
                                      mnuHint, mnuStatistics}) {
            if (action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zv
