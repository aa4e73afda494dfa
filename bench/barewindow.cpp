// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor that any Qt Widgets program of the game's size pays: a main window with a menu bar
// and a 621x351 client area, nothing else. Its client area repaints itself on every click, so
// the same probe that times the game's reply can time the shortest possible reply.
//
// With --timers it also runs the game's two idle timers with nothing behind them: a quarter-second
// tick and a once-a-second question to the X server where the pointer is. That is the floor of
// the game's idle cost, which the bench measures the game against.

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

class Client : public QWidget
{
public:
    explicit Client(QWidget *parent = nullptr) : QWidget(parent) { setFixedSize(621, 351); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_dark ? QColor(96, 96, 96) : QColor(192, 192, 192));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_dark = !m_dark;
            update();
        }
        event->accept();
    }

private:
    bool m_dark = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Options"));
    menu->addAction(QStringLiteral("E&xit"), &window, &QMainWindow::close);
    window.setCentralWidget(new Client(&window));
    QTimer tick;
    QTimer poll;
    if (QCoreApplication::arguments().contains(QStringLiteral("--timers"))) {
        tick.setInterval(250);
        QObject::connect(&tick, &QTimer::timeout, [] {});
        tick.start();
        poll.setInterval(1000);
        QObject::connect(&poll, &QTimer::timeout, [] { QCursor::pos(); });
        poll.start();
    }
    window.show();
    return app.exec();
}
