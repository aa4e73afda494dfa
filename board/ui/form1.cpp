/*
 * Builds the game's main window and joins it to the Game object in both directions. Clicks, menu
 * entries and timer ticks call into the game, and the board answers through boardChanged, which
 * copies its state into the widgets. Hover borders take a separate path, from pointer moves
 * through m_highlight to renderHighlight. The constructor builds the controls and then registers
 * as the board's observer; Form_Load later loads the game and starts the timer. The event filter
 * handles moves over the frame, menu shortcuts typed in the status box, and the window's first
 * appearance on screen.
 */
#include "form1.h"

#include "board/ui/linelayer.h"
#include "board/ui/picturebox.h"
#include "board/ui/threed.h"
#include "board/ui/twips.h"
#include "board/ui/windowhints.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace zv {

namespace {

// A name with no resource behind it still returns a renderer, one whose isValid() is false, and
// not a null pointer.
std::unique_ptr<QSvgRenderer> loadPicture(const char *name)
{
    return std::make_unique<QSvgRenderer>(QStringLiteral(":/pictures/") + QLatin1String(name));
}

// Holds only the top left corner, in twips from the frame's own corner, because the cells share
// one size.
struct CellPlace
{
    int left;
    int top;
};

// Cells 1 to 9 inside the board frame; the row gaps are 1080 and 1200 twips, not equal.
constexpr std::array<CellPlace, CellCount> CellPlaces{{
    {1080, 360}, {2640, 360}, {4200, 360},
    {1080, 1440}, {2640, 1440}, {4200, 1440},
    {1080, 2640}, {2640, 2640}, {4200, 2640},
}};
// In twips, 15 to a pixel at 96 dpi, so a cell is 57 by 49 pixels there. The first column ends at
// 1080 + 855 = 1935 and the next starts at 2640; the grid line at 2280 runs through that gap.
constexpr int CellWidth = 855;
constexpr int CellHeight = 735;

// The area below the menu bar, in twips: 621 by 351 pixels at 96 dpi.
constexpr int ClientWidth = 9315;
constexpr int ClientHeight = 5265;

// Places a box given in pixels. The parent owns the box, but the box is handed a bare pointer to
// its content, so the renderer has to stay alive as long as the box may paint it.
PictureBox *picture(const char *name, QWidget *parent, QRect place, QSvgRenderer *content)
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

    // Loaded before buildControls, which hands the bare pointers of these renderers to the picture
    // boxes.
    m_ballPicture = loadPicture("ball.svg");
    m_tubePicture = loadPicture("tube.svg");
    m_logoPicture = loadPicture("logo.svg");
    m_usersPicture = loadPicture("users.svg");
    m_computerPicture = loadPicture("computer.svg");

    setWindowTitle(QStringLiteral(" Velmora Zorvane '97"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/torch.svg")));
    // Fixed single border: a minimize button and the system menu, no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The menu comes first because buildControls ends by fixing the window's size from a size hint
    // that has to include the menu bar.
    buildMenu();
    buildControls();

    // Created stopped, with four ticks a second once it runs. Form_Load starts it, and later
    // boardChanged stops or restarts it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);

    // Registered only now because boardChanged uses the controls without checking them for null.
    // The renderAll below then shows whatever the board held before anyone was observing it.
    m_game.board().setObserver(this);
    connectEvents();
    renderAll();
}

// Runs the start-up steps that need a finished window. The full redraw after Load brings the
// widgets in line with the loaded state, and since renderAll leaves the timer alone, it is started
// here.
void Form1::Form_Load()
{
    centreOnScreen();
    emit tipsWanted();
    m_game.Load();
    renderAll();
    Timer1->start();
}

// The form holds the game by reference, so the game must outlive it, and the board must stop
// calling a form that is gone. The renderers are destroyed before the child widgets are, so a
// picture box must not use its picture while being destroyed.
Form1::~Form1()
{
    m_game.board().setObserver(nullptr);
}

void Form1::buildMenu()
{
    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));

    // Makes one entry and returns its action for the caller to keep; the menu owns it.
    auto entry = [this](const char *name, const QString &caption, const QKeySequence &shortcut) {
        QAction *action = mnuOptions->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        // The shortcuts belong to the whole window, whichever control has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    mnuNew = entry("mnuNew", QStringLiteral("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuRecords = entry("mnuRecords", QStringLiteral("&Records"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuInformation = entry("mnuInformation", QStringLiteral("&Information"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuSep1 = mnuOptions->addSeparator();
    mnuSep1->setObjectName(QStringLiteral("mnuSep1"));
    // Ctrl+X is also a line edit's Cut, a clash that eventFilter settles in favour of this entry.
    mnuExit = entry("mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));
}

// Lays out everything at fixed positions, converted from twips to pixels by m_twips. Siblings made
// later lie above earlier ones, so the order of creation matters wherever controls overlap.
void Form1::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(m_twips.x(ClientWidth), m_twips.y(ClientHeight));
    setCentralWidget(client);

    SSFrame1 = new SSFrame(QStringLiteral("Zorvane '97"), client);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setGeometry(m_twips.rect(120, 0, 6855, 3975));
    SSFrame1->setFont(sansSerif(8.25));
    // Without tracking, move events would arrive only while a button is held, and eventFilter
    // could not tell m_highlight that the pointer is over the bare frame.
    SSFrame1->setMouseTracking(true);
    buildBoard(SSFrame1);

    // Takes the member pointer by reference, so one call both makes the panel and fills in the
    // field. The place is already in pixels.
    auto panel = [this, client](SSPanel *&member, const char *name, const QString &caption, QRect place) {
        member = new SSPanel(caption, client);
        member->setObjectName(QLatin1String(name));
        member->setGeometry(place);
        member->setFont(sansSerif(8.25));
    };
    panel(SSPanel5, "SSPanel5", QStringLiteral("Status Messages:"), m_twips.rect(120, 4200, 1335, 255));

    txtMessage = new QLineEdit(client);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(m_twips.rect(120, 4560, 6855, 495));
    markWindowed(txtMessage);
    setTag(txtMessage, QStringLiteral("Message"));
    txtMessage->installEventFilter(this);

    Image12 = picture("Image12", client, m_twips.rect(7200, 0, 1815, 1695), m_logoPicture.get());

    panel(SSPanel2, "SSPanel2", Game::makerNotice(), m_twips.rect(7080, 1800, 2055, 255));
    panel(SSPanel4, "SSPanel4", Game::contactAddress(), m_twips.rect(7200, 2040, 1935, 255));

    auto button = [this, client](SSCommand *&member, const char *name, const QString &caption, QRect place,
                                 const QString &tag) {
        member = new SSCommand(caption, client);
        member->setObjectName(QLatin1String(name));
        member->setGeometry(place);
        member->setFont(sansSerif(8.24));
        // Reached by Tab but not by clicking, so a mouse click on the button leaves the focus
        // where it was.
        member->setFocusPolicy(Qt::TabFocus);
        setTag(member, tag);
    };
    button(SSCommand1, "SSCommand1", QStringLiteral("New Game"), m_twips.rect(7560, 2760, 1095, 375),
           QStringLiteral("New"));
    button(SSCommand2, "SSCommand2", QStringLiteral("Quit"), m_twips.rect(7560, 3240, 1095, 375),
           QStringLiteral("Quit"));

    panel(SSPanel3, "SSPanel3", QStringLiteral("Games Won"), m_twips.rect(7200, 3840, 1935, 255));

    Image13 = picture("Image13", client, m_twips.rect(7440, 4200, 480, 480), m_usersPicture.get());
    Image14 = picture("Image14", client, m_twips.rect(8400, 4200, 480, 480), m_computerPicture.get());

    QFont scoreFont(QStringLiteral("Arial"), 12, QFont::Bold);
    auto score = [&](QLabel *&member, const char *name, QRect place) {
        member = new QLabel(QStringLiteral("0"), client);
        member->setObjectName(QLatin1String(name));
        member->setGeometry(place);
        member->setFont(scoreFont);
        member->setAlignment(Qt::AlignCenter);
    };
    score(lblUser, "lblUser", m_twips.rect(7320, 4800, 735, 375));
    score(lblPC, "lblPC", m_twips.rect(8280, 4800, 735, 375));

    adjustSize();
    // The hint joins the client's fixed size and the menu bar; fixing it keeps the window from
    // being resized.
    setFixedSize(sizeHint());
}

void Form1::buildBoard(QWidget *frame)
{
    for (int n = 1; n <= CellCount; ++n) {
        const CellPlace place = CellPlaces.at(static_cast<std::size_t>(n - 1));
        // Cells count from 1, the array from 0, and the object names from Image3, as Image1 and
        // Image2 are the two pieces to choose from. Cell 5 is thus element 4, named Image7, at
        // 2640, 1440.
        m_cells.at(static_cast<std::size_t>(n - 1)) =
            picture(QByteArray("Image" + QByteArray::number(n + 2)).constData(), frame,
                    m_twips.rect(place.left, place.top, CellWidth, CellHeight), nullptr);
    }

    SSPanel1 = new SSPanel(QStringLiteral("My Pieces"), frame);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(m_twips.rect(5520, 1800, 1215, 255));
    SSPanel1->setFont(sansSerif(8.25));
    setTag(SSPanel1, QStringLiteral("Pieces"));

    Image1 = picture("Image1", frame, m_twips.rect(5760, 2040, CellWidth, CellHeight), m_ballPicture.get());
    setTag(Image1, QStringLiteral("Ball"));
    // An explicitly hidden child stays hidden when the window is shown, so it appears only when
    // the board reports its chooser visible.
    Image1->hide();

    Image2 = picture("Image2", frame, m_twips.rect(5760, 2760, CellWidth, CellHeight), m_tubePicture.get());
    setTag(Image2, QStringLiteral("Tube"));
    Image2->hide();

    // Blank stands for the empty cell: it holds no picture and is never shown.
    Blank = picture("Blank", frame, m_twips.rect(5760, 960, CellWidth, CellHeight), nullptr);
    Blank->hide();

    m_lines = new LineLayer(m_twips, frame);
    m_lines->setObjectName(QStringLiteral("lines"));
    // Covering the whole frame gives the layer the same origin as the cells, so both can use the
    // same twips coordinates.
    m_lines->setGeometry(frame->rect());
    const QColor teal(0, 128, 128);
    m_lines->addLine({QStringLiteral("Line1"), {2280, 360}, {2280, 3600}, teal, 5, true});
    m_lines->addLine({QStringLiteral("Line2"), {3840, 360}, {3840, 3600}, teal, 5, true});
    m_lines->addLine({QStringLiteral("Line3"), {960, 1320}, {5400, 1320}, teal, 7, true});
    m_lines->addLine({QStringLiteral("Line4"), {960, 2400}, {5400, 2400}, teal, 7, true});
    const QColor red(255, 0, 0);
    struct Marker
    {
        Line line;
        QPoint from;
        QPoint to;
    };
    // A to C cross the rows, D to F the columns, G and H the diagonals. A, for instance, runs at
    // 720, near the middle of the top row's 360 to 1095. They are added hidden, and boardChanged
    // shows them.
    const Marker markers[] = {
        {Line::A, {840, 720}, {5400, 720}},   {Line::B, {840, 1800}, {5400, 1800}},
        {Line::C, {960, 3000}, {5400, 3000}}, {Line::D, {1560, 240}, {1560, 3720}},
        {Line::E, {3120, 240}, {3120, 3720}}, {Line::F, {4680, 240}, {4680, 3720}},
        {Line::G, {1080, 240}, {5400, 3600}}, {Line::H, {840, 3600}, {5160, 240}},
    };
    // The letter is the line's name in the layer. boardChanged looks it up with the same
    // lineLetter call, so the two must stay in step.
    for (const Marker &m : markers)
        m_lines->addLine({QString(QLatin1Char(lineLetter(m.line))), m.from, m.to, red, 7, false});
    // Keeps the grid and the markers painted over the cells.
    m_lines->raise();
}

// The game handlers touch no widget themselves: they only call the game, and what changes comes
// back through boardChanged. Hover moves are the exception, as they concern the window alone.
void Form1::connectEvents()
{
    connect(mnuNew, &QAction::triggered, this, [this] { m_game.flow().NewGame(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { m_game.flow().NewGame(); });
    connect(mnuRecords, &QAction::triggered, this, [this] { m_game.Records(); });
    connect(mnuInformation, &QAction::triggered, this, [this] { m_game.Information(); });
    // Exit and Quit both go through close(), so closeEvent can ask the game before the window
    // goes.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(SSCommand2, &QPushButton::clicked, this, &QWidget::close);
    connect(Timer1, &QTimer::timeout, this, [this] { m_game.referee().Tick(); });

    connect(Image1, &PictureBox::clicked, this, [this] { m_game.flow().ChoosePiece(Piece::Ball); });
    connect(Image2, &PictureBox::clicked, this, [this] { m_game.flow().ChoosePiece(Piece::Tube); });
    for (int n = 1; n <= CellCount; ++n) {
        PictureBox *cell = m_cells.at(static_cast<std::size_t>(n - 1));
        // The cell number is captured by value, because the loop variable is gone by the time a
        // click arrives.
        connect(cell, &PictureBox::clicked, this, [this, n] { m_game.flow().CellClick(n); });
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

// An empty cell gets the picture of Blank, which buildBoard made with a null one.
QSvgRenderer *Form1::pictureOf(CellContent content) const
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

// Reads the present state from the board instead of receiving it, so a repeated call does no harm
// and renderAll can replay them. The index is 1 to 9 for a cell and 0 to LineCount - 1 for a
// marker; the other changes ignore it.
void Form1::boardChanged(BoardChange change, int index)
{
    const Board &board = m_game.board();
    switch (change) {
    case BoardChange::Cell: {
        PictureBox *cell = m_cells.at(static_cast<std::size_t>(index - 1));
        cell->setPicture(pictureOf(board.cell(index)));
        cell->setEnabled(board.cellEnabled(index));
        break;
    }
    case BoardChange::Marker: {
        const Line line = lineAt(index);
        m_lines->setLineVisible(QString(QLatin1Char(lineLetter(line))), board.markerVisible(line));
        break;
    }
    case BoardChange::Chooser:
        Image1->setVisible(board.chooserVisible());
        Image2->setVisible(board.chooserVisible());
        break;
    case BoardChange::Timer:
        // Starting a QTimer that already runs would begin its interval anew and put off the next
        // tick, so only an idle one is started.
        if (!board.timerRunning())
            Timer1->stop();
        else if (!Timer1->isActive())
            Timer1->start();
        break;
    case BoardChange::Status:
        txtMessage->setText(board.statusText());
        break;
    case BoardChange::Scores:
        lblUser->setText(board.userCaption());
        lblPC->setText(board.pcCaption());
        break;
    }
}

// Replays the board's changes except Timer, which is left to Form_Load and to the board's own
// notices.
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

// Sets all eleven borders on each call, so the one the pointer has just left is cleared along with
// drawing the new one.
void Form1::renderHighlight()
{
    Image1->setBordered(m_highlight.pieceBordered(HoverHighlight::BallImage));
    Image2->setBordered(m_highlight.pieceBordered(HoverHighlight::TubeImage));
    for (int n = 1; n <= CellCount; ++n)
        m_cells.at(static_cast<std::size_t>(n - 1))->setBordered(m_highlight.cellBordered(n));
}

// The order is written out by hand, with the nine cells between the outer controls and the frame's
// remaining ones. A new control has to be added here to be part of the list.
QList<QWidget *> Form1::Controls() const
{
    QList<QWidget *> controls{SSFrame1, SSPanel5, txtMessage, Image12, SSPanel2, SSPanel4, SSCommand1,
                              SSCommand2, SSPanel3, Image13, Image14, lblUser, lblPC};
    for (PictureBox *cell : m_cells)
        controls.append(cell);
    controls << SSPanel1 << Image1 << Image2 << Blank;
    return controls;
}

// Runs from Form_Load and again at the first expose. With 15 twips to a pixel, a 1920 pixel screen
// and a 620 pixel window give 14400 - 4650 = 9750 twips, or 650 pixels from the left. The screen's
// own origin is added because a second monitor does not start at zero.
void Form1::centreOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    // In twips, by the outer size (border, caption and menu bar), and not clamped: a screen
    // smaller than the window puts its top left corner off the screen.
    const QRect area = screen->geometry();
    const QRect outer = frameGeometry();
    const double tx = m_twips.perPixelX();
    const double ty = m_twips.perPixelY();
    const double left = area.width() * tx / 2.0 - outer.width() * tx / 2.0;
    const double top = area.height() * ty / 2.0 - outer.height() * ty / 2.0;
    move(area.x() + m_twips.x(left), area.y() + m_twips.y(top));
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The native window handle can be filtered only once it exists. After the first centring the
    // flag keeps later shows from installing the filter again.
    if (QWindow *window = windowHandle(); window && !m_centredWithFrame) {
        restrictWindowFunctions(this, WindowFunctions::MoveMinimizeClose);
        window->installEventFilter(this);
    }
}

// Closing from the menu, the Quit button or the title bar ends up here. If the game refuses, the
// window stays and the timer keeps running.
void Form1::closeEvent(QCloseEvent *event)
{
    if (!m_game.QueryUnload()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    event->accept();
}

// Returning true swallows an event, while false lets it go on to the watched object.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SSFrame1 && event->type() == QEvent::MouseMove) {
        m_highlight.frameMoved();
        renderHighlight();
        return false;
    }
    if (watched == txtMessage && event->type() == QEvent::ShortcutOverride) {
        // A focused line edit claims Ctrl+X and friends for itself; the menu's shortcuts win here.
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        // Qt offers a key to the focused widget before trying shortcuts, and a widget that accepts
        // the offer keeps the key. Ignoring it and returning true hides the offer from the line
        // edit, so the menu entry fires. An entry missing from this list could lose its shortcut
        // to the edit; other keys, such as Ctrl+C, pass through.
        for (const QAction *action : {mnuNew, mnuRecords, mnuInformation, mnuExit}) {
            if (action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        return false;
    }
    // An expose event also comes when a window stops being visible, hence the isExposed test.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_centredWithFrame
        && windowHandle()->isExposed()) {
        // Only a mapped window knows its decorations: centre once more by the true outer size.
        m_centredWithFrame = true;
        // Centring again happens once only, so a window the player has since moved is not pulled
        // back.
        windowHandle()->removeEventFilter(this);
        centreOnScreen();
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zv
