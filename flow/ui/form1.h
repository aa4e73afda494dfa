// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "board/hoverhighlight.h"
#include "widgets/controlform.h"
#include "widgets/twips.h"
#include "flow/commandgate.h"
#include "flow/game.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QMargins>
#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace zv {

class Announcer;
class BoardCell;
class FrameExtentsRequest;
class HowToPlay;
class KeyboardPlay;
class LineLayer;
class Picture;
class PictureBox;
class StatisticsWindow;
class SSCommand;
class SSFrame;
class SSPanel;

// The main window: a thin view over the Game it is handed. It renders the board model and turns
// clicks, menu entries and timer ticks into the game's operations.
class Form1 : public QMainWindow, public ControlForm, private BoardObserver
{
    Q_OBJECT
public:
    explicit Form1(Game &game, QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up: centred by the outer size, the hover tips prepared and started (whoever made
    // them listens to tipsWanted), then the clock and the scores at 0 and the referee timer on.
    void Load();

    // The window's controls in their fixed order, as the hover tips search them.
    QList<QWidget *> controls() const override;

    // The picture each content shows: the Ball's, the Tube's, or Blank's empty one.
    const Picture *pictureOf(CellContent content) const;

    // What the screen reader is told through, by the window and by the Best Record's view.
    Announcer *announcer() const { return m_announcer; }

    // A command, a referee pass, a box or a wait for the record is under way: every other
    // command is refused meanwhile, and a close is held until it has ended.
    bool commandUnderWay() const { return m_commands.underWay(); }

signals:
    void tipsWanted();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void boardChanged(BoardChange change, int index) override;
    void buildMenu();
    void buildControls();
    void buildBoard(QWidget *frame);
    void buildPlayAndHelpMenus();
    void connectEvents();
    void showHowToPlay();
    void renderAll();
    void renderHighlight();
    // By the outer size: the frame the window manager puts around the client area.
    void centreOnScreen(QMargins frame);
    void loadFacesWhileMapped();

    // Keyboard play and the screen reader's view of the window (form1access.cpp).
    void setUpKeyboardAndReader();
    void beforeBoardChange(BoardChange change);
    void renderForReader(BoardChange change, int index);
    void tellHowToPlayOnce();
    void readerConnected();
    void tellScore(QLabel *score, const QString &text);
    void tellTossWon();
    void tellStatus(const QString &text);
    void openMenuBar();
    void openMenuByKeys(QMenu *menu);
    bool menuLetterPressed(QEvent *event);
    void menuClosed();
    bool userToMove() const;
    void nameScoresForTheMode();

    // Take back, hint and the statistics (form1assist.cpp).
    void buildAssistEntries();
    void connectAssistEntries();
    void updateAssistEntries();
    void takeBack();
    void showHint(int cell);
    void tellTakenBack(int cell);
    void showStatistics();
    void placeBeside(QWidget *window);

    // Connects a signal of the window's controls to a command run through the gate.
    template<typename Sender, typename Signal, typename Command>
    void command(Sender *sender, Signal signal, Command run);

    Game &m_game;
    CommandGate m_commands;
    // A request to close that came while something was under way, asked once that has ended.
    bool m_closeHeld = false;
    Twips m_twips;
    HoverHighlight m_highlight;
    bool m_facesLoaded = false;
    std::unique_ptr<FrameExtentsRequest> m_frameRequest;

    std::unique_ptr<Picture> m_ballPicture;
    std::unique_ptr<Picture> m_tubePicture;
    std::unique_ptr<Picture> m_logoPicture;
    std::unique_ptr<Picture> m_usersPicture;
    std::unique_ptr<Picture> m_computerPicture;

    QMenu *mnuOptions = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuRecords = nullptr;
    QAction *mnuInformation = nullptr;
    QAction *mnuSep1 = nullptr;
    QAction *mnuExit = nullptr;
    // Ctrl+Q is a second key for Exit, held by the window so the Options menu stays as it is.
    QAction *m_quitKey = nullptr;
    // F10: the menu bar, on its first menu.
    QAction *m_menuKey = nullptr;

    QMenu *mnuPlay = nullptr;
    std::array<QAction *, 4> m_playEntries{}; // by PlayMode
    QAction *mnuSep2 = nullptr;
    QAction *mnuTakeBack = nullptr;
    QAction *mnuHint = nullptr;
    QAction *mnuStatistics = nullptr;
    QPointer<StatisticsWindow> m_statisticsWindow;
    // A take-back is clearing its cells: each is told to the reader as it goes.
    bool m_takingBack = false;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHowToPlay = nullptr;
    QPointer<HowToPlay> m_howToPlay;

    SSFrame *SSFrame1 = nullptr;
    SSPanel *SSPanel1 = nullptr;
    SSPanel *SSPanel2 = nullptr;
    SSPanel *SSPanel3 = nullptr;
    SSPanel *SSPanel4 = nullptr;
    SSPanel *SSPanel5 = nullptr;
    QLineEdit *txtMessage = nullptr;
    SSCommand *SSCommand1 = nullptr;
    SSCommand *SSCommand2 = nullptr;
    QLabel *lblUser = nullptr;
    QLabel *lblPC = nullptr;
    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    PictureBox *Image12 = nullptr;
    PictureBox *Image13 = nullptr;
    PictureBox *Image14 = nullptr;
    PictureBox *Blank = nullptr;
    std::array<BoardCell *, CellCount> m_cells{}; // Image3 .. Image11
    LineLayer *m_lines = nullptr;
    std::array<int, LineCount> m_markerLines{}; // each line's red marker in m_lines
    // The referee timer, from the game's clock.
    std::unique_ptr<Ticker> Timer1;

    KeyboardPlay *m_keyboard = nullptr;
    Announcer *m_announcer = nullptr;
    // How to play is told once a run, where a reader can hear it: told while no reader was
    // connected, it is told again as one connects.
    enum class StartHint : std::uint8_t { NotTold, ToldUnheard, Heard };
    StartHint m_startHint = StartHint::NotTold;
    std::unique_ptr<QAccessible::ActivationObserver> m_readerWatch;
    // The coin toss's status, told once it is known whether the computer opens.
    QString m_tossStatus;
    // The piece was chosen: the next status is the toss's.
    bool m_tossComing = false;
    // A menu has just closed: the entry chosen in it runs now.
    bool m_menuClosed = false;
};

} // namespace zv
