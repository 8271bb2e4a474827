// SPDX-License-Identifier: GPL-3.0-or-later
// Every program's numbering of the catalogue, shown with a fixed pair: the two numbers, the
// operator, the expected answer, where the box and the labels go, and the record head.

#include "drill/DrillVariant.h"
#include "drill/Formatting.h"

#include <QtTest>

using drill::entryForType;
using shell::Program;

// Checks the step from a program's own type number to a finished operation on show. The type picks
// a catalogue entry from the program's row, and the entry together with the program turns one pair
// of numbers into texts, places, expected answer and record head. Both steps take the program's
// variant, since the same entry can be presented differently from one program to another. No
// window is opened: everything compared is a returned value.
Q_DECLARE_METATYPE(Program)

class CatalogueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachTypeOfEachProgram_data();
    void eachTypeOfEachProgram();
    void typeNumbersOutsideTheRowAreRefused();
    void padNumber_data();
    void padNumber();
};

// In the entries with + or -, the sum s = a + b takes the part of the largest number, and in those
// with x or : the product p = a x b does. Subtractions and divisions therefore come out whole and
// never below zero for these pairs. The record head puts a dot where the answer is asked for.
void CatalogueTest::eachTypeOfEachProgram_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("left1");
    QTest::addColumn<int>("left2");
    QTest::addColumn<int>("leftBox");
    QTest::addColumn<bool>("movesSign");
    QTest::addColumn<QString>("head");

    // a = 6, b = 3: s = 9, p = 18.
    auto row = [](const char *name, Program p, int type, int entry, const char *n1, const char *sign, const char *n2,
                  int expected, int l1, int l2, int box, bool moves, const char *head, int a = 6, int b = 3) {
        // The values must go in the order of the addColumn calls above. That is why a and b, last
        // among the parameters so that they can default to 6 and 3, are moved up behind the type.
        QTest::newRow(name) << p << type << a << b << entry << QString::fromUtf8(n1) << QString::fromUtf8(sign)
                            << QString::fromUtf8(n2) << expected << l1 << l2 << box << moves
                            << QString::fromUtf8(head);
    };
    const Program q = Program::tallyquad;
    // The places follow the unknown. Asked for the result, the numbers stand at 100 and 4000 and
    // the box at 8000; asked for the first number, the box takes 100 and the numbers 4000 and
    // 8000; asked for the second, the box takes 4000 and the result 8000.
    row("tallyquad 1 C1", q, 1, 1, "6", "+", "3", 9, 100, 4000, 8000, true, " 6 +  3 = . ");
    row("tallyquad 2 C2", q, 2, 2, "9", "-", "3", 6, 100, 4000, 8000, true, " 9 -  3 = . ");
    row("tallyquad 3 C3", q, 3, 3, "6", "x", "3", 18, 100, 4000, 8000, false, " 6 x  3 = . ");
    row("tallyquad 4 C4", q, 4, 4, "18", ":", "3", 6, 100, 4000, 8000, false, "18 :  3 = . ");
    row("tallyquad 5 C5", q, 5, 5, "6", "+", "9", 3, 4000, 8000, 100, true, " . +  6 =  9");
    row("tallyquad 6 C6", q, 6, 6, "6", "+", "9", 3, 100, 8000, 4000, true, " 6 +  . =  9");
    row("tallyquad 7 C7", q, 7, 7, "6", "-", "3", 9, 4000, 8000, 100, true, " . -  6 =  3");
    // Here the second text shown is the result: with 6 and 3 the head reads " . -  6 =  3", so the
    // pupil has to find s = 9.
    row("tallyquad 8 C8 worked example", q, 8, 8, "9", "-", "3", 6, 100, 8000, 4000, true, " 9 -  . =  3");
    row("tallyquad 9 C9", q, 9, 9, "6", "x", "18", 3, 4000, 8000, 100, false, " . x  6 = 18");
    row("tallyquad 10 C10", q, 10, 10, "6", "x", "18", 3, 100, 8000, 4000, false, " 6 x  . = 18");
    row("tallyquad 11 C11", q, 11, 11, "6", ":", "3", 18, 4000, 8000, 100, false, " . :  6 =  3");
    row("tallyquad 12 C12", q, 12, 12, "18", ":", "3", 6, 100, 8000, 4000, false, "18 :  . =  3");
    row("tallyquad two-digit numbers, no pad", q, 1, 1, "12", "+", "15", 27, 100, 4000, 8000, true, "12 + 15 = . ", 12,
        15);

    const Program ud = Program::tallyupdown;
    // Types 1 and 2 swap the first two entries, and from type 3 on the entry is the type plus 2. A
    // type number means nothing without its program.
    row("tallyupdown 1 C2", ud, 1, 2, "9", "-", "3", 6, 100, 4000, 8000, true, " 9 -  3 = . ");
    row("tallyupdown 2 C1", ud, 2, 1, "6", "+", "3", 9, 100, 4000, 8000, true, " 6 +  3 = . ");
    row("tallyupdown 3 C5", ud, 3, 5, "6", "+", "9", 3, 4000, 8000, 100, true, " . +  6 =  9");
    row("tallyupdown 4 C6", ud, 4, 6, "6", "+", "9", 3, 100, 8000, 4000, true, " 6 +  . =  9");
    row("tallyupdown 5 C7", ud, 5, 7, "6", "-", "3", 9, 4000, 8000, 100, true, " . -  6 =  3");
    row("tallyupdown 6 C8", ud, 6, 8, "9", "-", "3", 6, 100, 8000, 4000, true, " 9 -  . =  3");
    // With 1 and 9 the sum is 10, so the head has one number without a pad and one with it.
    row("tallyupdown pads 10 and 9", ud, 1, 2, "10", "-", "9", 1, 100, 4000, 8000, true, "10 -  9 = . ", 1, 9);

    const Program up = Program::tallyup;
    // The sign labels do not move in this program although its entries are additions. For the same
    // entry tallyquad says true, so the flag depends on the program too.
    row("tallyup 1 C1", up, 1, 1, "6", "+", "3", 9, 100, 4000, 8000, false, " 6 +  3 = . ");
    row("tallyup 2 C5", up, 2, 5, "6", "+", "9", 3, 4000, 8000, 100, false, " . +  6 =  9");
    row("tallyup 3 C6", up, 3, 6, "6", "+", "9", 3, 100, 8000, 4000, false, " 6 +  . =  9");
    // A zero is shown and padded like any other digit, not left blank.
    row("tallyup a shown 0", up, 1, 1, "7", "+", "0", 7, 100, 4000, 8000, false, " 7 +  0 = . ", 7, 0);

    const Program ts = Program::tallytimesplit;
    row("tallytimesplit 1 C3", ts, 1, 3, "6", "x", "3", 18, 100, 4000, 8000, false, " 6 x  3 = . ");
    row("tallytimesplit 2 C4", ts, 2, 4, "18", ":", "3", 6, 100, 4000, 8000, false, "18 :  3 = . ");
    row("tallytimesplit 3 C9", ts, 3, 9, "6", "x", "18", 3, 4000, 8000, 100, false, " . x  6 = 18");
    row("tallytimesplit 4 C10", ts, 4, 10, "6", "x", "18", 3, 100, 8000, 4000, false, " 6 x  . = 18");
    row("tallytimesplit 5 C11", ts, 5, 11, "6", ":", "3", 18, 4000, 8000, 100, false, " . :  6 =  3");
    row("tallytimesplit 6 C12", ts, 6, 12, "18", ":", "3", 6, 100, 8000, 4000, false, "18 :  . =  3");

    const Program d = Program::tallydown;
    row("tallydown 1 C2", d, 1, 2, "9", "-", "3", 6, 100, 4000, 8000, false, " 9 -  3 = . ");
    // Reversed means that a and b change places against tallyquad: the head is " . -  3 =  6" here
    // and " . -  6 =  3" there. The expected answer stays 9, as the sum does not depend on the
    // order.
    row("tallydown 2 C7 reversed", d, 2, 7, "3", "-", "6", 9, 4000, 8000, 100, false, " . -  3 =  6");
    row("tallydown 3 C8 reversed", d, 3, 8, "9", "-", "6", 3, 100, 8000, 4000, false, " 9 -  . =  6");
    // With 7 and 0 the head is " 7 -  . =  7" and the answer 0, so zero has to be usable as an
    // expected value and cannot stand for "none".
    row("tallydown C8 expecting 0", d, 3, 8, "7", "-", "7", 0, 100, 8000, 4000, false, " 7 -  . =  7", 7, 0);

    const Program sp = Program::tallysplit;
    // The only head in the table whose second number has no pad and whose dot comes after two
    // blanks; entry 4 elsewhere gives "18 :  3 = . ".
    row("tallysplit 1 C4 tight head", sp, 1, 4, "18", ":", "3", 6, 100, 4000, 8000, false, "18 : 3 =  .");
    row("tallysplit 2 C11", sp, 2, 11, "6", ":", "3", 18, 4000, 8000, 100, false, " . :  6 =  3");
    row("tallysplit 3 C12", sp, 3, 12, "18", ":", "3", 6, 100, 8000, 4000, false, "18 :  . =  3");

    const Program t = Program::tallytimes;
    row("tallytimes 1 C3", t, 1, 3, "6", "x", "3", 18, 100, 4000, 8000, false, " 6 x  3 = . ");
    row("tallytimes 2 C9", t, 2, 9, "6", "x", "18", 3, 4000, 8000, 100, false, " . x  6 = 18");
    row("tallytimes 3 C10", t, 3, 10, "6", "x", "18", 3, 100, 8000, 4000, false, " 6 x  . = 18");
}

// The entry's number is compared first, so a wrong numbering is reported as such and not as a
// wrong text further down.
void CatalogueTest::eachTypeOfEachProgram()
{
    QFETCH(Program, program);
    QFETCH(int, type);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, entry);
    QFETCH(QString, n1);
    QFETCH(QString, sign);
    QFETCH(QString, n2);
    QFETCH(int, expected);
    QFETCH(int, left1);
    QFETCH(int, left2);
    QFETCH(int, leftBox);
    QFETCH(bool, movesSign);
    QFETCH(QString, head);

    const drill::DrillVariant &v = drill::drillVariant(program);
    const drill::CatalogueEntry &e = entryForType(v, type);
    QCOMPARE(e.id, entry);
    const drill::Presentation shown = drill::present(v, e, a, b);
    QCOMPARE(shown.number1, n1);
    QCOMPARE(shown.sign, sign);
    QCOMPARE(shown.number2, n2);
    QCOMPARE(shown.expected, expected);
    QCOMPARE(shown.left1, left1);
    QCOMPARE(shown.left2, left2);
    QCOMPARE(shown.leftAnswer, leftBox);
    QCOMPARE(shown.movesSignLabels, movesSign);
    QCOMPARE(shown.recordHead, head);
}

// Types count from 1 and tallyup has three, so 0 and 4 are the nearest numbers outside its row. A
// wrong number must throw, as there is no entry a reference could be returned to.
void CatalogueTest::typeNumbersOutsideTheRowAreRefused()
{
    const drill::DrillVariant &up = drill::drillVariant(Program::tallyup);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, entryForType(up, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, entryForType(up, 4));
    // This program has no drill variant, and asking for one throws in the same way.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, drill::drillVariant(Program::sheetquad));
}

// The rows stand on both sides of the change at 10: a number below it gets one blank, making two
// characters.
void CatalogueTest::padNumber_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("padded");
    QTest::newRow("0 has a pad") << 0 << " 0";
    QTest::newRow("9 has a pad") << 9 << " 9";
    QTest::newRow("10 has none") << 10 << "10";
    QTest::newRow("99 has none") << 99 << "99";
}

// The two functions part below 10: for 9 the padded text is " 9", as used in the record head, and
// the plain one is "9", as shown in the window.
void CatalogueTest::padNumber()
{
    QFETCH(int, x);
    QFETCH(QString, padded);
    QCOMPARE(drill::paddedNumber(x), padded);
    QCOMPARE(drill::numberText(x), QString::number(x));
}

// No widget is created, so a core application without a display is enough.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
