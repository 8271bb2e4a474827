// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"

namespace worksheet {

const std::vector<platform::AccessibleText> &worksheetWindowNames()
{
    const QString exercises = QStringLiteral("Quanti esercizi ha la scheda");
    const QString operations = QStringLiteral("Quante operazioni ha ogni esercizio");
    static const std::vector<platform::AccessibleText> rows = {
        {QStringLiteral("Label2"), QString(), QStringLiteral("Numeri della scheda")},
        {QStringLiteral("Label1"), QString(), QStringLiteral("Tipo di esercizio")},
        {QStringLiteral("Opt1"), QString(), exercises},
        {QStringLiteral("Opt2"), QString(), exercises},
        {QStringLiteral("Opt3"), QString(), exercises},
        {QStringLiteral("Opt5"), QString(), operations},
        {QStringLiteral("Opt10"), QString(), operations},
        {QStringLiteral("CmdSchedaAlunni"), QStringLiteral("Visualizza scheda alunni"),
         QStringLiteral("Mostra nella griglia la scheda degli alunni, con i puntini al posto dei numeri che mancano")},
        {QStringLiteral("CmdStampaAlunni"), QStringLiteral("Stampa scheda alunni"),
         QStringLiteral("Stampa la scheda degli alunni")},
        {QStringLiteral("CmdSchedaDocenti"), QStringLiteral("Visualizza scheda docenti"),
         QStringLiteral("Mostra nella griglia la scheda dei docenti, con le soluzioni tra parentesi")},
        {QStringLiteral("CmdStampaDocenti"), QStringLiteral("Stampa scheda docenti"),
         QStringLiteral("Stampa la scheda dei docenti")},
        {QStringLiteral("CmdRicomincia"), QString(), QStringLiteral("Svuota la griglia e prepara una nuova scheda")},
        {QStringLiteral("Command1"), QStringLiteral("Esci"), QStringLiteral("Chiude la finestra della scheda")},
    };
    return rows;
}

void makeWorksheetWindowAccessible(QWidget *window)
{
    platform::makeAccessible(window, worksheetWindowNames());
}

} // namespace worksheet
