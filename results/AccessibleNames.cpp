// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"

namespace results {

const std::vector<platform::AccessibleText> &resultsWindowNames()
{
    static const std::vector<platform::AccessibleText> rows = [] {
        // The first text of each row repeats an object name that FrmStampa::build gives its
        // widget, so a rename there has to be made here as well.
        std::vector<platform::AccessibleText> r = {
            {QStringLiteral("Command1"), QStringLiteral("Esci"),
             QStringLiteral("Chiude l'elenco e azzera i tempi degli esercizi")},
            {QStringLiteral("cmdStampaS"), QStringLiteral("Stampa le operazioni"),
             QStringLiteral("Stampa l'elenco su una pagina")},
        };
        // The four time labels leave the second text empty; k = 3 gives Label3 with "Esercizio 3".
        for (int k = 1; k <= 4; ++k)
            r.push_back({QStringLiteral("Label%1").arg(k), QString(), QStringLiteral("Esercizio %1").arg(k)});
        return r;
    }();
    return rows;
}

void makeResultsWindowAccessible(QWidget *window)
{
    platform::makeAccessible(window, resultsWindowNames());
}

} // namespace results
