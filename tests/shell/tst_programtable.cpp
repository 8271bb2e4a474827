// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a program's rows are looked up, and the family tables written in it.

#include "drill/DrillVariant.h"
#include "programs/Catalogue.h"
#include "results/ResultsLayout.h"
#include "shell/ProgramTable.h"
#include "shell/ProgramVariant.h"
#include "worksheet/SheetVariant.h"

#include <QTest>

#include <stdexcept>

using shell::Family;
using shell::Program;
using shell::ProgramTable;

// Checks table lookup first on small tables of ints, then on the tables of the suite itself. The
// second part takes the programs one by one: the row from shell::variant gives the family, and the
// family decides which tables must hold the program and which must throw std::out_of_range. The
// programs are made by counting from 0 to shell::programCount, so one added within that count is
// tested without a change here.
Q_DECLARE_METATYPE(Program)

class ProgramTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsEachRowUnderItsProgram();
    void refusesAProgramWithoutARow();
    void refusesAProgramWrittenTwice();
    void familyTablesHoldTheirOwnPrograms_data();
    void familyTablesHoldTheirOwnPrograms();
};

void ProgramTableTest::findsEachRowUnderItsProgram()
{
    // Written out of the enum's order: the row goes with the program named beside it.
    const ProgramTable<int> table{{Program::sheettimes, 14}, {Program::tallyquad, 1}, {Program::sheetquad, 8}};
    QCOMPARE(table[Program::tallyquad], 1);
    QCOMPARE(table[Program::sheetquad], 8);
    QCOMPARE(table[Program::sheettimes], 14);
}

void ProgramTableTest::refusesAProgramWithoutARow()
{
    const ProgramTable<int> table{{Program::tallyquad, 1}};
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table[Program::tallyupdown]);
    // One past the last program the data loop below makes. A cast value like this must be refused
    // as a missing row is, not used to read beyond the table.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table[Program(shell::programCount)]);
}

void ProgramTableTest::refusesAProgramWrittenTwice()
{
    // The throw has to come from building the table, as no row is looked up here: tallyup stands
    // twice, with 1 and with 3, and neither may quietly win.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             (ProgramTable<int>{{Program::tallyup, 1}, {Program::sheetup, 2}, {Program::tallyup, 3}}));
}

void ProgramTableTest::familyTablesHoldTheirOwnPrograms_data()
{
    QTest::addColumn<Program>("program");
    for (int i = 0; i < shell::programCount; ++i) {
        const Program program = Program(i);
        QTest::newRow(qPrintable(shell::variant(program).name)) << program;
    }
}

void ProgramTableTest::familyTablesHoldTheirOwnPrograms()
{
    QFETCH(Program, program);
    const shell::ProgramVariant &row = shell::variant(program);
    QCOMPARE(row.program, program);
    // The desktop's row, made from the list of programs, is the same program's.
    QCOMPARE(suite::catalogueEntry(program).program, row.name);
    // Both directions are checked, so a row put in the wrong family's table fails here as surely
    // as one left out.
    if (row.family == Family::Drill) {
        QCOMPARE(drill::drillVariant(program).program, program);
        QVERIFY(!drill::drillVariant(program).windowName.isEmpty());
        QVERIFY(!results::resultsLayout(program).windowName.isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, worksheet::sheetVariant(program));
    } else {
        QVERIFY(!worksheet::sheetVariant(program).windowName.isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, drill::drillVariant(program));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, results::resultsLayout(program));
    }
}

QTEST_GUILESS_MAIN(ProgramTableTest)
#include "tst_programtable.moc"
