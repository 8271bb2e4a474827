// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"

#include "Worksheet.h"

namespace worksheet {

namespace {

// Stands for an unknown number in speech: spokenLine puts it where the shown line has a lone dot,
// or where nothing follows the equals sign.
const QString gap = QStringLiteral("quanto");

// Takes the fixed rows by value and appends one per exercise, numbered from 1 up to and including
// maxExercises, however many exercises a given sheet uses.
std::vector<platform::AccessibleText> withExerciseGroups(std::vector<platform::AccessibleText> rows)
{
    for (int e = 1; e <= maxExercises; ++e)
        rows.push_back({exerciseGroupName(e), QStringLiteral("Esercizio %1").arg(e),
                        QStringLiteral("Le frecce su e giù leggono le righe, destra e sinistra passano agli altri "
                                       "esercizi")});
    return rows;
}

QString versionWords(Version version)
{
    return version == Version::Pupils ? QStringLiteral("degli alunni") : QStringLiteral("dei docenti");
}

} // namespace

// The group rows of the table take their names from here, so a change to this pattern changes
// those rows too.
QString exerciseGroupName(int exercise)
{
    return QStringLiteral("GrpEsercizio(%1)").arg(exercise);
}

// Splits the line at the first opening bracket: the operation is spoken word by word, the
// bracketed answer is added at the end. With ". + 4 = 9 (5)" the bracket is at index 10, the lone
// dot becomes the gap word, and ", soluzione 5" closes the sentence.
QString spokenLine(const QString &shown)
{
    const qsizetype open = shown.indexOf(u'(');
    const QString operation = open < 0 ? shown : shown.left(open);
    QStringList words;
    for (const QString &piece : operation.split(u' ', Qt::SkipEmptyParts))
        words << (piece == QStringLiteral(".") ? gap : platform::spokenText(piece));
    // A blank operation gives an empty string even when a bracket follows; this also keeps
    // words.last() below from being called on an empty list.
    if (words.isEmpty())
        return QString();
    // A missing result may be blanks alone after the equals sign.
    if (words.last() == QStringLiteral("uguale"))
        words << gap;
    QString said = words.join(u' ');
    if (open >= 0) {
        const qsizetype close = shown.indexOf(u')', open);
        // Without a closing bracket the length is -1, which makes mid() take the rest of the line,
        // so "(5" still yields 5. Empty or blank brackets add nothing.
        const QString answer = shown.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
        if (!answer.isEmpty())
            said += QStringLiteral(", soluzione ") + answer;
    }
    return said;
}

QString sheetDrawn(const QString &rangeCaption, const QString &modeCaption)
{
    QStringList lines;
    for (const QString &caption : {rangeCaption, modeCaption}) {
        QString said = platform::spokenText(caption);
        // One full stop between the lines, whether or not a caption ends with its own.
        while (said.endsWith(u'.'))
            said.chop(1);
        // A caption that is empty, or made of full stops alone, is dropped here so that the join
        // leaves no stray separator.
        if (!said.isEmpty())
            lines << said;
    }
    return lines.join(QStringLiteral(". "));
}

QString sheetShown(Version version, int exercises, int operations)
{
    // Each arg() call fills the lowest-numbered placeholder left, so the calls must keep the order
    // version, exercises, operations.
    return QStringLiteral("Nella griglia la scheda %1: %2 esercizi da %3 operazioni. Le righe si leggono con le "
                          "frecce")
        .arg(versionWords(version))
        .arg(exercises)
        .arg(operations);
}

QString sheetPrinted(Version version)
{
    return QStringLiteral("Stampa della scheda %1 conclusa").arg(versionWords(version));
}

QString sheetCleared()
{
    return QStringLiteral("Griglia svuotata. Una nuova scheda è pronta da visualizzare");
}

const std::vector<platform::AccessibleText> &worksheetWindowNames()
{
    const QString exercises = QStringLiteral("Quanti esercizi ha la scheda");
    const QString operations = QStringLiteral("Quante operazioni ha ogni esercizio");
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls reuse the same rows.
    static const std::vector<platform::AccessibleText> rows = withExerciseGroups({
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
    });
    return rows;
}

void makeWorksheetWindowAccessible(QWidget *window)
{
    platform::makeAccessible(window, worksheetWindowNames());
}

} // namespace worksheet
