// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Scripted stand-ins for the rules' ports, so a test decides every answer, time and draw.

#include "board/clock.h"
#include "board/dialogs.h"
#include "board/random.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace zv::test {

struct ShownBox
{
    QString text;
    int style = 0;
    QString title;
};

struct AskedInput
{
    QString prompt;
    QString title;
    QString defaultText;
    int maxLength = 0;
};

class ScriptedDialogs : public Dialogs
{
public:
    // Answers given in turn; once used up, every box answers defaultAnswer.
    std::deque<int> answers;
    int defaultAnswer = AnswerOk;
    std::deque<QString> typed;
    QList<ShownBox> boxes;
    QList<AskedInput> inputs;
    int endCount = 0;
    // Runs while a box is "open", so a test can look at the state at that moment.
    std::function<void(const ShownBox &)> whileBoxOpen;
    std::function<void(const AskedInput &)> whileInputOpen;

    int msgBox(const QString &text, int style, const QString &title) override
    {
        boxes.append({text, style, title});
        if (whileBoxOpen)
            whileBoxOpen(boxes.last());
        if (answers.empty())
            return defaultAnswer;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The typed text is cut to the box's limit, as the entry field would stop taking keys.
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText, int maxLength) override
    {
        inputs.append({prompt, title, defaultText, maxLength});
        if (whileInputOpen)
            whileInputOpen(inputs.last());
        if (typed.empty())
            return {};
        QString answer = typed.front().left(maxLength);
        typed.pop_front();
        return answer;
    }

    void endProgram() override { ++endCount; }
    bool programEnding() const override { return endCount > 0; }
};

// A timer that ticks only when the test ticks it, so that no beat falls between two steps of
// a test at a moment the machine's speed chooses.
class ScriptedTicker : public Ticker
{
public:
    ScriptedTicker(int intervalMs, std::function<void()> onTick, ScriptedTicker **latest)
        : intervalMs(intervalMs), m_onTick(std::move(onTick)), m_latest(latest)
    {
        *m_latest = this;
    }
    ~ScriptedTicker() override
    {
        if (*m_latest == this)
            *m_latest = nullptr;
    }
    ScriptedTicker(const ScriptedTicker &) = delete;
    ScriptedTicker &operator=(const ScriptedTicker &) = delete;

    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // One beat, as the real timer gives it: only while it runs. True when it ticked.
    bool tick()
    {
        if (!m_active)
            return false;
        m_onTick();
        return true;
    }

    const int intervalMs;

private:
    std::function<void()> m_onTick;
    bool m_active = false;
    ScriptedTicker **m_latest;
};

// The time stands still unless step moves it on after each reading; with events set, each
// reading is added to that list as "time S", beside a ScriptedRandom's events. Its timers tick
// only through tick().
class FixedClock : public Clock
{
public:
    float seconds = 43200.25f;
    float step = 0.0f;
    Date date{1996, 12, 19};
    int secondsReads = 0;
    QStringList *events = nullptr;
    // The last timer made and still alive: the main window's referee timer.
    ScriptedTicker *ticker = nullptr;

    float secondsSinceMidnight() override
    {
        ++secondsReads;
        const float now = seconds;
        seconds += step;
        if (events)
            *events << QStringLiteral("time %1").arg(now);
        return now;
    }
    Date today() override { return date; }
    std::unique_ptr<Ticker> timer(int intervalMs, std::function<void()> onTick) override
    {
        return std::make_unique<ScriptedTicker>(intervalMs, std::move(onTick), &ticker);
    }

    // `count` beats of the timer; those that fall while it is stopped do nothing. The number
    // that ticked.
    int tick(int count = 1)
    {
        int ticked = 0;
        for (int i = 0; i < count; ++i)
            ticked += ticker && ticker->tick();
        return ticked;
    }
    bool timerRunning() const { return ticker && ticker->isActive(); }
};

// Records every reseed and counts every draw. Draws come from a script (past its end it
// repeats the last value, or 0), or from source, a real generator it passes everything on to.
// With events set, each reseed and draw is added to that list as "seed S" and "draw";
// beforeDraw is called with the number of each draw about to be made, from 1.
class ScriptedRandom : public Random
{
public:
    std::deque<double> draws;
    QList<double> seeds;
    int drawCount = 0;
    Random *source = nullptr;
    QStringList *events = nullptr;
    std::function<void(int draw)> beforeDraw;

    void randomize(double seed) override
    {
        if (events)
            *events << QStringLiteral("seed %1").arg(seed);
        seeds.append(seed);
        if (source)
            source->randomize(seed);
    }
    double rnd() override
    {
        if (beforeDraw)
            beforeDraw(drawCount + 1);
        if (events)
            *events << QStringLiteral("draw");
        ++drawCount;
        if (source)
            return source->rnd();
        if (draws.empty())
            return m_last;
        m_last = draws.front();
        draws.pop_front();
        return m_last;
    }

    // The draw that makes int(9 * r + 1) give cell n.
    static double forCell(int n) { return (n - 1 + 0.5) / 9.0; }
    // The draw that makes int(2 * r + 1) give side 1 (user) or 2 (computer).
    static double forToss(int side) { return side == 1 ? 0.25 : 0.75; }

private:
    double m_last = 0.0;
};

} // namespace zv::test
