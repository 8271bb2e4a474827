// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Program.h"

#include <QString>

#include <vector>

namespace suite {

// A program as the desktop's menu shows it.
struct CatalogueEntry
{
    QString program;  // file name, "tallyquad"
    QString menuName; // "Zentora esercizi"
    QString comment;  // what it practises, in Italian
};

// The fourteen programs in the menu's order; the rows are the desktop entries' own.
const std::vector<CatalogueEntry> &catalogue();
// The row of one program.
const CatalogueEntry &catalogueEntry(shell::Program program);

// The suite's version, as the package carries it.
QString suiteVersion();

} // namespace suite
