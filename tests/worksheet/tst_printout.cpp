// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet printout as the printer sees it: every call, in order, on the recording printer.

#include "tests/support/SheetFixture.h"

#include "worksheet/Generation.h"
#include "worksheet/WorksheetPrintout.h"

#include "platform/PrintMessages.h"
#include "tests/support/Fakes.h"

#include <QRegularExpression>
#include <QTest>

using platform::testing::FakePlatform;
using shell::Program;
using worksheet::PrintButton;
using worksheet::Worksheet;

// Presses the worksheet's print buttons on a fake platform and checks the recorded printer calls,
// the messages and the sheet afterwards. A sheet is first generated, which gives it pupils' and
// teachers' lines; view or markCells then fills shownLine, and the press prints from there. The
// printer's log is a list of strings such as "x 1000" or "print ...", compared whole or searched
// by position. The expected grid comes from gridCalls, with fixed landmarks as a second opinion.
// The two metatype declarations let the enums serve as columns of the data tables.
Q_DECLARE_METATYPE(shell::Program)
Q_DECLARE_METATYPE(worksheet::PrintButton)

namespace {

// Both messages are compared exactly, and they separate two outcomes: no usable font leaves the
// page unstarted, while a printer failure once calls have begun is followed by "kill".
const QString noCourier = QStringLiteral("Devi installare il font Courier o il font Courier New");
const QString printerProblem = QStringLiteral("Problema di stampa nella stampante utilizzata.");

// The fake's default font list: "Arial", "Courier New", "Courier"; the choice stops at index 1.
const QStringList fontChoiceCalls{"fontCount", "fontName 0", "fontName 1", "font Courier New"};

// The page's geometry as the teacher sees the sheet: four columns, three bands 4500 twips
// apart, operations 400 twips apart.
const int columnX[4] = {1000, 3500, 6000, 8500};
// Ten operations span 9 * 400 = 3600 twips, so the first band ends at 5600, before the next begins
// at 6500, and the last ends at 14600, above the footer's first line at 15100.
const int bandTop[3] = {2000, 6500, 11000};

// An empty text still gives an entry, "print " with its trailing space; printsWhatShownLineHolds
// counts exactly that string to find the empty cells.
QString print(const QString &text)
{
    return QStringLiteral("print ") + text;
}

// A sheet drawn as the window draws it, mode index 2 and the first range button.
Worksheet drawnSheet(Program program, FakePlatform &fake)
{
    // The sheet comes back with its lines generated but nothing chosen for display, so a test has
    // to call view or markCells before pressing a button if it expects text in the grid.
    Worksheet sheet;
    worksheet::generaScheda(sheet, program, worksheet::testing::settingsFor(program, 2, 0), fake.platform);
    return sheet;
}

// What a view button does to shownLine.
void view(Worksheet &sheet, PrintButton version)
{
    // Only a reference to the table is taken, and any version other than Pupils selects the
    // teachers' lines.
    const worksheet::LineTable &lines = version == PrintButton::Pupils ? sheet.pupilLine : sheet.teacherLine;
    // The tables are indexed from 1, and the copy stops at the sheet's current counts. Cells
    // beyond them keep what they held, which printsWhatShownLineHolds depends on.
    for (int e = 1; e <= sheet.exerciseCount; ++e)
        for (int o = 1; o <= sheet.operationsPerExercise; ++o)
            sheet.shownLine[e][o] = lines[e][o];
}

// Distinct texts, so that each line's place can be read off the log.
void markCells(Worksheet &sheet)
{
    // The loops run to the maximum sizes and ignore the sheet's counts, so a cell outside a
    // reduced grid also holds text and would show up in the log if it were printed.
    for (int e = 1; e <= worksheet::maxExercises; ++e)
        for (int o = 1; o <= worksheet::maxOperations; ++o)
            sheet.shownLine[e][o] = QStringLiteral("e%1o%2").arg(e).arg(o);
}

// Builds three entries per cell: x, y, text. Exercises fill a band of four columns from left to
// right before moving down. Exercise 6, operation 3: column index 5 % 4 = 1 gives x 3500, band 5 /
// 4 = 1 gives y 6500 + 800 = 7300.
QStringList gridCalls(const Worksheet &sheet, int exercises, int operations)
{
    QStringList log;
    for (int e = 1; e <= exercises; ++e)
        for (int o = 1; o <= operations; ++o)
            log << QStringLiteral("x %1").arg(columnX[(e - 1) % 4])
                << QStringLiteral("y %1").arg(bandTop[(e - 1) / 4] + 400 * (o - 1)) << print(sheet.shownLine[e][o]);
    return log;
}

// The position set before each printed text, as "x y".
QString positionOf(const QStringList &log, const QString &text)
{
    // The match is on the whole entry, so "e1o1" does not find "e1o10", but a repeated text yields
    // its first place. An index below 2 covers both a missing text (-1) and one with no room for x
    // and y before it; mid(2) strips the "x " or "y " prefix.
    const qsizetype at = log.indexOf(print(text));
    return at < 2 ? QString() : log[at - 2].mid(2) + QLatin1Char(' ') + log[at - 1].mid(2);
}

// Reads the entry just before each print as a y. That holds for the grid and the footer; in the
// heading a "size" call stands there, whose remainder is no number, so the first two values are 0
// and callers use the list from index 2 on.
QList<int> printedYs(const QStringList &log)
{
    QList<int> ys;
    for (qsizetype i = 2; i < log.size(); ++i)
        if (log[i].startsWith(QLatin1String("print ")))
            ys << log[i - 1].mid(2).toInt();
    return ys;
}

// Compares the line tables, the counts, the button's record and the captions, so a difference in
// any of them after a failed or repeated print is noticed.
bool sameSheet(const Worksheet &a, const Worksheet &b)
{
    return a.pupilLine == b.pupilLine && a.teacherLine == b.teacherLine && a.shownLine == b.shownLine
           && a.exerciseCount == b.exerciseCount && a.operationsPerExercise == b.operationsPerExercise
           && a.shownVersion == b.shownVersion && a.printCredit == b.printCredit && a.rangeCaption == b.rangeCaption
           && a.modeCaption == b.modeCaption && a.objective == b.objective && a.levelLabel == b.levelLabel;
}

// Feeds the failure test, which makes two rows from each entry; a program left out of this list is
// not tried with failing calls.
const QList<Program> worksheetPrograms{Program::sheetquad,   Program::sheetup,    Program::sheetupdown,
                                       Program::sheettimesplit, Program::sheetdown, Program::sheetsplit,
                                       Program::sheettimes};

} // namespace

// Qt Test runs the private slots as test functions. Each test creates its own FakePlatform, so
// logs, message lists and failure settings do not carry over from one test to another.
class TestPrintout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row; the two names must stay in step.
    void pageOfEachProgram_data();
    void pageOfEachProgram();
    void gridLandmarks();
    void extentOfTheGrid_data();
    void extentOfTheGrid();
    void printsWhatShownLineHolds();
    void twoPressesPrintTwoSamePages();

    void buttons_data();
    void buttons();
    void buttonAfterEitherView_data();
    void buttonAfterEitherView();

    void fontChoice_data();
    void fontChoice();
    void noCourierFont_data();
    void noCourierFont();

    void printerFailureAtEachCall_data();
    void printerFailureAtEachCall();
    void noPrinterInstalled();
    void whatThePrinterSaysIsShown();
};

void TestPrintout::pageOfEachProgram_data()
{
    // Values are streamed into a row in the order of these columns, and QFETCH finds them by
    // column name and type, so a new column needs a value at the same place in every row.
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<bool>("courierInHeading");
    QTest::addColumn<bool>("courierBeforeFooter");
    QTest::addColumn<QString>("modeCaption");
    QTest::addColumn<QString>("objective");
    QTest::addColumn<QString>("levelLine");
    QTest::addColumn<QString>("teachersCredit");
    QTest::addColumn<bool>("creditBeforeLevel");

    // The texts are compared character by character: a leading space, a closing colon or its
    // absence is part of what the page must print. This row expects the pupils' credit although
    // the teachers' button is pressed.
    QTest::newRow("sheetquad") << Program::sheetquad << "Cognome e nome: " << false << false
                               << " Calcola il risultato o il termine"
                               << QString::fromUtf8("Saper eseguire le quattro attività operative")
                               << QString::fromUtf8("Livello di dificoltà: Numeri da 1 a 30")
                               << "Scheda per alunni stampata con Zentora" << false;
    // The one program that sets Courier a second time, between the grid and the footer.
    QTest::newRow("sheetup") << Program::sheetup << "Nome e cognome" << true << true
                             << "Calcola ed inserisci la somma o l'addendo"
                             << QString::fromUtf8("Saper eseguire attività aadditive con i numeri\"")
                             << QString::fromUtf8("livello di difficoltà: Numeri da 1 a 20")
                             << "Scheda per docenti stampata con Varido" << false;
    QTest::newRow("sheetupdown") << Program::sheetupdown << "Cognome e nome:" << true << false
                                 << "Calcola il risultato o il termine."
                                 << QString::fromUtf8(
                                        "Addizioni e sottrazioni: saper eseguire due attività operative (+ -)")
                                 << QString::fromUtf8("Livello difficoltà: Numeri da 1 a 30")
                                 << "Scheda per docenti stampata con il file: Pellumo" << false;
    QTest::newRow("sheettimesplit") << Program::sheettimesplit << "Cognome e nome:" << true << false
                                    << " Calcola il risultato o il termine"
                                    << QString::fromUtf8(
                                           "Moltiplicazioni e divisioni: saper eseguire due attività operative")
                                    << QString::fromUtf8("Livello di difficoltà: Numeri da 1 a 30")
                                    << "Scheda per docenti stampata con Tresko" << false;
    QTest::newRow("sheetdown") << Program::sheetdown << "Cognome e nome:" << false << false
                               << "Calcola ed inserisci il minuendo, l'addendo o il resto/differenza"
                               << QString::fromUtf8("Saper eseguire attività sottrattive con i numeri")
                               << QString::fromUtf8("Livello di difficoltà: Numeri da 1 a 20")
                               << "Scheda per docenti stampata con Millaro" << false;
    // As with sheetquad, the teachers' button is expected to print the pupils' credit here.
    QTest::newRow("sheetsplit") << Program::sheetsplit << "Cognome e nome:" << false << false
                                << "Calcola ed inserisci il quoto, il dividendo o il divisore "
                                << QString::fromUtf8("Saper eseguire attività partitive con i numeri")
                                << QString::fromUtf8("Livello di difficoltà: Numeri da 1 a 30")
                                << "Scheda per alunni stampata con Quintel" << false;
    // The one row with the last two footer lines exchanged: the credit is printed at y 15300 and
    // the level at 15500.
    QTest::newRow("sheettimes") << Program::sheettimes << "Cognome e nome:" << true << false
                                << "Calcola ed inserisci il prodotto o il fattore "
                                << QString::fromUtf8("Saper eseguire attività replicative con i numeri")
                                << QString::fromUtf8("Livello di difficoltà Numeri da 1 a 30")
                                << "Scheda per docenti stampata con Oberix" << true;
}

// The teachers' button after the pupils' view, on a full sheet: every call of the page.
void TestPrintout::pageOfEachProgram()
{
    QFETCH(Program, program);
    QFETCH(QString, nameLine);
    QFETCH(bool, courierInHeading);
    QFETCH(bool, courierBeforeFooter);
    QFETCH(QString, modeCaption);
    QFETCH(QString, objective);
    QFETCH(QString, levelLine);
    QFETCH(QString, teachersCredit);
    QFETCH(bool, creditBeforeLevel);

    // View and button differ on purpose. With the pupils' lines shown and the teachers' button
    // pressed, the log tells which part of the page follows the view and which the button.
    FakePlatform fake;
    Worksheet sheet = drawnSheet(program, fake);
    view(sheet, PrintButton::Pupils);
    worksheet::pressPrintButton(shell::variant(program), sheet, PrintButton::Teachers, fake.platform);

    // The list is built in the order of the page: font choice, heading, grid, footer. The optional
    // Courier calls have to be inserted at their exact places, because the comparison is by
    // position.
    QStringList expected = fontChoiceCalls;
    if (courierInHeading)
        expected << "font Courier";
    // The size is set after the position and before the text in the heading. The "size 10" that
    // closes this group already belongs to the grid and is the teachers' size.
    expected << "x 1000" << "y 1000" << "size 14" << print(nameLine) << "x 1000" << "y 1500" << "size 12"
             << print(modeCaption) << "size 10";
    // A full sheet gives 12 * 10 cells of three calls, 360 entries.
    expected << gridCalls(sheet, 12, 10);
    if (courierBeforeFooter)
        expected << "font Courier";
    // The footer stands at fixed heights; creditBeforeLevel only swaps the two texts at 15300 and
    // 15500, not the positions.
    expected << "size 8" << "x 1000" << "y 15100" << print(objective) << "x 1000" << "y 15300"
             << print(creditBeforeLevel ? teachersCredit : levelLine) << "x 1000" << "y 15500"
             << print(creditBeforeLevel ? levelLine : teachersCredit) << "end";

    // Comparing the whole log catches an additional or misplaced call as well as a missing one.
    QCOMPARE(fake.printers.log, expected);
    QVERIFY(fake.messages.calls.empty());
    QCOMPARE(fake.printers.opened, 1);
    // The pupils' lines, not the teachers': the page prints what the window showed.
    QVERIFY(fake.printers.log.contains(print(sheet.pupilLine[12][10])));
    // Complements the check above: the first teachers' line must be absent from the entire log.
    QVERIFY(!fake.printers.log.contains(print(sheet.teacherLine[1][1])));
    // Joining the log into one string looks for "bold" anywhere in any entry, whatever form such a
    // call would take.
    QVERIFY(!fake.printers.log.join('\n').contains(QLatin1String("bold")));
}

// A few places read straight off the layout, so that an error shared by the code and gridCalls shows.
void TestPrintout::gridLandmarks()
{
    FakePlatform fake;
    Worksheet sheet = drawnSheet(Program::sheetquad, fake);
    // positionOf stops at the first match, so the generated lines are replaced by texts that occur
    // once each.
    markCells(sheet);
    worksheet::pressPrintButton(shell::variant(Program::sheetquad), sheet, PrintButton::Pupils, fake.platform);
    const QStringList &log = fake.printers.log;
    QCOMPARE(positionOf(log, "e1o1"), QStringLiteral("1000 2000"));
    QCOMPARE(positionOf(log, "e1o10"), QStringLiteral("1000 5600"));
    // Second column, third operation: 2000 + 2 * 400 = 2800.
    QCOMPARE(positionOf(log, "e2o3"), QStringLiteral("3500 2800"));
    QCOMPARE(positionOf(log, "e4o1"), QStringLiteral("8500 2000"));
    QCOMPARE(positionOf(log, "e5o1"), QStringLiteral("1000 6500"));
    // Exercise 7 is the third of the second band: x 6000, y 6500 + 4 * 400 = 8100.
    QCOMPARE(positionOf(log, "e7o5"), QStringLiteral("6000 8100"));
    QCOMPARE(positionOf(log, "e8o10"), QStringLiteral("8500 10100"));
    QCOMPARE(positionOf(log, "e9o1"), QStringLiteral("1000 11000"));
    // The last cell of a full sheet: 11000 + 9 * 400 = 14600.
    QCOMPARE(positionOf(log, "e12o10"), QStringLiteral("8500 14600"));
    // Exercises in order, all operations of one before the next.
    QVERIFY(log.indexOf(print("e1o10")) < log.indexOf(print("e2o1")));
    QVERIFY(log.indexOf(print("e4o10")) < log.indexOf(print("e5o1")));
    // Neighbouring operations are three entries apart because each cell sets its own x and y
    // before its text.
    QCOMPARE(log.indexOf(print("e1o2")) - log.indexOf(print("e1o1")), 3);
}

void TestPrintout::extentOfTheGrid_data()
{
    QTest::addColumn<int>("exercises");
    QTest::addColumn<int>("operations");
    // The rows fill one, two or three bands and vary the number of operations separately, so a
    // mix-up of the two counts would show.
    QTest::newRow("4 exercises by 5 operations") << 4 << 5;
    QTest::newRow("4 exercises by 10 operations") << 4 << 10;
    QTest::newRow("8 exercises by 10 operations") << 8 << 10;
    QTest::newRow("12 exercises by 5 operations") << 12 << 5;
}

// The counts read at the moment of printing; bands stay in place and the footer stays at the foot.
void TestPrintout::extentOfTheGrid()
{
    QFETCH(int, exercises);
    QFETCH(int, operations);
    FakePlatform fake;
    Worksheet sheet = drawnSheet(Program::sheetdown, fake);
    // All cells are marked before the counts are reduced. Text is therefore waiting outside the
    // requested extent, and a print that ignored the counts would put it in the log.
    markCells(sheet);
    sheet.exerciseCount = exercises;
    sheet.operationsPerExercise = operations;
    worksheet::pressPrintButton(shell::variant(Program::sheetdown), sheet, PrintButton::Pupils, fake.platform);

    const QStringList &log = fake.printers.log;
    // The search starts at the mode caption because the caption itself is preceded by a "size 12";
    // the first one after it opens the grid.
    const qsizetype gridStart = log.indexOf("size 12", log.indexOf(print(sheet.modeCaption)));
    // For 4 exercises by 5 operations this takes 3 * 20 = 60 entries.
    QCOMPARE(log.mid(gridStart + 1, 3 * exercises * operations), gridCalls(sheet, exercises, operations));
    // The footer's size follows the last cell directly, since this program sets no font before the
    // footer. The check also shows that the grid ends where the counts say.
    QCOMPARE(log.at(gridStart + 1 + 3 * exercises * operations), QStringLiteral("size 8"));

    QList<int> ys = printedYs(log);
    // Two heading lines, the cells and three footer lines; 4 by 5 makes 25 printed texts.
    QCOMPARE(ys.size(), 2 + exercises * operations + 3);
    QCOMPARE(ys.mid(ys.size() - 3), (QList<int>{15100, 15300, 15500}));
    // For 8 exercises by 10 operations: band index 7 / 4 = 1, so 6500 + 3600 = 10100.
    const int lowestGridY = bandTop[(exercises - 1) / 4] + 400 * (operations - 1);
    // The first two values belong to the heading and the last three to the footer, so both are
    // left out of the range check.
    for (int y : ys.mid(2, exercises * operations))
        QVERIFY2(y >= 2000 && y <= lowestGridY, qPrintable(QString::number(y)));
    // A literal for the smallest grid, 2000 + 4 * 400, checks the formula itself.
    if (exercises == 4 && operations == 5)
        QCOMPARE(lowestGridY, 3600);
}

// Options changed after the last view: the new extent prints whatever shownLine holds, the lines
// of an earlier view or nothing at all.
void TestPrintout::printsWhatShownLineHolds()
{
    FakePlatform fake;
    const shell::ProgramVariant &v = shell::variant(Program::sheetquad);
    Worksheet sheet = drawnSheet(Program::sheetquad, fake);
    // The counts are reduced before the view and raised after it, so shownLine holds 20 lines
    // while the print is asked for 120.
    sheet.exerciseCount = 4;
    sheet.operationsPerExercise = 5;
    view(sheet, PrintButton::Teachers);
    sheet.exerciseCount = 12;
    sheet.operationsPerExercise = 10;
    worksheet::pressPrintButton(v, sheet, PrintButton::Pupils, fake.platform);

    const QStringList &log = fake.printers.log;
    // Exercise 4, operation 5 is the last cell copied by the view: fourth column, 2000 + 4 * 400 =
    // 3600.
    QCOMPARE(positionOf(log, sheet.teacherLine[4][5]), QStringLiteral("8500 3600"));
    // Operation 6 lies just outside the viewed extent and has stayed empty.
    QVERIFY(sheet.shownLine[4][6].isEmpty());
    const qsizetype gridStart = log.indexOf("size 12", log.indexOf(print(sheet.modeCaption)));
    // 360 entries are 120 cells of three calls; the empty cells still get their position and an
    // empty print.
    const QStringList grid = log.mid(gridStart + 1, 360);
    QCOMPARE(grid, gridCalls(sheet, 12, 10));
    // Counts entries equal to "print " exactly: 100 cells outside the view, which also requires
    // that none of the 20 viewed lines is empty.
    QCOMPARE(grid.count(QStringLiteral("print ")), 120 - 20);

    // A later view of a new, smaller sheet leaves the rest of the earlier view in place.
    Worksheet earlier = sheet;
    // The counts are now 12 by 10, so this view fills every cell with the first sheet's teachers'
    // lines, kept in the copy for comparison.
    view(sheet, PrintButton::Teachers);
    // The same sheet is generated anew with the second range button. The lines and the level label
    // change, while shownLine has to keep the earlier view for the checks below.
    worksheet::generaScheda(sheet, Program::sheetquad, worksheet::testing::settingsFor(Program::sheetquad, 2, 1),
                            fake.platform);
    sheet.exerciseCount = 4;
    sheet.operationsPerExercise = 5;
    view(sheet, PrintButton::Pupils);
    sheet.exerciseCount = 12;
    sheet.operationsPerExercise = 10;
    // Without clearing, texts from the first print could satisfy the searches that follow.
    fake.printers.log.clear();
    worksheet::pressPrintButton(v, sheet, PrintButton::Pupils, fake.platform);
    QVERIFY(fake.printers.log.contains(print(sheet.pupilLine[1][1])));
    // Cell 12, 10 is outside the 4 by 5 view, so the first sheet's line must still be printed
    // there.
    QVERIFY(fake.printers.log.contains(print(earlier.teacherLine[12][10])));
    // The footer follows the new range although most of the grid is still from the old one.
    QVERIFY(fake.printers.log.contains(print(QString::fromUtf8("Livello di dificoltà: Numeri da 30 a 60"))));
}

void TestPrintout::twoPressesPrintTwoSamePages()
{
    FakePlatform fake;
    Worksheet sheet = drawnSheet(Program::sheetsplit, fake);
    view(sheet, PrintButton::Pupils);
    // The lines are copied before the first press, so that the comparison at the end covers both
    // presses.
    const Worksheet before = sheet;
    const shell::ProgramVariant &v = shell::variant(Program::sheetsplit);
    worksheet::pressPrintButton(v, sheet, PrintButton::Pupils, fake.platform);
    const QStringList one = fake.printers.log;
    worksheet::pressPrintButton(v, sheet, PrintButton::Pupils, fake.platform);
    // The second press repeats the font choice too, so the log must be the first page twice over,
    // from "fontCount" to "end".
    QCOMPARE(fake.printers.log, one + one);
    QCOMPARE(fake.printers.opened, 2);
    QCOMPARE(sheet.shownLine, before.shownLine);
    QCOMPARE(sheet.pupilLine, before.pupilLine);
}

void TestPrintout::buttons_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<PrintButton>("button");
    QTest::addColumn<int>("shownVersion");
    QTest::addColumn<QString>("credit");

    // The lambda turns the plain literal into a QString and keeps the values in the order of the
    // four columns.
    const auto row = [](const char *name, Program p, PrintButton b, int version, const char *credit) {
        QTest::newRow(name) << p << b << version << QString::fromUtf8(credit);
    };
    const PrintButton pupils = PrintButton::Pupils, teachers = PrintButton::Teachers;
    row("sheetquad pupils", Program::sheetquad, pupils, 1, "Scheda per alunni stampata con Zentora");
    // For sheetquad and sheetsplit the credit stays the pupils' one while the version recorded is
    // still 2, so the two columns cannot be derived from each other.
    row("sheetquad teachers: the pupils' credit", Program::sheetquad, teachers, 2,
        "Scheda per alunni stampata con Zentora");
    row("sheetup pupils", Program::sheetup, pupils, 1, "Scheda per alunni stampata con Varido");
    row("sheetup teachers", Program::sheetup, teachers, 2, "Scheda per docenti stampata con Varido");
    row("sheetupdown pupils", Program::sheetupdown, pupils, 1, "Scheda per alunni stampata con il file: Pellumo");
    row("sheetupdown teachers", Program::sheetupdown, teachers, 2, "Scheda per docenti stampata con il file: Pellumo");
    row("sheettimesplit pupils", Program::sheettimesplit, pupils, 1, "Scheda per alunni stampata con Tresko");
    row("sheettimesplit teachers", Program::sheettimesplit, teachers, 2, "Scheda per docenti stampata con Tresko");
    row("sheetdown pupils", Program::sheetdown, pupils, 1, "Scheda per alunni stampata con Millaro");
    row("sheetdown teachers", Program::sheetdown, teachers, 2, "Scheda per docenti stampata con Millaro");
    row("sheetsplit pupils", Program::sheetsplit, pupils, 1, "Scheda per alunni stampata con Quintel");
    row("sheetsplit teachers: the pupils' credit", Program::sheetsplit, teachers, 2,
        "Scheda per alunni stampata con Quintel");
    row("sheettimes pupils", Program::sheettimes, pupils, 1, "Scheda per alunni stampata con Oberix");
    row("sheettimes teachers", Program::sheettimes, teachers, 2, "Scheda per docenti stampata con Oberix");
}

// Each button records its choice in the sheet and prints its grid size and credit.
void TestPrintout::buttons()
{
    QFETCH(Program, program);
    QFETCH(PrintButton, button);
    QFETCH(int, shownVersion);
    QFETCH(QString, credit);

    FakePlatform fake;
    Worksheet sheet = drawnSheet(program, fake);
    view(sheet, PrintButton::Pupils);
    worksheet::pressPrintButton(shell::variant(program), sheet, button, fake.platform);

    // The record is 1 for the pupils' button and 2 for the teachers', independent of the view made
    // before.
    QCOMPARE(sheet.shownVersion, shownVersion);
    QCOMPARE(sheet.printCredit, credit);
    const QStringList &log = fake.printers.log;
    QCOMPARE(log.count(print(credit)), 1);
    // The entry right after the mode caption is the grid's size. If the caption were missing, the
    // index would become 0 and the comparison would meet "fontCount" and fail.
    const qsizetype gridSize = log.indexOf(print(sheet.modeCaption)) + 1;
    QCOMPARE(log.at(gridSize), shownVersion == 1 ? QStringLiteral("size 12") : QStringLiteral("size 10"));
    QCOMPARE(log.last(), QStringLiteral("end"));
}

void TestPrintout::buttonAfterEitherView_data()
{
    QTest::addColumn<PrintButton>("shown");
    QTest::addColumn<PrintButton>("button");
    QTest::addColumn<QString>("gridSize");
    QTest::addColumn<QString>("credit");
    // The four rows are all combinations of view and button; within them the size and the credit
    // change with the button alone.
    QTest::newRow("pupils' button, pupils' view") << PrintButton::Pupils << PrintButton::Pupils << "size 12"
                                                  << "Scheda per alunni stampata con Oberix";
    QTest::newRow("pupils' button, teachers' view") << PrintButton::Teachers << PrintButton::Pupils << "size 12"
                                                    << "Scheda per alunni stampata con Oberix";
    QTest::newRow("teachers' button, pupils' view") << PrintButton::Pupils << PrintButton::Teachers << "size 10"
                                                    << "Scheda per docenti stampata con Oberix";
    QTest::newRow("teachers' button, teachers' view") << PrintButton::Teachers << PrintButton::Teachers
                                                      << "size 10" << "Scheda per docenti stampata con Oberix";
}

// The view chooses the lines, the button the size and the credit.
void TestPrintout::buttonAfterEitherView()
{
    QFETCH(PrintButton, shown);
    QFETCH(PrintButton, button);
    QFETCH(QString, gridSize);
    QFETCH(QString, credit);

    FakePlatform fake;
    Worksheet sheet = drawnSheet(Program::sheettimes, fake);
    view(sheet, shown);
    worksheet::pressPrintButton(shell::variant(Program::sheettimes), sheet, button, fake.platform);

    const worksheet::LineTable &lines = shown == PrintButton::Pupils ? sheet.pupilLine : sheet.teacherLine;
    const QStringList &log = fake.printers.log;
    // Starts at the caption for the same reason as in extentOfTheGrid: with the pupils' size, an
    // earlier "size 12" belongs to the heading.
    const qsizetype at = log.indexOf(gridSize, log.indexOf(print(sheet.modeCaption)));
    QVERIFY(at > 0);
    // The text is the third entry of its cell, so cell 1, 1 is at + 3 and cell 2, 1 is at + 3 * 11
    // = at + 33.
    for (int e = 1; e <= 12; ++e)
        for (int o = 1; o <= 10; ++o)
            QCOMPARE(log.at(at + 3 * (10 * (e - 1) + o)), print(lines[e][o]));
    QCOMPARE(positionOf(log, credit), QStringLiteral("1000 15300")); // this program's credit is the middle line
}

void TestPrintout::fontChoice_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QStringList>("fontCalls"); // every font name set on the page, in order

    // One list lacks plain "Courier", the other has it ahead of "Courier New"; between them they
    // show that the first match in the printer's order is chosen.
    const QStringList newOnly{"Arial", "Courier New"};
    const QStringList both{"Courier", "Courier New"};
    QTest::newRow("sheetquad, Courier New only") << Program::sheetquad << newOnly << QStringList{"font Courier New"};
    QTest::newRow("sheetdown, Courier New only") << Program::sheetdown << newOnly << QStringList{"font Courier New"};
    QTest::newRow("sheetsplit, Courier New only")
        << Program::sheetsplit << newOnly << QStringList{"font Courier New"};
    // Courier is expected in the heading even though the printer's list does not contain it: that
    // call does not depend on the font choice.
    QTest::newRow("sheetupdown, Courier New only")
        << Program::sheetupdown << newOnly << QStringList{"font Courier New", "font Courier"};
    QTest::newRow("sheettimesplit, Courier New only")
        << Program::sheettimesplit << newOnly << QStringList{"font Courier New", "font Courier"};
    QTest::newRow("sheettimes, Courier New only")
        << Program::sheettimes << newOnly << QStringList{"font Courier New", "font Courier"};
    // Three font calls: the choice, the heading, and the one before the footer.
    QTest::newRow("sheetup, Courier New only: Courier set again before the footer")
        << Program::sheetup << newOnly << QStringList{"font Courier New", "font Courier", "font Courier"};
    QTest::newRow("sheetquad, Courier listed first") << Program::sheetquad << both << QStringList{"font Courier"};
}

void TestPrintout::fontChoice()
{
    QFETCH(Program, program);
    QFETCH(QStringList, fonts);
    QFETCH(QStringList, fontCalls);

    FakePlatform fake;
    // The list has to be replaced before the press, which is when the fonts are asked for.
    fake.printers.fonts = fonts;
    Worksheet sheet = drawnSheet(program, fake);
    view(sheet, PrintButton::Pupils);
    worksheet::pressPrintButton(shell::variant(program), sheet, PrintButton::Pupils, fake.platform);

    QStringList setFonts;
    // The space in "font " keeps "fontCount" and the "fontName" queries out of the result.
    for (const QString &call : fake.printers.log)
        if (call.startsWith(QLatin1String("font ")))
            setFonts << call;
    QCOMPARE(setFonts, fontCalls);
    QVERIFY(fake.messages.calls.empty());
    QCOMPARE(fake.printers.log.last(), QStringLiteral("end"));
    // The chosen font is in force before the first text, whatever the heading sets after it.
    QVERIFY(fake.printers.log.indexOf(fontCalls.first()) < fake.printers.log.indexOf(QRegularExpression("print .*")));
}

void TestPrintout::noCourierFont_data()
{
    QTest::addColumn<QStringList>("fonts");
    // The comparison of names is case-sensitive, so none of these counts as a match.
    QTest::newRow("other letter cases only") << QStringList{"Arial", "courier", "COURIER NEW", "Courier new"};
    // A longer name or a leading space is no match either; the whole name must be equal.
    QTest::newRow("names that only begin so") << QStringList{"Courier New Bold", "Courier 10 Pitch", " Courier"};
    // With an empty list the log is "fontCount" alone, without a single name query.
    QTest::newRow("no fonts at all") << QStringList{};
}

// The message of the font choice, and nothing sent to the printer: no text, no end, no abort.
void TestPrintout::noCourierFont()
{
    QFETCH(QStringList, fonts);
    FakePlatform fake;
    fake.printers.fonts = fonts;
    Worksheet sheet = drawnSheet(Program::sheetup, fake);
    view(sheet, PrintButton::Pupils);
    worksheet::pressPrintButton(shell::variant(Program::sheetup), sheet, PrintButton::Teachers, fake.platform);

    // The count is checked first because QCOMPARE leaves the test on failure, so the indexing
    // below is not reached with an empty list.
    QCOMPARE(int(fake.messages.calls.size()), 1);
    QCOMPARE(fake.messages.calls[0].text, noCourier);
    QCOMPARE(fake.messages.calls[0].title, QStringLiteral("Varido"));
    QCOMPARE(fake.messages.calls[0].buttons, platform::MessageButtons::Ok);
    // Every name is asked for once, in order, as no match stops the search early; for three fonts
    // the log has four entries.
    QStringList expected{"fontCount"};
    for (int i = 0; i < fonts.size(); ++i)
        expected << QStringLiteral("fontName %1").arg(i);
    QCOMPARE(fake.printers.log, expected);
}

void TestPrintout::printerFailureAtEachCall_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<PrintButton>("button");
    // Seven programs and two buttons make 14 rows, named after the program so that a failing row
    // can be recognised.
    for (Program p : worksheetPrograms) {
        const QString name = shell::variant(p).name;
        QTest::newRow(qPrintable(name + " teachers")) << p << PrintButton::Teachers;
        QTest::newRow(qPrintable(name + " pupils")) << p << PrintButton::Pupils;
    }
}

// The fault mended: a failure anywhere, heading and font list included, neither ends the program
// nor leaves half a page; one message, the page aborted, the sheet as it was, the next print whole.
void TestPrintout::printerFailureAtEachCall()
{
    QFETCH(Program, program);
    QFETCH(PrintButton, button);
    const shell::ProgramVariant &v = shell::variant(program);

    // An undisturbed print supplies both the expected log and the number of calls, so the loop
    // below covers the whole page without a fixed count.
    FakePlatform reference;
    Worksheet sheet = drawnSheet(program, reference);
    view(sheet, PrintButton::Teachers);
    // The press is made on a copy: sheet remains as it was before any button, and printed shows
    // what a successful press leaves in it.
    Worksheet printed = sheet;
    worksheet::pressPrintButton(v, printed, button, reference.platform);
    const QStringList whole = reference.printers.log;
    const int calls = reference.printers.calls;
    QCOMPARE(whole.last(), QStringLiteral("end"));

    // Calls are numbered from 1 and log entries from 0, so the call that fails is the one at
    // whole[failing - 1].
    for (int failing = 1; failing <= calls; ++failing) {
        const QByteArray where = QByteArray("failure at call ") + QByteArray::number(failing) + " ("
                                 + whole.value(failing - 1).toUtf8() + ")";
        FakePlatform fake;
        fake.printers.failAtCall = failing;
        // Each round starts from the unpressed sheet, so one failure cannot influence the next.
        Worksheet mine = sheet;
        worksheet::pressPrintButton(v, mine, button, fake.platform);

        QVERIFY2(fake.messages.calls.size() == 1, where);
        QCOMPARE(fake.messages.calls[0].text, printerProblem);
        QCOMPARE(fake.messages.calls[0].title, v.productName);
        QCOMPARE(fake.messages.calls[0].buttons, platform::MessageButtons::Ok);
        // The failing call itself is not logged. A failure at call 1 leaves just "kill"; one at
        // call 5 leaves the four calls of the font choice and then "kill".
        QVERIFY2(fake.printers.log == whole.mid(0, failing - 1) + QStringList{"kill"}, where);
        // The comparison is with the pressed copy, not with sheet: the button's version and credit
        // stay recorded even when the page is aborted.
        QVERIFY2(sameSheet(mine, printed), where);

        // Printing again on the same fake must give a whole page. failAtCall is still set, but its
        // number was used up by the first press, and the message count has to remain at one.
        fake.printers.log.clear();
        worksheet::pressPrintButton(v, mine, button, fake.platform);
        QVERIFY2(fake.printers.log == whole, where);
        QVERIFY2(fake.messages.calls.size() == 1, where);
        QVERIFY2(sameSheet(mine, printed), where);
    }
}

void TestPrintout::noPrinterInstalled()
{
    FakePlatform fake;
    // With no printer present the press fails before any call is recorded, unlike the failures
    // above, which end in "kill".
    fake.printers.missing = true;
    const shell::ProgramVariant &v = shell::variant(Program::sheettimesplit);
    Worksheet sheet = drawnSheet(Program::sheettimesplit, fake);
    view(sheet, PrintButton::Pupils);
    Worksheet before = sheet;
    worksheet::pressPrintButton(v, sheet, PrintButton::Teachers, fake.platform);

    QCOMPARE(int(fake.messages.calls.size()), 1);
    QCOMPARE(fake.messages.calls[0].text, printerProblem);
    QCOMPARE(fake.messages.calls[0].title, QStringLiteral("Tresko"));
    // Neither a font query nor an abort is expected, because no page was begun.
    QVERIFY(fake.printers.log.isEmpty());
    QCOMPARE(sheet.shownLine, before.shownLine);

    // The same platform and sheet are used again, so a press that failed must not stand in the way
    // of the next; the message count shows that this one adds none.
    fake.printers.missing = false;
    worksheet::pressPrintButton(v, sheet, PrintButton::Teachers, fake.platform);
    QCOMPARE(fake.printers.log.last(), QStringLiteral("end"));
    QCOMPARE(int(fake.messages.calls.size()), 1);
}

// The worksheet goes through the printouts' one path: a failure in its own words and a notice
// of a page taken are shown as they are, under the program's title.
void TestPrintout::whatThePrinterSaysIsShown()
{
    const shell::ProgramVariant &v = shell::variant(Program::sheetup);
    // The expected texts come from the platform's own message functions, so the test follows their
    // wording and checks only that it is passed on unchanged.
    const QString paused = platform::printMessages::queuePaused(QStringLiteral("Aula3"));
    const QString refused = platform::printMessages::queueNotAccepting(QStringLiteral("Aula3"));
    FakePlatform fake;
    Worksheet sheet = drawnSheet(Program::sheetup, fake);
    view(sheet, PrintButton::Pupils);
    // A notice accompanies a page that was taken: the log ends in "end", and yet a message is
    // shown.
    fake.printers.notice = paused;
    worksheet::pressPrintButton(v, sheet, PrintButton::Pupils, fake.platform);
    QCOMPARE(fake.printers.log.last(), QStringLiteral("end"));

    // Cleared so that the second press can contribute the failure's message and nothing else; the
    // total of two below depends on it.
    fake.printers.notice.clear();
    fake.printers.failureMessage = refused;
    // The fake's call count runs on across presses, so the current count plus one makes the very
    // next call fail.
    fake.printers.failAtCall = fake.printers.calls + 1;
    worksheet::pressPrintButton(v, sheet, PrintButton::Pupils, fake.platform);

    // One message per press, in order: the notice first, then the refusal.
    QCOMPARE(int(fake.messages.calls.size()), 2);
    QCOMPARE(fake.messages.calls[0].text, paused);
    QCOMPARE(fake.messages.calls[1].text, refused);
    QCOMPARE(fake.messages.calls[1].title, v.productName);
    QCOMPARE(fake.printers.log.last(), QStringLiteral("kill"));
}

// The guiless main runs the tests with a QCoreApplication, without a window system. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPrintout)
#include "tst_printout.moc"
