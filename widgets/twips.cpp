// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twips.h"

#include <QScreen>

#include <cmath>

namespace zv {

Twips::Twips(const QScreen *screen)
    : m_dpiX(screen ? screen->logicalDotsPerInchX() : 96.0), m_dpiY(screen ? screen->logicalDotsPerInchY() : 96.0)
{
}

int Twips::x(double twips) const
{
    return static_cast<int>(std::lround(twips * m_dpiX / 1440.0));
}

int Twips::y(double twips) const
{
    return static_cast<int>(std::lround(twips * m_dpiY / 1440.0));
}

} // namespace zv
