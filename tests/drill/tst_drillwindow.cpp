// SPDX-License-Identifier: GPL-3.0-or-later
// The drill window of each program as the pupil sees it, read from the real widgets: names,
// captions, fonts, colours, places, tooltips, menu and theme; the stars over the counter; and
// when the window starts a new series.

#include "tests/support/ProgramRun.h"

#include "drill/DrillWindow.h"
#include "platform/Colours.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QtTest>

#include "drill/DrillWorkingWindow.h"
#include "shell/FrmSfondo.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

using shell::Program;
using support::ProgramRun;
using support::RunOptions;

using platform::bgr;

Q_DECLARE_METATYPE(Program)

namespace {

// Reads the colour the palette asks for, not the pixels on screen. Where a style could paint
// something else, the tests also grab the widget and look at a pixel.
QColor background(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

QColor foreground(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

// Push buttons take their face from the Button role, so background() would give the wrong colour
// for them.
QColor face(const QWidget *button)
{
    return button->palette().color(QPalette::Button);
}

int px(int twips)
{
    return platform::twipsToPixels(twips);
}

// One row of expectations for each program, holding what differs between the windows. What they
// have in common is written out directly in the tests.
struct Texts
{
    Program program;
    // The first five are object names and the window title, except that view names the button
    // whose caption is viewCaption. The names differ even in case, as in TxtRisultato and
    // txtRisultato, and Qt object names are case sensitive.
    const char *form, *title, *box, *number2, *placeholder, *view;
    const char *nextOperation, *viewCaption, *fine, *fileMenu, *viewEntry; // viewEntry nullptr: never shown
    // Whether the File menu has a line between its two entries, which makes its action count 3
    // instead of 2.
    bool separator;
    // False where the theme leaves CmdEsercizio and the view button in another colour; the theme
    // test then demands that they differ from the panel colour.
    bool paintsExerciseAndView;
    const char *signFamily;
    double label1Points;
    // The most characters the answer box accepts. It also limits what a test may type: a
    // three-character answer such as "010" fits only where this is 3.
    int boxLength;
    // True where the view button stands to the right of CmdFine, false where it stands to the
    // left.
    bool viewFarRight;
};

// The spaced-out captions and their trailing blanks are part of the expected text and are compared
// exactly, so tidying them here would make the tests fail.
const Texts texts[] = {
    {Program::tallyquad, "FrmMolSegno", "ESERCIZI SULLE Zentora", "TxtRisultato", "LblNumero2", "cmdSfondo",
     "cmdStampa", "N u o v a  o p e r a z i o n e  ", "Visualizza/ stampa", "Esci", "FILE", "Visualizza", false, true,
     "Arial", 21.75, 2, true},
    {Program::tallyupdown, "FrmOperativoMeno", "ESERCIZI SULLE Millaro", "TxtRisultato", "LblNumero2", "cmdSfondo",
     "CmdStampa", "N u o v a   s o t t r a z i o n e", "Visualizza  esercizio", "Esci", "File", "Stampa", true, false,
     "Times New Roman", 20.25, 3, false},
    {Program::tallyup, "FrmOperativoPiù", "ESERCIZI SULLE ADDIZIONI", "TxtRisultato", "LblNumero2", "cmdSfondo",
     "CmdStampa", "N u o v a   a d d i z i o n e ", "Visualizza o Stampa esercizio", "E S C I ", "File", nullptr,
     true, true, "Times New Roman", 21.75, 3, false},
    {Program::tallytimesplit, "FrmOperativoPer", "ESERCIZI SULLE Tresko", "txtRisultato", "LblNumero2", "CmdSfondo",
     "CmdStampa", "N u o v a   m o l t i p l i c a z i o n e ", "Stampa", "Esci", "File", "Visualizza", true, true,
     "Arial", 20.25, 3, true},
    {Program::tallydown, "FrmOperativoMeno", "ESERCIZI SULLE Millaro", "TxtRisultato", "LblNumero2", "cmdSfondo",
     "CmdStampa", "N u o v a   s o t t r a z i o n e", "Visualizza  esercizio", "Esci", "File", "Stampa", true, true,
     "Times New Roman", 20.25, 3, false},
    {Program::tallysplit, "FrmOperativoDiviso", "ESERCIZI SULLE Quintel", "txtRisultato", "lblNumero2", "cmdSfondo",
     "cmdStampa", "N u o v a   d i v i s i o n e ", "Stampa", "Esci", "File", "Visualizza", false, true, "Arial",
     20.25, 2, true},
    {Program::tallytimes, "FrmOperativoPer", "ESERCIZI SULLE Oberix", "txtRisultato", "LblNumero2", "CmdSfondo",
     "CmdStampa", "N u o v a   m o l t i p l i c a z i o n e ", "Visualizza esercizio", "Esci", "File",
     "Visualizza", true, true, "Arial", 20.25, 2, false},
};

// The reference points into the static table and remains valid after the call. A program without a
// row throws rather than borrowing another one's texts.
const Texts &textsOf(Program program)
{
    for (const Texts &t : texts)
        if (t.program == program)
            return t;
    throw std::out_of_range("no texts");
}

// The three themes: window, number panel and answer box; frames and painted buttons.
const QColor themeBack[3] = {QColor(250, 250, 200), QColor(200, 255, 255), QColor(255, 215, 220)};
// Indexed by mode like themeBack, so the two arrays must stay in the same order: mode 1 pairs the
// back (200, 255, 255) with the panel (200, 200, 255).
const QColor themePanel[3] = {QColor(240, 220, 150), QColor(200, 200, 255), QColor(240, 180, 220)};

// One expected font. Bold has no field because the loop that reads these demands it of all of
// them.
struct Styled
{
    const char *name;
    const char *family;
    double points;
};

// Both ends are included. The limits go through the same conversion as the layout, so a control
// placed exactly on a limit in twips is not lost to rounding.
bool within(int pixels, int loTwips, int hiTwips)
{
    return pixels >= px(loTwips) && pixels <= px(hiTwips);
}

// Horizontal centres of the runs of dark columns in a strip of an image (digits of one number
// close together count as one run).
std::vector<int> inkCentres(const QImage &image, const QRect &strip)
{
    std::vector<int> centres;
    // Starting ten columns before zero makes the first dark column open a run even at the left
    // edge: at x = 0 the distance is 10, which is more than 3.
    int runStart = -1, lastInk = -10;
    for (int x = strip.left(); x <= strip.right() + 4; ++x) {
        bool ink = false;
        // Stops at the first dark pixel of the column, as one is enough. The test on x comes
        // before the pixel is read, so columns to the right of the strip are never looked up in
        // the image.
        for (int y = strip.top(); x <= strip.right() && y <= strip.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 110;
        if (ink) {
            // Two blank columns at most are bridged. With the last ink at 12, ink at 15 continues
            // the run, while ink at 16 closes it and opens a new one; this keeps the two digits of
            // "10" together.
            if (x - lastInk > 3) {
                if (runStart >= 0)
                    centres.push_back((runStart + lastInk) / 2);
                runStart = x;
            }
            lastInk = x;
        }
    }
    // The loop closes a run only when the next one begins, so the last has to be added here. A
    // strip without ink never sets runStart and gives an empty list.
    if (runStart >= 0)
        centres.push_back((runStart + lastInk) / 2);
    return centres;
}

} // namespace

// Every test builds its own ProgramRun, so neither records nor windows pass from one to the next.
// The tests of the looks press a range button and read the widgets; the activation tests play a
// few operations first, so that a restart can be told from a series that went on.
class DrillWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachProgramsWindow_data();
    void eachProgramsWindow();
    void fourOperationWindowAsDesigned();
    void otherWindowsWithinTheirRanges_data();
    void otherWindowsWithinTheirRanges();
    void themeOfEachMode_data();
    void themeOfEachMode();
    void starsStandOverTheirNumbers();

    // activation
    void closingTheResultsStartsANewSeries();
    void comingBackFromTheStartOrBackgroundStartsANewSeries_data();
    void comingBackFromTheStartOrBackgroundStartsANewSeries();
    void secondRangeButtonRestartsWithNewHeaderAndTheme();
    void anotherApplicationDoesNotStartANewSeries();
    void closeStepKeepsTheRecordsForTheNextOpening();
    void openingFromTheStartWindowStartsANewSeriesWhereverTheFocusWas();
    void resultsFontsLoadOnceTheWindowIsUp();
};

void DrillWindowTest::eachProgramsWindow_data()
{
    QTest::addColumn<Program>("program");
    for (const Texts &t : texts)
        QTest::newRow(shell::variant(t.program).name.toUtf8()) << t.program;
}

void DrillWindowTest::eachProgramsWindow()
{
    QFETCH(Program, program);
    const Texts &t = textsOf(program);
    ProgramRun run(program, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    drill::DrillWindow *w = run.drillWindow();
    // With this variable set the window is also saved as a picture for looking at by eye. It does
    // not change what the test checks.
    if (qEnvironmentVariableIsSet("DRILL_DUMP"))
        w->grab().save(QStringLiteral("/tmp/%1.png").arg(shell::variant(program).name));

    QCOMPARE(w->objectName(), QString::fromUtf8(t.form));
    QCOMPARE(w->windowTitle(), QString::fromUtf8(t.title));
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal limits mean that the pupil cannot resize the window, which the fixed layout in twips
    // depends on.
    QCOMPARE(w->minimumSize(), w->maximumSize());

    // Every control by its name, inside the container it belongs to.
    const QString panel = QStringLiteral("frmNumero"), valutazione = QStringLiteral("frmValutazione"),
                  elaborazione = QStringLiteral("frmElaborazione");
    // Pairs each control with its container. A control in the wrong frame could still look right
    // on screen, but its coordinates are relative to its parent and would no longer mean the same.
    const QList<QPair<QString, QString>> inside = {
        {QStringLiteral("LblNumero1"), panel},           {QStringLiteral("LblSegno"), panel},
        {QString::fromUtf8(t.box), panel},               {QStringLiteral("LblUguale"), panel},
        {QString::fromUtf8(t.number2), panel},           {QStringLiteral("Label7"), valutazione},
        {QStringLiteral("LblSi"), valutazione},          {QStringLiteral("Label8"), valutazione},
        {QStringLiteral("LblContatore"), valutazione},   {QStringLiteral("Label6"), valutazione},
        {QStringLiteral("LblNo"), valutazione},          {QStringLiteral("Label5"), elaborazione},
        {QStringLiteral("Label4"), elaborazione},        {QStringLiteral("LblEsercizio"), elaborazione},
        {QStringLiteral("LblOperazione"), elaborazione}, {QStringLiteral("LblTempoParziale"), elaborazione},
        {QStringLiteral("LblTempoTotale"), elaborazione},
    };
    for (const auto &[name, parent] : inside) {
        QWidget *c = run.control(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(c->parentWidget()->objectName(), parent);
    }
    for (const char *name : {"Label2", "Label1", "LblEsito", "LblIstruzione"})
        QVERIFY2(run.control<QLabel>(name), name);

    // Captions.
    QCOMPARE(run.button(QStringLiteral("CmdOperazione"))->text(), QString::fromUtf8(t.nextOperation));
    QCOMPARE(run.button(QStringLiteral("CmdVerifica"))->text(), QStringLiteral("V e r i f i c a "));
    QCOMPARE(run.button(QStringLiteral("CmdEsercizio"))->text(), QStringLiteral("Nuovo esercizio"));
    QPushButton *placeholder = run.button(QString::fromUtf8(t.placeholder));
    // This button is blank, disabled and yet visible. It stands in the same place as the three
    // action buttons, so the spot is not empty while they are hidden.
    QVERIFY(placeholder && placeholder->text().isEmpty() && !placeholder->isEnabled() && placeholder->isVisible());
    QCOMPARE(run.button(QStringLiteral("CmdFine"))->text(), QString::fromUtf8(t.fine));
    QCOMPARE(run.button(QString::fromUtf8(t.view))->text(), QString::fromUtf8(t.viewCaption));
    QCOMPARE(run.control<QGroupBox>(valutazione)->title(), QStringLiteral("VALUTAZIONE"));
    QCOMPARE(run.control<QGroupBox>(elaborazione)->title(), QStringLiteral("ELABORAZIONE"));
    QCOMPARE(run.control<QLabel>("Label7")->text(), QStringLiteral("Risp. esatte"));
    QCOMPARE(run.control<QLabel>("Label8")->text(), QStringLiteral("Esercizio n."));
    QCOMPARE(run.control<QLabel>("Label6")->text(), QStringLiteral("Risp. errate"));
    // The uneven blanks are what sets the numbers under the stars; starsStandOverTheirNumbers
    // measures the result.
    QCOMPARE(run.control<QLabel>("LblContatore")->text(), QStringLiteral("1    2    3    4    5    6    7    8    9   10"));
    QCOMPARE(run.control<QLabel>("Label5")->text(), QStringLiteral(" Eser.    Oper.   Tempo      Tempo "));
    QCOMPARE(run.control<QLabel>("Label4")->text(), QStringLiteral("                        parziale    totale"));
    QCOMPARE(run.control<QLabel>("LblTempoParziale")->toolTip(), QStringLiteral("Secondi impiegati per ogni risposta"));
    QCOMPARE(run.control<QLabel>("LblTempoTotale")->toolTip(), QStringLiteral("Secondi impiegati per ogni esercizio"));

    // The answer box.
    QLineEdit *box = run.answerBox();
    QCOMPARE(box->maxLength(), t.boxLength);
    // Tested as a bit, because alignment() also carries the vertical flag and a plain comparison
    // would fail.
    QVERIFY(box->alignment() & Qt::AlignHCenter);

    // Fonts.
    const Styled fonts[] = {{"Label2", "Times New Roman", 21.75},
                            {"Label1", "Arial", t.label1Points},
                            {"LblNumero1", "Arial", 72},
                            {"LblSegno", t.signFamily, 72},
                            {"LblUguale", t.signFamily, 72},
                            {t.box, "Arial", 72},
                            {t.number2, "Arial", 72},
                            {"LblEsito", "Arial", 48},
                            {"CmdOperazione", "Arial", 12},
                            {"CmdVerifica", "Arial", 12},
                            {"CmdEsercizio", "Arial", 12},
                            {"Label7", "MS Sans Serif", 12},
                            {"LblSi", "MS Sans Serif", 24},
                            {"LblContatore", "MS Sans Serif", 9.75},
                            {"LblNo", "MS Sans Serif", 24},
                            {"Label5", "MS Sans Serif", 8.25},
                            {"LblEsercizio", "Arial", 14.25},
                            {"LblTempoTotale", "Arial", 14.25},
                            {"LblIstruzione", "Arial", program == Program::tallyquad ? 12 : 11.25}};
    // QFont::family() returns the family that was asked for, not the one the system put in its
    // place, so this holds on machines without these fonts. The sizes are multiples of a quarter
    // point, which a double stores exactly, so == is sound here.
    for (const Styled &f : fonts) {
        const QFont font = run.control(QString::fromUtf8(f.name))->font();
        QVERIFY2(font.family() == QString::fromUtf8(f.family) && font.pointSizeF() == f.points && font.bold(), f.name);
    }

    // Colours that no theme changes.
    QCOMPARE(background(run.control<QLabel>("LblIstruzione")), bgr(0x00FFFFC0));
    QCOMPARE(foreground(run.control<QLabel>("LblIstruzione")), bgr(0x00C00000));
    for (const char *name : {"LblNumero1", "LblSegno", "LblUguale", "LblEsito", "LblTempoParziale", "LblTempoTotale"})
        QVERIFY2(foreground(run.control(QString::fromUtf8(name))) == bgr(0x000000FF), name);
    QCOMPARE(foreground(run.control(QString::fromUtf8(t.number2))), bgr(0x000000FF));
    for (const char *name : {"Label7", "Label6", "LblSi"})
        QVERIFY2(foreground(run.control<QLabel>(name)) == bgr(0x00800000), name);
    QCOMPARE(foreground(run.control<QLabel>("LblEsercizio")), bgr(0x0000C000));
    QCOMPARE(foreground(run.control<QLabel>("LblOperazione")), bgr(0x0000C000));

    // The header lines as a new series paints them.
    QCOMPARE(background(run.control<QLabel>("Label2")), QColor(250, 200, 110));
    QCOMPARE(foreground(run.control<QLabel>("Label2")), bgr(program == Program::tallyquad ? 0x00004080 : 0x00000080));
    QCOMPARE(background(run.control<QLabel>("Label1")), QColor(255, 240, 150));
    // The four-operation program has its own colours for the header lines and the typed answer,
    // hence the choices in these checks.
    QCOMPARE(foreground(run.control<QLabel>("Label1")), program == Program::tallyquad ? bgr(0x000000FF) : QColor(250, 170, 110));
    QCOMPARE(box->palette().color(QPalette::Text), bgr(program == Program::tallyquad ? 0x00000080 : 0x00004080));

    // The menu.
    QMenu *file = w->menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QCOMPARE(file->title(), QString::fromUtf8(t.fileMenu));
    const QList<QAction *> entries = file->actions();
    QCOMPARE(entries.front()->objectName(), QStringLiteral("mnuVisualizza"));
    // The view entry exists in every program's menu. Where viewEntry is nullptr it is hidden
    // rather than left out, so it still comes first and still counts in the size checked below.
    QCOMPARE(entries.front()->isVisible(), t.viewEntry != nullptr);
    if (t.viewEntry)
        QCOMPARE(entries.front()->text(), QString::fromUtf8(t.viewEntry));
    QCOMPARE(entries.back()->objectName(), QStringLiteral("mnuEsci"));
    QCOMPARE(entries.back()->text(), QStringLiteral("Esci"));
    QCOMPARE(entries.size(), t.separator ? 3 : 2);
    if (t.separator)
        QVERIFY(entries.at(1)->isSeparator());

    // The column rules of the times table.
    QList<QFrame *> rules;
    // QLabel derives from QFrame, so this search returns the labels of the table as well; the
    // VLine shape picks out the rules.
    for (QFrame *f : run.control(elaborazione)->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly))
        if (f->frameShape() == QFrame::VLine)
            rules.append(f);
    QCOMPARE(rules.size(), 3);
    // The search returns children in the order Qt holds them, which need not be left to right, and
    // the expected places below are.
    std::sort(rules.begin(), rules.end(), [](QFrame *a, QFrame *b) { return a->x() < b->x(); });
    const int xs[] = {840, 1560, 2400};
    for (int i = 0; i < 3; ++i) {
        // A VLine frame draws its line in the middle of its width, so the centre is compared and
        // the frame itself may be of any width.
        QCOMPARE(rules[i]->x() + rules[i]->width() / 2, px(xs[i])); // the line runs down the middle
        QCOMPARE(rules[i]->y(), px(360));
        QCOMPARE(rules[i]->y() + rules[i]->height(), px(1200));
    }
}

// Compares places and sizes with the design, converted from twips to pixels. Where a control may
// grow, the allowed growth is checked first and then taken out of the measured rectangle, so the
// final comparison still covers the sides that must not move.
void DrillWindowTest::fourOperationWindowAsDesigned()
{
    ProgramRun run(Program::tallyquad, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    QCOMPARE(run.drillWindow()->client()->size(), QSize(px(11880), px(8310)));
    // Coordinates are relative to the control's own parent, as geometry() gives them. Label7 at
    // 120, 240 is therefore measured inside frmValutazione and not from the corner of the window.
    const struct
    {
        const char *name;
        int left, top, width, height;
    } places[] = {
        {"Label2", 0, 0, 11955, 555},
        {"Label1", 0, 540, 11955, 555},
        {"frmNumero", 450, 1260, 11355, 3285},
        {"LblEsito", 630, 4380, 6435, 975},
        {"CmdOperazione", 480, 5550, 6705, 495},
        {"CmdVerifica", 480, 5550, 6705, 495},
        {"CmdEsercizio", 480, 5550, 6705, 495},
        {"cmdSfondo", 480, 5550, 6705, 495},
        {"CmdFine", 7500, 5550, 1755, 495},
        {"cmdStampa", 9300, 5550, 2355, 495},
        {"frmValutazione", 450, 6150, 6735, 1695},
        {"Label7", 120, 240, 1575, 375},
        {"LblSi", 1920, 240, 3495, 255},
        {"Label8", 120, 600, 1215, 375},
        {"LblContatore", 1920, 720, 3585, 375},
        {"Label6", 120, 1080, 1455, 375},
        {"LblNo", 1860, 1170, 3495, 255},
        {"frmElaborazione", 7680, 6165, 3375, 1695},
        {"Label5", 240, 360, 3015, 255},
        {"Label4", 240, 600, 3015, 255},
        {"LblEsercizio", 255, 960, 480, 480},
        {"LblOperazione", 975, 960, 480, 480},
        {"LblTempoParziale", 1695, 960, 480, 480},
        {"LblTempoTotale", 2535, 960, 480, 480},
        {"LblIstruzione", 450, 7920, 10590, 270},
    };
    for (const auto &p : places) {
        QWidget *c = run.control(QString::fromUtf8(p.name));
        QVERIFY2(c, p.name);
        const QRect designed = platform::twipsRect(p.left, p.top, p.width, p.height);
        QRect actual = c->geometry();
        const QByteArray name(p.name);
        // The limit 1860 is the left edge of LblNo, the leftmost of the designed star rows and the
        // counter. Only the width is set back afterwards, so left, top and height must still match
        // exactly.
        if (name == "Label7" || name == "Label8" || name == "Label6") {
            // Captions may grow to their text, never into the counter and the stars.
            QVERIFY2(actual.width() >= designed.width() && actual.right() < px(1860), p.name);
            actual.setWidth(designed.width());
        }
        if (name == "LblTempoParziale" || name == "LblTempoTotale") {
            // A time may reach right, never to the next rule or the frame's edge.
            const int room = px(name == "LblTempoParziale" ? 2400 : 3375);
            QVERIFY2(actual.topLeft() == designed.topLeft() && actual.height() == designed.height() &&
                         actual.width() >= designed.width() && actual.right() < room - 1,
                     p.name);
            actual.setWidth(designed.width());
        }
        // The limit 1695 is the designed right edge of Label7, 120 + 1575, so a widened row may
        // not run into its caption. As the row may grow to both sides, the whole rectangle is
        // replaced once these limits have been met.
        if (name == "LblSi" || name == "LblNo") {
            // A star row may widen to hold the first and last star whole, at its own height.
            QVERIFY2(actual.contains(designed) && actual.top() == designed.top() &&
                         actual.height() == designed.height() && actual.left() > px(1695),
                     p.name);
            actual = designed;
        }
        QVERIFY2(actual == designed, p.name);
    }
    // The comparison above only proves that the captions did not shrink. This one proves that the
    // font in use fits into them without being cut off.
    for (const char *name : {"Label7", "Label8", "Label6"})
        QVERIFY2(run.control<QLabel>(name)->width() >= run.control<QLabel>(name)->sizeHint().width(), name);
    // Vertical places and sizes of the number panel's controls never change; the first
    // operation (a result missing) puts the labels and the box in their slots.
    const struct
    {
        const char *name;
        int top, width, height;
    } panel[] = {{"LblNumero1", 390, 3015, 1845},
                 {"LblSegno", 480, 855, 1815},
                 {"TxtRisultato", 360, 3015, 1845},
                 {"LblUguale", 540, 855, 1815},
                 {"LblNumero2", 390, 3015, 1845}};
    // The horizontal place is left out here, because it changes with the missing term; the three
    // checks after the loop cover it for an operation whose result is missing.
    for (const auto &p : panel) {
        QWidget *c = run.control(QString::fromUtf8(p.name));
        QVERIFY2(c->y() == px(p.top) && c->size() == QSize(px(p.width), px(p.height)), p.name);
    }
    QCOMPARE(run.control<QLabel>("LblNumero1")->x(), px(100));
    QCOMPARE(run.control<QLabel>(QStringLiteral("LblNumero2"))->x(), px(4000));
    // The same 8000 that a step in the series test gives as boxLeft when the result is wanted.
    QCOMPARE(run.answerBox()->x(), px(8000));
}

void DrillWindowTest::otherWindowsWithinTheirRanges_data()
{
    QTest::addColumn<Program>("program");
    for (const Texts &t : texts)
        if (t.program != Program::tallyquad)
            QTest::newRow(shell::variant(t.program).name.toUtf8()) << t.program;
}

// These windows differ from each other by small amounts, so most places are checked against the
// range they share. What matters more to the pupil is the relation between the controls: nothing
// cut off, nothing overlapping, everything inside the window.
void DrillWindowTest::otherWindowsWithinTheirRanges()
{
    QFETCH(Program, program);
    const Texts &t = textsOf(program);
    ProgramRun run(program, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));

    const QRect panel = run.control(QStringLiteral("frmNumero"))->geometry();
    QVERIFY(within(panel.x(), 120, 360) && within(panel.y(), 1230, 1500));
    QVERIFY(panel.width() == px(11355) || panel.width() == px(11535));
    QVERIFY(within(panel.height(), 2265, 2295));
    for (const char *name : {"LblNumero1", "LblSegno", "LblUguale"}) {
        const QRect r = run.control(QString::fromUtf8(name))->geometry();
        // The labels are children of the panel, so their bottom is counted from the panel's top
        // edge and compared with its height, not with its own bottom.
        QVERIFY2(r.bottom() < panel.height(), name); // whole inside the panel
    }

    QRect row;
    for (const char *name : {"CmdOperazione", "CmdVerifica", "CmdEsercizio", t.placeholder}) {
        const QRect r = run.control(QString::fromUtf8(name))->geometry();
        // The first button sets the reference and the others are compared with it. They share one
        // spot since only one of them is meant to be seen at a time.
        if (row.isNull())
            row = r;
        QVERIFY2(r == row, name); // all four in the same place
    }
    QVERIFY(within(row.x(), 840, 990) && within(row.y(), 5100, 5160));
    QVERIFY(row.width() == px(6705) || row.width() == px(6735));
    QVERIFY(row.height() == px(495) || row.height() == px(555));

    const QRect fine = run.control(QStringLiteral("CmdFine"))->geometry();
    const QRect view = run.control(QString::fromUtf8(t.view))->geometry();
    QVERIFY(fine.x() > row.right() && view.x() > row.right());
    QVERIFY(!fine.intersects(view));
    // Compares two truth values, so it fails both when the view button is wrongly on the right and
    // when it is wrongly on the left.
    QCOMPARE(view.x() > fine.x(), t.viewFarRight);
    QVERIFY(qMax(fine.right(), view.right()) < run.drillWindow()->client()->width());

    const QRect valutazione = run.control(QStringLiteral("frmValutazione"))->geometry();
    const QRect elaborazione = run.control(QStringLiteral("frmElaborazione"))->geometry();
    QVERIFY(within(valutazione.y(), 5760, 6015) && within(elaborazione.y(), 5760, 6015));
    QVERIFY(within(valutazione.x(), 840, 960));
    QVERIFY(within(elaborazione.x(), 7815, 8190));
    QVERIFY(elaborazione.right() < run.drillWindow()->client()->width());

    const QRect prompt = run.control(QStringLiteral("LblIstruzione"))->geometry();
    QVERIFY(prompt.top() > qMax(valutazione.bottom(), elaborazione.bottom()));
    QVERIFY(prompt.bottom() < run.drillWindow()->client()->height());
    // The verdict stands between the panel and the buttons. This would not hold in tallyquad,
    // where the label is designed to start at 4380 twips and the panel to end at 1260 + 3285 =
    // 4545.
    QVERIFY(run.control(QStringLiteral("LblEsito"))->geometry().top() > panel.bottom());
    QVERIFY(run.control(QStringLiteral("LblEsito"))->geometry().bottom() < row.top());
}

// Crosses every program with the three modes, so a theme that is wrong in just one program shows
// up under its own row name.
void DrillWindowTest::themeOfEachMode_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("mode");
    for (const Texts &t : texts)
        for (int mode = 0; mode < 3; ++mode)
            QTest::newRow(qPrintable(QStringLiteral("%1 mode %2").arg(shell::variant(t.program).name).arg(mode)))
                << t.program << mode;
}

void DrillWindowTest::themeOfEachMode()
{
    QFETCH(Program, program);
    QFETCH(int, mode);
    const Texts &t = textsOf(program);
    ProgramRun run(program, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, mode));

    QCOMPARE(background(run.drillWindow()), themeBack[mode]);
    QCOMPARE(background(run.control(QStringLiteral("frmNumero"))), themeBack[mode]);
    // A line edit paints its field with the Base role, not with Window, so it needs a colour set
    // separately from the frame around it.
    QCOMPARE(run.answerBox()->palette().color(QPalette::Base), themeBack[mode]);
    // As painted, too: nothing between the palette and the screen may whiten the box.
    QCOMPARE(run.answerBox()->grab().toImage().pixelColor(4, 4), themeBack[mode]);
    QCOMPARE(background(run.control(QStringLiteral("frmValutazione"))), themePanel[mode]);
    QCOMPARE(background(run.control(QStringLiteral("frmElaborazione"))), themePanel[mode]);
    // The panel colour must also reach the session's settings, where code outside this window can
    // read it.
    QCOMPARE(run.session.settings().panelColour, themePanel[mode]);
    for (const char *name : {"CmdVerifica", "CmdOperazione", "CmdFine", t.placeholder})
        QVERIFY2(face(run.button(QString::fromUtf8(name))) == themePanel[mode], name);
    // The inner comparison gives true when the button has the theme's colour, and that has to
    // equal the flag. In tallyupdown the buttons must therefore not have it.
    for (const char *name : {"CmdEsercizio", t.view})
        QVERIFY2((face(run.button(QString::fromUtf8(name))) == themePanel[mode]) == t.paintsExerciseAndView, name);
    QCOMPARE(run.control<QLabel>("Label1")->text(), shell::variant(program).modes.at(std::size_t(mode)).instruction);
}

void DrillWindowTest::starsStandOverTheirNumbers()
{
    ProgramRun run(Program::tallyquad, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    // Ten stars are put in directly, as a full row is needed in both labels at once and play could
    // never give ten right and ten wrong in a single exercise.
    run.control<QLabel>("LblSi")->setText(QStringLiteral("* * * * * * * * * *"));
    run.control<QLabel>("LblNo")->setText(QStringLiteral("* * * * * * * * * *"));
    QWidget *frame = run.control(QStringLiteral("frmValutazione"));
    const QImage image = frame->grab().toImage();
    if (qEnvironmentVariableIsSet("DRILL_DUMP"))
        image.save(QStringLiteral("/tmp/valutazione.png"));
    // On a screen with a device pixel ratio of 2 the grabbed image has twice the widget's width,
    // while geometry() stays in logical pixels. The strips are scaled by this factor so that they
    // cut out the right part of the image.
    const qreal scale = image.width() / qreal(frame->width());
    auto strip = [&](const char *name) {
        const QRect r = run.control(QString::fromUtf8(name))->geometry();
        return QRect(int(r.x() * scale), int(r.y() * scale), int(r.width() * scale), int(r.height() * scale));
    };
    const std::vector<int> numbers = inkCentres(image, strip("LblContatore"));
    const std::vector<int> right = inkCentres(image, strip("LblSi"));
    const std::vector<int> wrong = inkCentres(image, strip("LblNo"));
    // Checked before the loop that indexes up to 9. Two marks running together, or a star cut off
    // altogether, would change the count and shift all later pairs.
    QCOMPARE(int(numbers.size()), 10);
    QCOMPARE(int(right.size()), 10);
    QCOMPARE(int(wrong.size()), 10);
    for (int n = 0; n < 10; ++n) {
        // Allows a distance of two logical pixels, which is 4 image pixels at a scale of 2.
        QVERIFY2(qAbs(right[std::size_t(n)] - numbers[std::size_t(n)]) <= 2 * scale, qPrintable(QString::number(n + 1)));
        QVERIFY2(qAbs(wrong[std::size_t(n)] - numbers[std::size_t(n)]) <= 2 * scale, qPrintable(QString::number(n + 1)));
    }
}

// Plays n operations of the current series, each answered wrong.
static void answerWrong(ProgramRun &run, int n)
{
    // The first Return checks the answer, the second goes to the button that has taken the focus,
    // be it next operation or next exercise. So n = 12 runs on into the second exercise and leaves
    // operation 13 waiting for an answer. Keep n below 40: in most programs the fortieth answer
    // brings up the closing question.
    for (int i = 0; i < n; ++i) {
        // Reads the answer from the running flow, so no draws have to be scripted; one more than
        // the right answer is wrong whatever operation came up.
        const int expected = run.drillWindow()->flow().current().expectedAnswer;
        QTest::keyClicks(run.answerBox(), QString::number(expected + 1));
        QTest::keyClick(run.answerBox(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

// Looks only at the counters, the tallies and the focus. The log is left to the callers, because
// the lines of the previous series are expected to remain. A failure here returns from this
// function but still fails the test that called it.
static void checkNewSeries(ProgramRun &run)
{
    QCOMPARE(run.control<QLabel>("LblEsercizio")->text(), QStringLiteral("1"));
    QCOMPARE(run.control<QLabel>("LblOperazione")->text(), QStringLiteral("1"));
    QCOMPARE(run.control<QLabel>("LblNo")->text(), QString());
    QCOMPARE(run.control<QLabel>("LblSi")->text(), QString());
    QCOMPARE(run.control<QLabel>("LblTempoTotale")->text(), QString());
    QCOMPARE(run.drillRecords().progress.progressive, 1);
    QCOMPARE(QApplication::focusWidget(), run.answerBox());
    QVERIFY(run.button(QStringLiteral("CmdFine"))->isVisible());
}

void DrillWindowTest::closingTheResultsStartsANewSeries()
{
    ProgramRun run(Program::tallytimes, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    answerWrong(run, 12); // into the second exercise
    QCOMPARE(run.control<QLabel>("LblEsercizio")->text(), QStringLiteral("2"));
    // Remembered to prove later that the restart did not empty the log.
    const QString third = run.logLine(3);

    // From the menu in the middle of an operation.
    run.drillWindow()->findChild<QAction *>(QStringLiteral("mnuVisualizza"))->trigger();
    QCOMPARE(run.resultsOpened, 1);
    // The new series depends on the drill window becoming active again, so the results window must
    // really have taken over before it is closed.
    QVERIFY(QTest::qWaitForWindowActive(run.resultsWindow()));
    QCOMPARE(run.control<QLabel>("LblEsercizio")->text(), QStringLiteral("2")); // opening them changes nothing
    run.resultsWindow()->close();
    // Activation arrives through the event loop after close() has returned, hence the retry.
    QTRY_COMPARE(run.control<QLabel>("LblEsercizio")->text(), QStringLiteral("1"));
    checkNewSeries(run);
    QCOMPARE(run.logLine(3), third); // overwritten only as the new series goes on
}

void DrillWindowTest::comingBackFromTheStartOrBackgroundStartsANewSeries_data()
{
    QTest::addColumn<bool>("fromBackground");
    QTest::newRow("start window") << false;
    QTest::newRow("background") << true;
}

void DrillWindowTest::comingBackFromTheStartOrBackgroundStartsANewSeries()
{
    QFETCH(bool, fromBackground);
    ProgramRun run(Program::tallyup, RunOptions().recordedResults());
    QVERIFY(run.pressRange(2, 1));
    answerWrong(run, 3);
    // Three answers given means the fourth operation is on screen. Without this the later check
    // for operation 1 could pass on a series that had never moved.
    QCOMPARE(run.control<QLabel>("LblOperazione")->text(), QStringLiteral("4"));
    // The two windows have different types, and the cast gives both arms of the choice a common
    // one.
    QWidget *other = fromBackground ? static_cast<QWidget *>(run.session.background()) : run.start();
    QVERIFY(run.leaveAndComeBack(other));
    checkNewSeries(run);
}

void DrillWindowTest::secondRangeButtonRestartsWithNewHeaderAndTheme()
{
    ProgramRun run(Program::tallydown, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    QCOMPARE(run.control<QLabel>("Label2")->text(), QStringLiteral(" Operazione con numero massimo da 1 a 10"));
    answerWrong(run, 2);
    // The drill window stays open while the pupil picks another mode and range.
    QVERIFY(run.pressRange(3, 1));
    // Level 1 showed "da 1 a 10", so the changed text proves that the open window took the new
    // range and did not keep its old header.
    QCOMPARE(run.control<QLabel>("Label2")->text(), QStringLiteral(" Operazione con numero massimo da 10 a 20"));
    QCOMPARE(run.control<QLabel>("Label1")->text(), QStringLiteral(" Calcola il minuendo o sottraendo"));
    QCOMPARE(background(run.drillWindow()), themeBack[1]);
    QCOMPARE(background(run.control(QStringLiteral("frmValutazione"))), themePanel[1]);
    // The window sets only the colours that change: those of the first theme must all go.
    QCOMPARE(run.answerBox()->grab().toImage().pixelColor(4, 4), themeBack[1]);
    QCOMPARE(face(run.button(QStringLiteral("CmdVerifica"))), themePanel[1]);
    QCOMPARE(face(run.button(QStringLiteral("CmdOperazione"))), themePanel[1]);
    // Two wrong answers were given before the second range button, so the empty tallies and the
    // progressive number 1 prove a restart and not just a new coat of paint.
    checkNewSeries(run);
    // Mode 1 of the subtraction program: the missing minuend or subtrahend only.
    QVERIFY(run.drillWindow()->flow().current().operationType >= 2);
}

// The counterpart of comingBackFromTheStartOrBackgroundStartsANewSeries: the same trip away and
// back, but to a window that is not the program's own, must leave everything as it was.
void DrillWindowTest::anotherApplicationDoesNotStartANewSeries()
{
    ProgramRun run(Program::tallyquad, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    answerWrong(run, 2);
    // Half an answer is typed and not checked, so that the test also notices if the current
    // operation is drawn again and the box emptied.
    QTest::keyClicks(run.answerBox(), QStringLiteral("1"));
    // A window that is none of the program's own stands for another application.
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    QVERIFY(run.leaveAndComeBack(&elsewhere));
    QCOMPARE(run.control<QLabel>("LblOperazione")->text(), QStringLiteral("3"));
    // Two stars for the two wrong answers. A restart would have cleared them, and the operation
    // number above would be back at 1.
    QCOMPARE(run.control<QLabel>("LblNo")->text(), QStringLiteral("* *"));
    QCOMPARE(run.answerBox()->text(), QStringLiteral("1"));
    QVERIFY(run.button(QStringLiteral("CmdVerifica"))->isVisible());
}

void DrillWindowTest::closeStepKeepsTheRecordsForTheNextOpening()
{
    ProgramRun run(Program::tallysplit, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    answerWrong(run, 3);
    const QString second = run.logLine(2);
    // CmdFine can be clicked here because the fourth operation is shown and nothing has been typed
    // yet; the first digit would hide it.
    QTest::mouseClick(run.button(QStringLiteral("CmdFine")), Qt::LeftButton);
    QTRY_VERIFY(!run.drillWindow());
    QVERIFY(run.start()->isVisible());
    QVERIFY(run.pressRange(1, 0));
    checkNewSeries(run);
    // The records outlive the window that filled them. A new opening resets the progress but
    // leaves the old lines until its own operations reach them.
    QCOMPARE(run.logLine(2), second);
}

// The range button opens the drill window: that starts a new series even when the focus was not
// on one of the program's windows just before (the results window closed with nothing to take
// the focus, or another application had it). The records of the last series stayed behind, and
// a new window showed empty tallies over them.
void DrillWindowTest::openingFromTheStartWindowStartsANewSeriesWhereverTheFocusWas()
{
    ProgramRun run(Program::tallydown, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    answerWrong(run, 4);
    QTest::mouseClick(run.button(QStringLiteral("CmdFine")), Qt::LeftButton);
    QTRY_VERIFY(!run.drillWindow());
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    // Waits until the foreign window really has the focus; otherwise the start window might still
    // be the last active one, and the case under test would not arise.
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));

    // click() triggers the button directly, without a mouse event and without activating the start
    // window first, so the focus passes straight from the foreign window to the drill.
    run.start()->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QVERIFY(run.drillWindow());
    QVERIFY(QTest::qWaitForWindowActive(run.drillWindow()));
    checkNewSeries(run);
    // An empty label is not enough, because a newly built window has empty labels anyway. The
    // count in the records has to be zero too.
    QCOMPARE(run.drillRecords().progress.wrongCount, 0);
}

// The results window's fonts load while the pupil reads the first operation, before any
// results window opens, and only once however often the drill window opens.
void DrillWindowTest::resultsFontsLoadOnceTheWindowIsUp()
{
    ProgramRun run(Program::tallytimes, RunOptions().recordedResults());
    QVERIFY(run.pressRange(1, 0));
    // Loading is started by a timer after the window is up, so the count is polled until it
    // reaches 1.
    QTRY_COMPARE(run.resultsFontLoads, 1);
    QVERIFY(run.pressRange(2, 1));
    // A second load would be asked for that long after this opening, on a coarse timer (5 % late
    // at most): twice that long has let it come.
    QTest::qWait(2 * drill::resultsFontsAfterMs);
    QCOMPARE(run.resultsFontLoads, 1);
    // The one load came from the drill window itself, since no results window was opened during
    // the test.
    QCOMPARE(run.resultsOpened, 0);
}

// Supplies a main() with a QApplication, which widgets need. The .moc file is included below it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(DrillWindowTest)
#include "tst_drillwindow.moc"
