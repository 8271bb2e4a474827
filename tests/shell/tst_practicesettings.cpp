// SPDX-License-Identifier: GPL-3.0-or-later
// Every mode and every range button of the fourteen programs, pressed in the real start window and
// read back from what it stored. The expected values are written out here on their own, so a slip
// in the variant rows shows up as a failing row.

#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include "tests/support/ProgramRun.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using shell::Program;

namespace {

// Checks, for each program, that choosing a mode and pressing a range button stores the expected
// numbers and texts in the session's settings. Button, Mode and Expected form a table written by
// hand, and expectations() hands it to the data-driven test, one row per program. That test starts
// the session, checks the start window's list and buttons, then goes through every pairing of mode
// and button. A second test shows that a choice in the list stays without effect until a range
// button is pressed.
struct Button
{
    // Compared character by character, so double spaces count, as in "NUMERO MAX DA 1 A  20".
    const char *caption;
    // The values the press has to store, not a reading of the caption: "Numero max da 60 a 99" in
    // tallyquad stores 60 and 98. The level is 0 throughout sheetdown, sheetsplit and sheettimes.
    int rangeMin, rangeMax, level;
    const char *rangeCaption; // worksheet programs
};

struct Mode
{
    // The entry's text in Combo1, at the same index as the mode has in its list.
    const char *listText;
    const char *instruction; // drill: Label1 of the drill window; worksheet: modeCaption
    // In each program the first two modes meet and the third spans both. For tallyquad they are 1
    // to 5, 5 to 13 and 1 to 13, so a mix-up of modes changes at least one of the two numbers.
    int typeFirst, typeEnd;
};

struct Expected
{
    // The key for shell::variant(), which supplies the family and the row's name.
    Program program;
    // Must hold three entries in the order of the list, because the test indexes 0 to 2 without
    // asking for the size.
    std::vector<Mode> modes;
    const char *objective; // worksheet programs
    // In the order of Command1, Command2 and so on. The size, four or six, is also the number of
    // buttons the start window must have.
    std::vector<Button> buttons;
};

// Shared by tallyupdown and tallyup, so a change here alters what both are expected to store. The
// other programs list their own buttons.
const std::vector<Button> updownButtons = {
    {"NUMERO MAX DA 1 A 10", 1, 10, 1, ""},   {"NUMERO MAX DA 1 A  20", 1, 20, 2, ""},
    {"NUMERO MAX DA 10 A 30", 10, 30, 3, ""}, {"NUMERO MAX DA 10 A 40", 10, 40, 4, ""},
    {"NUMERO MAX DA 40 A  99", 40, 99, 5, ""}, {"NUMERO MAX DA 10 A 99", 10, 99, 6, ""}};

// Builds the table once, at the first call, and returns the same one afterwards, so references to
// its rows stay valid for the whole run. Leading and trailing spaces in the texts are part of the
// expected value. Fields for the other family are left as empty strings, and the test doesn't
// compare them.
const std::vector<Expected> &expectations()
{
    static const std::vector<Expected> rows = {
        {Program::tallyquad,
         {{"Calcolo del risultato", "  Calcola il risultato", 1, 5},
          {"Calcolo del termine", "  Calcola il termine ", 5, 13},
          {"Calcolo del risultato o del secondo casualità", "  Calcola il risultato o il termine secondo richiesta",
           1, 13}},
         "",
         {{"Numero max da 1 a 30", 1, 30, 1, ""}, {"Numero max da 30 a 60", 30, 60, 2, ""},
          {"Numero max da 60 a 99", 60, 98, 3, ""}, {"Numero max da 1 a 99", 1, 98, 4, ""}}},
        {Program::tallyupdown,
         {{"Calcolo del risultato", " Calcolo del risultato", 1, 3},
          {"Calcolo di un termine", " Calcolo dei termini", 3, 7},
          {"Calcolo risultato o termine secondo causalità", " Calcolo di uno dei tre termini secondo casualità", 1,
           7}},
         "", updownButtons},
        {Program::tallyup,
         {{"Calcolo della somma", " Calcola la somma", 1, 2},
          {"Calcolo dell' addendo", " Calcolo dell'addendo", 2, 4},
          {"Calcolo della somma o dell'addendo secondo causalità",
           " Calcolo della somma o dell'addendo secondo richiesta", 1, 4}},
         "", updownButtons},
        {Program::tallytimesplit,
         {{"Calcolo del prodotto", " Calcolo del termine", 1, 3},
          {"Calcolo di un fattore", " Calcolo del termine", 3, 7},
          {"Calcolo del prodotto e del fattore secondo casualità", " Calcolo del termine", 1, 7}},
         "",
         {{"NUMERO MAX DA 1 A 30", 1, 30, 1, ""}, {"NUMERO MAX DA 30 A 60", 30, 60, 2, ""},
          {"NUMERO MAX DA 60 A 99", 60, 99, 3, ""}, {"NUMERO MAX  DA 1 A 99", 1, 99, 4, ""}}},
        {Program::tallydown,
         {{"Calcolo del resto/differenza", " Calcola il resto / differenza", 1, 2},
          {"Calcolo del minuendo o sottraendo", " Calcola il minuendo o sottraendo", 2, 4},
          {"Calcolo del minuendo, sottraendo, resto/differ. secondo causalità",
           " Calcola il minuen., sottr., resto/differ. secondo richiesta", 1, 4}},
         "",
         {{"NUMERO MAX DA 1 A 10", 1, 10, 1, ""}, {"NUMERO MAX DA 1 A  20", 10, 20, 2, ""},
          {"NUMERO MAX DA 10 A 30", 10, 20, 3, ""}, {"NUMERO MAX DA 10 A 40", 10, 40, 4, ""},
          {"NUMERO MAX DA 40 A  99", 40, 98, 5, ""}, {"NUMERO MAX DA 10 A 99", 10, 98, 6, ""}}},
        {Program::tallysplit,
         {{"Calcolo del quoto", " Calcola il quoto", 1, 2},
          {"Calcolo del dividendo/divisore", " Calcola il dividendo/divisore", 2, 4},
          {"Calcolo del quoto o del dividendo/divisore secondo casualità", " Calcola il quoto o il dividendo/divisore",
           1, 4}},
         "",
         {{"NUMERO MAX DA 1 A 30", 1, 30, 1, ""}, {"NUMERO MAX DA 30 A 60", 30, 60, 2, ""},
          {"NUMERO MAX DA 60 A  99", 60, 98, 3, ""}, {"NUMERO MAX DA 1 A 99", 1, 98, 4, ""}}},
        {Program::tallytimes,
         {{"Calcolo del prodotto", " Calcolo del termine", 1, 2},
          {"Calcolo di un fattore", " Calcolo del termine", 2, 4},
          {"Calcolo del prodotto e del fattore secondo casualità", " Calcolo del termine", 1, 4}},
         "",
         {{"NUMERO MAX DA 1 A 30", 1, 30, 1, ""}, {"NUMERO MAX DA 30 A 60", 30, 60, 2, ""},
          {"NUMERO MAX DA 60 A 99", 60, 98, 3, ""}, {"NUMERO MAX  DA 1 A 99", 1, 98, 4, ""}}},
        {Program::sheetquad,
         {{"Calcolo del risultato", " Calcola il risultato", 1, 5},
          {"Calcolo del termine", " Calcola il termine", 5, 13},
          {"Calcolo del risultato o del termine secondo casualità", " Calcola il risultato o il termine", 1, 13}},
         "Saper eseguire le quattro attività operative",
         {{"Numero  max da 1 a 30", 1, 30, 1, "Numeri da 1 a 30"},
          {"Numero max da 30 a 60", 30, 60, 2, "Numeri da 30 a 60"},
          {"Numero max da 60 a 99", 60, 98, 3, "Numeri da 60 a 99"},
          {"Numero  max da 1 a 99", 1, 98, 4, "Numeri da 1 a 99"}}},
        {Program::sheetup,
         {{"Calcolo del risultato", "Calcola ed inserisci la somma", 1, 2},
          {"Calcolo di un addendo", "Calcola ed inserisci l'addendo", 2, 4},
          {"Calcolo del risultato o addendo secondo causalità", "Calcola ed inserisci la somma o l'addendo", 1, 4}},
         "Saper eseguire attività aadditive con i numeri\"",
         {{"NUMERO MAX DA 1 A 20", 1, 20, 1, "Numeri da 1 a 20"},
          {"NUMERO MAX DA 20 A 40", 20, 40, 2, "Numeri da 20 a 40"},
          {"NUMERO MAX DA 1 A 40", 1, 40, 3, "Numeri da 1 a 40"},
          {"NUMERO MAX DA 40 A 70", 40, 70, 4, "Numeri da 40 a 70"},
          {"NUMERO MAX DA 70 A 99", 70, 99, 5, "Numeri da 70 a 99"},
          {"NUMERO MAX DA 40 A 99", 40, 99, 6, "Numeri da 40 a 99"}}},
        {Program::sheetupdown,
         {{"Calcolo del risultato", " Calcola il risultato", 1, 3},
          {"Calcolo del termine", " Calcola il termine", 3, 7},
          {"Calcolo del risultato o del termine secondo casualità", "Calcola il risultato o il termine.", 1, 7}},
         "Addizioni e sottrazioni: saper eseguire due attività operative (+ -)",
         {{"Numero  max da 1 a 30", 1, 30, 1, "Numeri da 1 a 30"},
          {"Numero max da 30 a 60", 30, 60, 2, "Numeri da 30 a 60"},
          {"Numero max da 60 a 99", 60, 98, 3, "Numeri da 60 a 99"},
          {"Numero  max da 1 a 99", 1, 98, 4, "Numeri da 1 a 99"}}},
        {Program::sheettimesplit,
         {{"Calcolo del risultato", " Calcola il risultato", 1, 3},
          {"Calcolo del termine", " Calcola il termine", 3, 7},
          {"Calcolo del risultato o del termine secondo casualità", " Calcola il risultato o il termine", 1, 7}},
         "Moltiplicazioni e divisioni: saper eseguire due attività operative",
         {{"Numero  max da 1 a 30", 1, 30, 1, "Numeri da 1 a 30"},
          {"Numero  max da 30 a 60", 30, 60, 2, "Numeri da 30 a 60"},
          {"Numero  max da 60 a 99", 60, 98, 3, "Numeri da 60 a 99"},
          {"Numero max da 1 a 99", 1, 98, 4, "Numeri da 1 a 99"}}},
        {Program::sheetdown,
         {{"Calcolo del resto/differenza", "Calcola ed inserisci il risultato", 1, 2},
          {"Calcolo del minuendo o sottraendo", "Calcola ed inserisci il minuendo o l'addendo", 2, 4},
          {"Calcolo del minuendo, sottraendo  o resto/differenza causalità",
           "Calcola ed inserisci il minuendo, l'addendo o il resto/differenza", 1, 4}},
         "Saper eseguire attività sottrattive con i numeri",
         {{"NUMERO MAX DA 1 A 20", 1, 20, 0, "Numeri da 1 a 20"},
          {"NUMERO MAX DA 20 a 40", 20, 40, 0, "Numeri da 20 a 40"},
          {"NUMERO MAX DA 1 A 40", 10, 40, 0, "Numeri da 1 a 40"},
          {"NUMERO MAX DA 40 A 70", 40, 70, 0, "Numeri da 40 a 70"},
          {"NUMERO MAX DA 70 A 99", 70, 99, 0, "Numeri da 70 a 99"},
          {"NUMERO MAX DA 40 A 99", 40, 99, 0, "Numeri da 40 a 99"}}},
        {Program::sheetsplit,
         {{"Calcolo del quoto", "Calcola ed inserisci il quoto", 1, 2},
          {"Calcolo del dividendo o divisore", "Calcola ed inserisci  il dividendo o il divisore", 2, 4},
          {"Calcolo del dividendo , divisore, quoto secondo causalità",
           "Calcola ed inserisci il quoto, il dividendo o il divisore ", 1, 4}},
         "Saper eseguire attività partitive con i numeri",
         {{"NUMERO MAX DA 1 A 30", 1, 30, 0, "Numeri da 1 a 30"},
          {"NUMERO MAX DA 30 A 60", 30, 60, 0, "Numeri da 30 a 60"},
          {"NUMERO MAX DA 60 A 99", 60, 90, 0, "Numeri da 60 a 90"},
          {"NUMERO MAX DA 1 a 99", 1, 9, 0, "Numeri da 1 a 9"}}},
        {Program::sheettimes,
         {{"Calcolo del prodotto", "Calcola ed inserisci il  prodotto", 1, 2},
          {"Calcolo di un fattore", "Calcola ed inserisci il fattore", 2, 4},
          {"Calcolo del prodotto o fattore secondo causalità", "Calcola ed inserisci il prodotto o il fattore ", 1,
           4}},
         "Saper eseguire attività replicative con i numeri",
         {{"NUMERO MAX DA 1 A 30", 1, 30, 0, "Numeri da 1 a 30"},
          {"NUMERO MAX DA 30 A 60", 30, 60, 0, "Numeri da 30 a 60"},
          {"NUMERO MAX DA 60 A 99", 60, 98, 0, "Numeri da 60 a 99"},
          {"NUMERO MAX DA 1 a 99", 1, 98, 0, "Numeri da 1 a 99"}}},
    };
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Program)

class PracticeSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modeListAndRangeButtons_data();
    void modeListAndRangeButtons();
    void modeTakesEffectOnlyAtRangePress();
};

void PracticeSettingsTest::modeListAndRangeButtons_data()
{
    // Passes the row's index, since Expected is not registered as a metatype.
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < expectations().size(); ++i)
        QTest::newRow(qPrintable(shell::variant(expectations()[i].program).name)) << int(i);
}

// Makes all presses of one program in a single session: three modes with four or six buttons, so
// 12 or 18 presses. Each press therefore has to replace what the previous one stored. In
// tallyquad, the last button of the first mode leaves level 4 and typeFirst 1, and the next press
// must turn them into 1 and 5.
void PracticeSettingsTest::modeListAndRangeButtons()
{
    QFETCH(int, row);
    const Expected &expected = expectations()[std::size_t(row)];
    const shell::ProgramVariant &variant = shell::variant(expected.program);
    // Decides below whether the mode's instruction is looked for in a label of the window or in
    // the settings.
    const bool drill = variant.family == shell::Family::Drill;

    // Not started yet, so that the settings can be read in their initial state before
    // session.start().
    support::ProgramRun run(expected.program, support::RunOptions().standIn().notStarted());
    platform::testing::FakePlatform &fakes = run.fakes;
    shell::Session &session = run.session;
    // The starting point: with no range and no caption stored, the values found later must have
    // been set after this.
    QCOMPARE(session.settings().rangeMin, 0);
    QVERIFY(session.settings().modeCaption.isEmpty());
    session.start();
    shell::FrmInizio *start = session.startWindow();
    QVERIFY(start);

    // Widgets are found by object name, so renaming one in the window breaks the test here with a
    // null pointer.
    auto *combo = start->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QVERIFY(combo);
    QCOMPARE(combo->isEditable(), false);
    // Compared before the texts, so that a list of the wrong length is reported as such.
    QCOMPARE(combo->count(), 3);
    // The first mode is already chosen on opening, so a range button can be pressed without
    // touching the list.
    QCOMPARE(combo->currentIndex(), 0);
    for (int m = 0; m < 3; ++m)
        QCOMPARE(combo->itemText(m), QString::fromUtf8(expected.modes[std::size_t(m)].listText));

    // The anchors keep out longer names such as Command10. This list serves for the count alone;
    // the loop looks up each button by name, so the order in which findChildren() returns them
    // doesn't matter.
    const auto buttons = start->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^Command[1-6]$")));
    QCOMPARE(buttons.size(), qsizetype(expected.buttons.size()));

    for (int m = 0; m < 3; ++m) {
        // For the first mode the index is already 0, so this changes nothing and the preselected
        // mode itself is put to the test.
        combo->setCurrentIndex(m);
        const Mode &mode = expected.modes[std::size_t(m)];
        for (std::size_t k = 0; k < expected.buttons.size(); ++k) {
            const Button &b = expected.buttons[k];
            // Object names count from 1 and the table from 0: k = 2 is Command3.
            auto *button = start->findChild<QPushButton *>(QStringLiteral("Command%1").arg(k + 1));
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromUtf8(b.caption));
            // Checked before every click, because a disabled button would ignore it and the old
            // settings would then be compared. It also shows that earlier presses left the button
            // usable.
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);

            const shell::PracticeSettings &s = session.settings();
            // Tells which press failed, as a single test row covers many. "mode 1 button 3" is the
            // second mode, counted from 0, with the third button, counted from 1.
            const QByteArray where = QByteArray("mode ") + QByteArray::number(m) + " button " + QByteArray::number(int(k) + 1);
            QVERIFY2(s.rangeMin == b.rangeMin, where);
            QVERIFY2(s.rangeMax == b.rangeMax, where);
            QVERIFY2(s.level == b.level, where);
            QVERIFY2(s.typeFirst == mode.typeFirst, where);
            QVERIFY2(s.typeEnd == mode.typeEnd, where);
            // Asked for again after each press instead of keeping a pointer from an earlier one.
            QWidget *working = session.working().window();
            QVERIFY2(working && working->isVisible(), where);
            if (drill) {
                // The panel's colour follows the mode and not the range, so it is the same for all
                // buttons within one pass of the outer loop.
                QCOMPARE(s.panelColour, shell::drillTheme(m).panel);
                auto *instruction = working->findChild<QLabel *>(QStringLiteral("Label1"));
                QVERIFY(instruction);
                // In tallytimes and tallytimesplit the three modes share one instruction, so there
                // this can't tell them apart; typeFirst and typeEnd do.
                QCOMPARE(instruction->text(), QString::fromUtf8(mode.instruction));
            } else {
                // For worksheets the texts are read from the settings. The range caption changes
                // with the button and the mode caption with the mode, while the objective must
                // stay the same through all presses.
                QCOMPARE(s.rangeCaption, QString::fromUtf8(b.rangeCaption));
                QCOMPARE(s.modeCaption, QString::fromUtf8(mode.instruction));
                QCOMPARE(s.objective, QString::fromUtf8(expected.objective));
            }
        }
    }
    // Looked at once, after the last press: none of them may have led to a recorded message call.
    QVERIFY(fakes.messages.calls.empty());
}

void PracticeSettingsTest::modeTakesEffectOnlyAtRangePress()
{
    // Started straight away, unlike the run above, so the start window exists at once. sheetquad
    // suits the test because its three modes differ in the mode caption as well as in the numbers.
    support::ProgramRun run(Program::sheetquad, support::RunOptions().standIn());
    shell::Session &session = run.session;
    auto *combo = session.startWindow()->findChild<QComboBox *>(QStringLiteral("Combo1"));
    auto *first = session.startWindow()->findChild<QPushButton *>(QStringLiteral("Command1"));

    combo->setCurrentIndex(1);
    // No mode in the table has a typeFirst below 1, so 0 means that the choice in the list has
    // stored nothing.
    QCOMPARE(session.settings().typeFirst, 0);
    QVERIFY(session.settings().modeCaption.isEmpty());
    QTest::mouseClick(first, Qt::LeftButton);
    // The press takes the mode chosen at that moment: 5 belongs to the second mode, where the
    // preselected first one would give 1.
    QCOMPARE(session.settings().typeFirst, 5);

    combo->setCurrentIndex(2);
    // The third mode is now shown in the list, but its typeFirst of 1 must not appear before
    // another press.
    QCOMPARE(session.settings().typeFirst, 5);
    // The caption is still that of the second mode, so the number and the text change together or
    // not at all.
    QCOMPARE(session.settings().modeCaption, QStringLiteral(" Calcola il termine"));
}

QTEST_MAIN(PracticeSettingsTest)
#include "tst_practicesettings.moc"
