// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/ui/autosizelabel.h"

namespace zv {

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void AutoSizeLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void AutoSizeLabel::setCaption(const QString &text)
{
    setText(text);
    fit();
}

void AutoSizeLabel::setWrapping(bool on)
{
    setWordWrap(on);
    fit();
}

void AutoSizeLabel::setWrapWidth(int width)
{
    // Wrapping must be on already, or fit() puts the one-line width back.
    resize(width, height());
    fit();
}

void AutoSizeLabel::fit()
{
    if (!m_autoSize)
        return;
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}

} // namespace zv
