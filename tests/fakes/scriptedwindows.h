// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A scripted desktop for the hover tips: the test says where the pointer is, which window lies
// under it and which form is active; the fakes record everything the tips do with it.

#include "tips/tipwindow.h"
#include "tips/windowsystem.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace zv::test {

inline constexpr ThreadId OurThread = 1;
inline constexpr ThreadId OtherProgramThread = 2;

// Records what the tip logic does to the tip window, and measures text like a label would.
class ScriptedTipWindow : public TipWindow
{
public:
    explicit ScriptedTipWindow(QStringList *log = nullptr) : m_log(log) {}

    WindowHandle hWnd = 0x300;
    bool loaded = true;
    bool visible = false;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool wordWrap = false;
    QString caption;
    float labelW = 0.0f;
    float labelH = 0.0f;
    // One-line width of a text in twips; the default gives 75 twips per character.
    std::function<float(const QString &)> measure = [](const QString &text) {
        return 75.0f * static_cast<float>(text.size());
    };
    float lineHeight = 195.0f;

    bool timerEnabled = false;
    std::int16_t timerInterval = 0;
    int intervalSets = 0;
    int hides = 0;
    int moves = 0;
    int unloads = 0;

    WindowHandle handle() override { return loaded ? hWnd : 0; }
    void hide() override
    {
        note(QStringLiteral("hide"));
        ++hides;
        visible = false;
    }
    void bringToFront() override { note(QStringLiteral("front")); }
    void move(float l, float t, float w, float h) override
    {
        note(QStringLiteral("move"));
        ++moves;
        left = l;
        top = t;
        width = w;
        height = h;
    }
    void setLabelWordWrap(bool on) override
    {
        note(on ? QStringLiteral("wrap on") : QStringLiteral("wrap off"));
        wordWrap = on;
        autoSize();
    }
    void setLabelCaption(const QString &text) override
    {
        note(QStringLiteral("caption ") + text);
        caption = text;
        autoSize();
    }
    void setLabelWidth(float w) override
    {
        note(QStringLiteral("width %1").arg(w));
        labelW = w;
        autoSize();
    }
    float labelWidth() override { return labelW; }
    float labelHeight() override { return labelH; }
    void setTimerEnabled(bool enabled) override
    {
        note(enabled ? QStringLiteral("timer on") : QStringLiteral("timer off"));
        timerEnabled = enabled;
    }
    void setTimerInterval(std::int16_t milliseconds) override
    {
        note(QStringLiteral("interval %1").arg(milliseconds));
        ++intervalSets;
        timerInterval = milliseconds;
    }
    void unload() override
    {
        note(QStringLiteral("unload"));
        ++unloads;
        loaded = false;
        visible = false;
    }

private:
    // One line at its own width with wrap off; with wrap on the width stays and the label
    // takes as many lines as the text needs.
    void autoSize()
    {
        const float oneLine = measure(caption);
        if (!wordWrap) {
            labelW = oneLine;
            labelH = lineHeight;
            return;
        }
        const float lines = labelW > 0.0f ? std::max(1.0f, std::ceil(oneLine / labelW)) : 1.0f;
        labelH = lines * lineHeight;
    }
    void note(const QString &entry)
    {
        if (m_log)
            m_log->append(entry);
    }

    QStringList *m_log;
};

struct ScriptedControl
{
    std::optional<WindowHandle> hWnd; // none: a windowless control
    std::optional<QString> tag;       // none: the Tag cannot be read
    bool comboBox = false;
};

struct ScriptedForm
{
    WindowHandle hWnd = 0;
    std::vector<ScriptedControl> controls;
    bool mdiForm = false;
    bool mdiChild = false;
    WindowHandle activeChild = 0;
};

class ScriptedWindowSystem : public WindowSystem
{
public:
    explicit ScriptedWindowSystem(QStringList *log = nullptr) : m_log(log) {}

    ScreenPoint cursor;
    WindowHandle pointerWindow = 0;
    WindowHandle activeWindow = 0;
    WindowHandle activeFormHandle = 0;
    std::vector<ScriptedForm> loadedForms; // in load order
    std::set<WindowHandle> otherProgramWindows;
    std::map<WindowHandle, WindowHandle> firstChild;
    ScreenMetrics metrics{15360.0f, 11520.0f, 15.0f, 15.0f};
    // ShowWindow on this window makes it visible.
    ScriptedTipWindow *tipWindow = nullptr;

    int controlCountCalls = 0;
    int getWindowCalls = 0;
    std::vector<std::pair<WindowHandle, int>> shows;

    ScreenPoint GetCursorPos() override { return cursor; }
    WindowHandle WindowFromPoint(ScreenPoint) override { return pointerWindow; }
    WindowHandle GetActiveWindow() override { return activeWindow; }
    ThreadId GetWindowThreadProcessId(WindowHandle hWnd) override
    {
        if (hWnd == 0)
            return 0;
        return otherProgramWindows.count(hWnd) ? OtherProgramThread : OurThread;
    }
    WindowHandle GetWindow(WindowHandle hWnd, int command) override
    {
        ++getWindowCalls;
        if (command != GW_CHILD)
            return 0;
        const auto it = firstChild.find(hWnd);
        return it == firstChild.end() ? 0 : it->second;
    }
    bool ShowWindow(WindowHandle hWnd, int command) override
    {
        note(QStringLiteral("ShowWindow %1").arg(command));
        shows.emplace_back(hWnd, command);
        bool wasVisible = false;
        if (tipWindow && hWnd != 0 && hWnd == tipWindow->handle()) {
            wasVisible = tipWindow->visible;
            tipWindow->visible = true;
        }
        return wasVisible;
    }

    FormRef activeForm() override { return FormRef{activeFormHandle}; }
    std::vector<FormRef> forms() override
    {
        std::vector<FormRef> result;
        for (const ScriptedForm &form : loadedForms)
            result.push_back(FormRef{form.hWnd});
        return result;
    }
    bool isMdiForm(FormRef form) override
    {
        const ScriptedForm *f = find(form);
        return f && f->mdiForm;
    }
    bool isMdiChild(FormRef form) override
    {
        const ScriptedForm *f = find(form);
        return f && f->mdiChild;
    }
    FormRef activeMdiChild(FormRef form) override
    {
        const ScriptedForm *f = find(form);
        return FormRef{f ? f->activeChild : 0};
    }
    std::optional<int> controlCount(FormRef form) override
    {
        ++controlCountCalls;
        const ScriptedForm *f = find(form);
        if (!f)
            return std::nullopt;
        return static_cast<int>(f->controls.size());
    }
    std::optional<WindowHandle> controlHandle(ControlRef control) override
    {
        const ScriptedControl *c = find(control);
        return c ? c->hWnd : std::nullopt;
    }
    std::optional<QString> controlTag(ControlRef control) override
    {
        const ScriptedControl *c = find(control);
        return c ? c->tag : std::nullopt;
    }
    bool isComboBox(ControlRef control) override
    {
        const ScriptedControl *c = find(control);
        return c && c->comboBox;
    }
    ScreenMetrics screen() override { return metrics; }

private:
    const ScriptedForm *find(FormRef form) const
    {
        if (!form)
            return nullptr;
        for (const ScriptedForm &f : loadedForms) {
            if (f.hWnd == form.hWnd)
                return &f;
        }
        return nullptr;
    }
    const ScriptedControl *find(ControlRef control) const
    {
        const ScriptedForm *f = find(control.form);
        if (!f || control.index < 0 || control.index >= static_cast<int>(f->controls.size()))
            return nullptr;
        return &f->controls[static_cast<std::size_t>(control.index)];
    }
    void note(const QString &entry)
    {
        if (m_log)
            m_log->append(entry);
    }

    QStringList *m_log;
};

} // namespace zv::test
