// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"

namespace drill {

// The table is a function-local static, built on the first call and kept until the program ends,
// so callers may hold on to the returned reference.
const std::vector<platform::AccessibleText> &drillWindowNames()
{
    // The text in braces names other controls of the window, so it is tied to their names:
    // renaming frmNumero, LblEsito or LblIstruzione means changing these two templates as well as
    // the rows below.
    const QString answer = QStringLiteral("{frmNumero}?|Scrivi il numero che manca e premi Invio.");
    const QString moveOn = QStringLiteral("{LblEsito}.|{LblIstruzione}.");
    // Some controls are listed in two spellings that differ only in the case of the first letter,
    // such as TxtRisultato and txtRisultato. Both rows carry the same texts, so an edit to one
    // belongs in its twin too.
    static const std::vector<platform::AccessibleText> rows = {
        {QStringLiteral("frmNumero"), QStringLiteral("Operazione"), QString()},
        {QStringLiteral("TxtRisultato"), QStringLiteral("Risposta"), answer},
        {QStringLiteral("txtRisultato"), QStringLiteral("Risposta"), answer},
        {QStringLiteral("LblEsito"), QString(), QStringLiteral("Esito della risposta")},
        {QStringLiteral("LblIstruzione"), QString(), QStringLiteral("Che cosa fare ora")},
        {QStringLiteral("Label1"), QString(), QStringLiteral("Tipo di esercizio")},
        {QStringLiteral("Label2"), QString(), QStringLiteral("Numeri dell'esercizio")},
        {QStringLiteral("CmdVerifica"), QString(), QStringLiteral("Controlla la risposta scritta")},
        {QStringLiteral("CmdOperazione"), QString(), moveOn},
        {QStringLiteral("CmdEsercizio"), QString(), moveOn},
        {QStringLiteral("cmdSfondo"), QStringLiteral("Nessun comando"), QStringLiteral("Sempre disattivato")},
        {QStringLiteral("CmdSfondo"), QStringLiteral("Nessun comando"), QStringLiteral("Sempre disattivato")},
        {QStringLiteral("CmdFine"), QString(), QStringLiteral("Chiude la finestra degli esercizi")},
        {QStringLiteral("cmdStampa"), QString(), QStringLiteral("Mostra le operazioni svolte, da stampare")},
        {QStringLiteral("CmdStampa"), QString(), QStringLiteral("Mostra le operazioni svolte, da stampare")},
        {QStringLiteral("LblSi"), QString(), QStringLiteral("Risposte esatte dell'esercizio")},
        {QStringLiteral("LblNo"), QString(), QStringLiteral("Risposte errate dell'esercizio")},
        {QStringLiteral("LblContatore"), QString(), QStringLiteral("Numeri delle operazioni")},
        {QStringLiteral("LblEsercizio"), QString(), QStringLiteral("Numero dell'esercizio")},
        {QStringLiteral("LblOperazione"), QString(), QStringLiteral("Numero dell'operazione")},
    };
    return rows;
}

// Every window gets the whole shared table, not a selection made for it, so a text changed above
// changes for each window passed in here.
void makeDrillWindowAccessible(QWidget *window)
{
    platform::makeAccessible(window, drillWindowNames());
}

} // namespace drill
