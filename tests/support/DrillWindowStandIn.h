// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"
#include "shell/WorkingWindow.h"

#include <QPointer>

namespace support {

// A plain window with the drill window's form name: what a printout's tests and benchmarks need
// of a drill window is a window beneath the results window, not the drill.
class DrillWindowStandIn final : public shell::WorkingWindow
{
public:
    void applyMode(int) override {}
    void open() override
    {
        if (!m_window)
            m_window = new platform::Form(QStringLiteral("FrmMolSegno"));
        m_window->show();
    }
    QWidget *window() const override { return m_window.data(); }

private:
    QPointer<platform::Form> m_window;
};

} // namespace support
