// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"

namespace shell {

namespace {

// Keeps the Italian names and descriptions of the controls in tables keyed by object name, and
// passes them to platform::makeAccessible for a given window. The start window has one table for
// each family, differing only in what the range buttons are said to open. Each table is built at
// its first use and handed out by reference, valid until the program ends.
std::vector<platform::AccessibleText> startWindow(const QString &rangeButton)
{
    std::vector<platform::AccessibleText> rows = {
        {QStringLiteral("Combo1"), QStringLiteral("Tipo di esercizio"),
         QStringLiteral("Scegli con le frecce il tipo di esercizio, poi uno dei pulsanti dei numeri")},
        {QStringLiteral("Command7"), QStringLiteral("Esci"), QStringLiteral("Chiude il programma")},
        {QStringLiteral("Command9"), QStringLiteral("Esci"), QStringLiteral("Chiude il programma")},
        {QStringLiteral("Image1"), QStringLiteral("Disegno dei segni delle quattro operazioni"), QString()},
    };
    // The range buttons say their numbers by their captions; the exit is never one of them.
    for (int k = 1; k <= 6; ++k)
        rows.push_back({QStringLiteral("Command%1").arg(k), QString(), rangeButton});
    return rows;
}

} // namespace

const std::vector<platform::AccessibleText> &startWindowNames(Family family)
{
    // Function statics: the first call builds both tables, whichever family asks, and later calls
    // reuse them.
    static const std::vector<platform::AccessibleText> drill =
        startWindow(QStringLiteral("Apre gli esercizi con i numeri di questo intervallo"));
    static const std::vector<platform::AccessibleText> worksheet =
        startWindow(QStringLiteral("Apre la scheda con i numeri di questo intervallo"));
    return family == Family::Drill ? drill : worksheet;
}

const std::vector<platform::AccessibleText> &backgroundNames()
{
    // The one row names the window itself, by the object name its constructor sets.
    static const std::vector<platform::AccessibleText> rows = {
        {QStringLiteral("frmSfondo"), QStringLiteral("Sfondo"),
         QStringLiteral("Un clic sullo sfondo riporta davanti la finestra iniziale")},
    };
    return rows;
}

void makeStartWindowAccessible(QWidget *window, Family family)
{
    platform::makeAccessible(window, startWindowNames(family));
}

void makeBackgroundAccessible(QWidget *window)
{
    platform::makeAccessible(window, backgroundNames());
}

} // namespace shell
