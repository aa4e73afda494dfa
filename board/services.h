#pragma once

#include <QString>

namespace zv {

// Message-box style codes: buttons plus icon plus default button, added together.
enum MsgBoxStyle : int {
    StyleOkOnly = 0,
    StyleYesNo = 4,
    StyleButtonsMask = 0x7,
    StyleIconStop = 16,
    StyleIconQuestion = 32,
    StyleIconExclamation = 48,
    StyleIconInformation = 64,
    StyleIconMask = 0x70,
    StyleDefaultSecond = 256,
    StyleDefaultMask = 0x300,

    // The game's boxes.
    StyleStop = StyleOkOnly + StyleIconStop,
    StyleExclamation = StyleOkOnly + StyleIconExclamation,
    StyleInformation = StyleOkOnly + StyleIconInformation,
    StyleQuitQuestion = StyleYesNo + StyleIconQuestion + StyleDefaultSecond, // 292
};
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;

// The modal boxes and the way out that the rules need from the window system.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // Waits until the user closes the box; returns the answer code (6 for Yes).
    virtual int msgBox(const QString &text, int style, const QString &title) = 0;
    // Returns the typed text, or the empty text when cancelled; the entry field takes at most
    // maxLength characters.
    virtual QString inputBox(const QString &prompt, const QString &title,
                             const QString &defaultText = QString(), int maxLength = 32767) = 0;
    // Ends the program at once: every window closes and no further game event runs.
    virtual void endProgram() = 0;
};

struct Date
{
    int year = 0;
    int month = 0;
    int day = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since midnight, single precision, with the fraction of a second.
    virtual float secondsSinceMidnight() = 0;
    virtual Date today() = 0;
};

// A uniform generator that can be reseeded from a number.
class Random
{
public:
    virtual ~Random() = default;
    virtual void randomize(double seed) = 0;
    // Uniform in [0, 1).
    virtual double rnd() = 0;
};

} // namespace zv
