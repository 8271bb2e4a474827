// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Records.h"
#include "drill/ResultsView.h"
#include "shell/Program.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {
struct Platform;
}

namespace support {

// One printout's window opened on a platform's printer, and its print button: a drill program's
// results window over a series of forty lines (a stand-in for the drill window), or a
// worksheet program's sheet from the first range button, in the version asked.
struct OpenPrintout
{
    enum class Page { Results, Pupils, Teachers };

    OpenPrintout(shell::Program program, Page page, platform::Platform &platform);
    ~OpenPrintout(); // closes every window
    OpenPrintout(const OpenPrintout &) = delete;
    OpenPrintout &operator=(const OpenPrintout &) = delete;

    // The title that the program's messages carry.
    QString title() const;

    shell::Program program;
    drill::DrillRecords records;
    shell::Session session;
    std::unique_ptr<drill::ResultsView> view;
    QPointer<QWidget> window;
    QPointer<QAbstractButton> print;
};

} // namespace support
