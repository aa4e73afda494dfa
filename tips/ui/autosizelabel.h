// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace zv {

// A label that, with auto-size on, takes the size its text needs: one line at the text's own
// width with word wrap off; with word wrap on it keeps its width and grows downwards.
class AutoSizeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    void setCaption(const QString &text);
    void setWrapping(bool on);
    // The width kept while word wrap is on, in pixels.
    void setWrapWidth(int width);

private:
    void fit();

    bool m_autoSize = false;
};

} // namespace zv
