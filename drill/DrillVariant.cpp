// SPDX-License-Identifier: GPL-3.0-or-later
// The seven drill programs' rows. Everything that makes the drill of one program behave or
// look unlike another's is a field here.

#include "DrillVariant.h"

#include "shell/ProgramTable.h"

#include <stdexcept>

namespace drill {

using shell::Program;

namespace {

// These strings are built when the program's static objects are, and the row builders below read
// them, so drillVariant must not be called from another file's static initialiser, which might run
// first.
const QString arial = QStringLiteral("Arial");
const QString times = QStringLiteral("Times New Roman");

// Turns catalogue ids into a row, keeping their order. Position is meaning here: entryForType
// reads index 0 as type number 1, so numbered({4, 11, 12}) makes type 2 catalogue entry 11.
// Nothing sorts the ids or drops duplicates.
std::vector<CatalogueEntry> numbered(std::initializer_list<int> ids)
{
    std::vector<CatalogueEntry> row;
    for (int id : ids)
        row.push_back(catalogueEntry(id));
    return row;
}

// Used by tallyquad alone. It leaves the four tops inside the number panel at the defaults of
// DrillLayout, which suit this taller panel (3285 twips against 2295 in otherLayout).
DrillLayout quadLayout()
{
    DrillLayout l;
    l.panel = {450, 1260, 11355, 3285};
    l.verdict = {630, 4380, 6435, 975};
    l.buttonRow = {480, 5550, 6705, 495};
    l.fine = {7500, 5550, 1755, 495};
    l.view = {9300, 5550, 2355, 495};
    l.valutazione = {450, 6150, 6735, 1695};
    l.elaborazione = {7680, 6165, 3375, 1695};
    l.prompt = {450, 7920, 10590, 270};
    l.signFont = {arial, 72, QFont::Bold};
    l.label1Font = {arial, 21.75, QFont::Bold};
    l.promptFont = {arial, 12, QFont::Bold};
    l.sideButtonFont = {arial, 12, QFont::Bold};
    l.buttonRowFace = 0x00C0E0FF;
    return l;
}

// On which side of the Esci button the view button stands. The wide place goes to the view button
// either way.
enum class ViewButton { LeftOfFine, FarRight };

DrillLayout otherLayout(ViewButton view, const QString &signFamily)
{
    DrillLayout l;
    l.panel = {240, 1320, 11355, 2295};
    // The lower panel takes the same controls, moved up by the same amount.
    l.numbersTop = 225;
    // Each of the four tops is 165 twips less than its default in DrillLayout: 360 becomes 195
    // here, and 390 becomes 225 for the numbers. Change them together, or the signs and the answer
    // no longer line up with the numbers.
    l.answerTop = 195;
    l.signTop = 315;
    l.equalsTop = 375;
    l.verdict = {630, 3660, 6435, 975};
    l.buttonRow = {900, 5130, 6705, 495};
    // Both arrangements fill the same stretch with a gap of 45 twips. Here 7740 + 2655 = 10395 and
    // the narrow button runs from 10440 to 11715; in the other branch 7740 + 1275 = 9015 and the
    // wide one runs from 9060 to 11715 as well.
    const platform::Place wide{7740, 5130, 2655, 495}, narrow{10440, 5130, 1275, 495};
    if (view == ViewButton::LeftOfFine) {
        l.view = wide;
        l.fine = narrow;
    } else {
        l.fine = {7740, 5130, 1275, 495};
        l.view = {9060, 5130, 2655, 495};
    }
    l.valutazione = {900, 5880, 6735, 1695};
    l.elaborazione = {7950, 5880, 3375, 1695};
    l.prompt = {450, 7800, 10590, 270};
    l.signFont = {signFamily, 72, QFont::Bold};
    l.label1Font = {arial, 20.25, QFont::Bold};
    l.promptFont = {arial, 11.25, QFont::Bold};
    l.sideButtonFont = {arial, 12, QFont::Bold};
    // The high bit marks a system colour rather than a blue-green-red value. DrillWindow::render
    // tests that bit and passes an invalid QColor for it, which leaves the button with the face it
    // has.
    l.buttonRowFace = 0x8000000F; // the system's button face
    return l;
}

// Starts from the defaults of DrillVariant and not from common(), so a setting added to common()
// does not reach this row.
DrillVariant tallyquad()
{
    DrillVariant v;
    v.program = Program::tallyquad;
    v.numbering = numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    v.windowName = QStringLiteral("FrmMolSegno");
    v.title = QStringLiteral("ESERCIZI SULLE Zentora");
    v.nextOperationCaption = QStringLiteral("N u o v a  o p e r a z i o n e  ");
    v.nextOperationPrompt = QStringLiteral("Clicca sul pulsante Nuova operazione");
    v.viewCaption = QStringLiteral("Visualizza/ stampa");
    v.fineCaption = QStringLiteral("Esci");
    v.viewMenuEntry = QStringLiteral("Visualizza");
    v.menuSeparator = false;
    v.placeholderName = QStringLiteral("cmdSfondo");
    v.viewButtonName = QStringLiteral("cmdStampa");
    v.answerBoxName = QStringLiteral("TxtRisultato");
    v.header = HeaderStyle::TwoBlanksPlain;
    // The only row with both generator tables, because its twelve types cover all four operations.
    // The pair must then be drawn after the type, once the operator tells which table to use.
    v.sums = &livello2Table();
    v.products = &livello1Table();
    v.pairDrawn = PairDrawn::ByVisualizza;
    v.movesSignLabels = true;
    v.readyPrompt = QStringLiteral("Digita il risultato");
    v.headerDesignText = 0x000000FF;
    v.headerSeriesText = 0x00004080;
    v.paintsLabel1Text = false;
    v.newOperationAnswerText = 0x00000080;
    v.fineAfterNextExercise = true;
    v.viewAfterNextExercise = true;
    v.checkFocusesNextOperation = false;
    v.endOfSeriesQuestion = false;
    v.answerLength = 2;
    v.layout = quadLayout();
    return v;
}

// What the six programs other than the four-operation one share.
DrillVariant common(Program program, ViewButton view, const QString &signFamily)
{
    // A fresh row, so a builder calls this first, then any shared texts, and its own fields last;
    // a later assignment replaces an earlier one.
    DrillVariant v;
    v.program = program;
    v.readyPrompt = QStringLiteral(" Digita il risultato");
    v.layout = otherLayout(view, signFamily);
    return v;
}

// The texts of the two subtraction drills.
void subtractionTexts(DrillVariant &v)
{
    v.windowName = QStringLiteral("FrmOperativoMeno");
    v.title = QStringLiteral("ESERCIZI SULLE Millaro");
    v.nextOperationCaption = QStringLiteral("N u o v a   s o t t r a z i o n e");
    v.nextOperationPrompt = QStringLiteral("Clicca sul pulsante Nuova sottrazione");
    v.viewCaption = QStringLiteral("Visualizza  esercizio");
    v.fineCaption = QStringLiteral("Esci");
    v.viewMenuEntry = QStringLiteral("Stampa");
    v.placeholderName = QStringLiteral("cmdSfondo");
    v.viewButtonName = QStringLiteral("CmdStampa");
    v.answerBoxName = QStringLiteral("TxtRisultato");
    v.header = HeaderStyle::OneBlankPlain;
    // Not a text, but common to both subtraction drills, so a change here reaches tallyupdown and
    // tallydown alike.
    v.themeSetsAnswerText = true;
}

// The texts of the two multiplication drills, but for the title and the view button's caption.
void multiplicationTexts(DrillVariant &v)
{
    v.windowName = QStringLiteral("FrmOperativoPer");
    v.nextOperationCaption = QStringLiteral("N u o v a   m o l t i p l i c a z i o n e ");
    v.nextOperationPrompt = QStringLiteral("Clicca sul pulsante Nuova moltiplicazione");
    v.fineCaption = QStringLiteral("Esci");
    v.viewMenuEntry = QStringLiteral("Visualizza");
    v.placeholderName = QStringLiteral("CmdSfondo");
    v.viewButtonName = QStringLiteral("CmdStampa");
    v.answerBoxName = QStringLiteral("txtRisultato");
    v.header = HeaderStyle::OneBlankSigned;
}

DrillVariant tallyupdown()
{
    DrillVariant v = common(Program::tallyupdown, ViewButton::LeftOfFine, times);
    subtractionTexts(v);
    // The only row to turn this off. In render the exercise and view buttons then take the
    // layout's buttonRowFace, here the system face, instead of the theme's painted one.
    v.themePaintsExerciseAndView = false;
    // The order is deliberate data, not a slip to sort: type 1 is catalogue entry 2 and type 2 is
    // entry 1.
    v.numbering = numbered({2, 1, 5, 6, 7, 8});
    v.sums = &livelloTableUpDown();
    v.pairDrawn = PairDrawn::ByCaller;
    v.movesSignLabels = true;
    v.logLine.timePad = false;
    v.logLine.markBeforeTime = true;
    v.nextExerciseResetsPartial = true;
    v.yesClosesDrillWindow = true;
    v.answerLength = 3;
    return v;
}

// Sets no viewMenuEntry. DrillWindow::buildMenu still creates the menu action, but hides it
// because the entry is empty.
DrillVariant tallyup()
{
    DrillVariant v = common(Program::tallyup, ViewButton::LeftOfFine, times);
    // Decodes the literal's bytes as UTF-8 for the accented letter, so this file has to stay saved
    // in that encoding.
    v.windowName = QString::fromUtf8("FrmOperativoPiù");
    v.title = QStringLiteral("ESERCIZI SULLE ADDIZIONI");
    v.nextOperationCaption = QStringLiteral("N u o v a   a d d i z i o n e ");
    v.nextOperationPrompt = QStringLiteral("Clicca sul pulsante Nuova addizione");
    v.viewCaption = QStringLiteral("Visualizza o Stampa esercizio");
    v.fineCaption = QStringLiteral("E S C I ");
    v.placeholderName = QStringLiteral("cmdSfondo");
    v.viewButtonName = QStringLiteral("CmdStampa");
    v.answerBoxName = QStringLiteral("TxtRisultato");
    v.header = HeaderStyle::OneBlankSigned;
    v.themeSetsAnswerText = true;
    v.numbering = numbered({1, 5, 6});
    v.sums = &livelloTableUp();
    v.reseedBeforeTypeDraw = true;
    v.capsTimeLabels = false;
    v.logLine.pad = AnswerPad::Pad3;
    v.headerSeriesText = 0x00000080;
    v.fineAfterNextExercise = true;
    v.nextExerciseEmptiesNumbers = true;
    v.blankBeforeQuestionBracket = true;
    v.answerLength = 3;
    // Replaces the 20.25 points that otherLayout set, so it has to follow the call to common().
    v.layout.label1Font.points = 21.75;
    // "Visualizza o Stampa esercizio" takes two lines at the buttons' type; "E S C I " stands
    // beside it as tall.
    v.layout.view.height = 690;
    // Both buttons now end at 5130 + 690 = 5820, 60 twips above the two frames that begin at 5880.
    // Any taller and they would soon overlap them.
    v.layout.fine.height = 690;
    return v;
}

DrillVariant tallytimesplit()
{
    DrillVariant v = common(Program::tallytimesplit, ViewButton::FarRight, arial);
    multiplicationTexts(v);
    v.title = QStringLiteral("ESERCIZI SULLE Tresko");
    v.viewCaption = QStringLiteral("Stampa");
    v.numbering = numbered({3, 4, 9, 10, 11, 12});
    v.products = &livello1Table();
    v.reseedBeforeTypeDraw = true;
    // Five characters, as many as the wrong mark's star and four blanks, so either mark takes up
    // the same number of places.
    v.rightMark = QStringLiteral("     ");
    v.wrongMark = QStringLiteral("*    ");
    v.capsTimeLabels = false;
    v.logLine.pad = AnswerPad::Pad100;
    v.logLine.close = QStringLiteral(") ");
    v.logLine.timePad = false;
    v.noClosesDrillWindow = true;
    v.answerLength = 3;
    return v;
}

DrillVariant tallydown()
{
    DrillVariant v = common(Program::tallydown, ViewButton::LeftOfFine, times);
    subtractionTexts(v);
    // Written out because numbered() only looks up catalogueEntry, while types 2 and 3 here come
    // from reversedSubtractionEntry.
    v.numbering = {catalogueEntry(2), reversedSubtractionEntry(7), reversedSubtractionEntry(8)};
    v.sums = &livelloTableDown();
    v.pairDrawn = PairDrawn::ByCaller;
    // The other six rows keep the default, Text.
    v.comparison = Comparison::Numeric;
    v.rightMark = QStringLiteral(" ");
    v.logLine.pad = AnswerPad::Pad4;
    v.logLine.timePad = false;
    v.logLine.markBeforeTime = true;
    v.storesAnswerText = false;
    v.nextExerciseResetsPartial = true;
    v.yesClosesDrillWindow = true;
    v.answerLength = 3;
    return v;
}

DrillVariant tallysplit()
{
    DrillVariant v = common(Program::tallysplit, ViewButton::FarRight, arial);
    v.windowName = QStringLiteral("FrmOperativoDiviso");
    v.title = QStringLiteral("ESERCIZI SULLE Quintel");
    v.nextOperationCaption = QStringLiteral("N u o v a   d i v i s i o n e ");
    v.nextOperationPrompt = QStringLiteral("Clicca sul pulsante Nuova divisione");
    v.viewCaption = QStringLiteral("Stampa");
    v.fineCaption = QStringLiteral("Esci");
    v.viewMenuEntry = QStringLiteral("Visualizza");
    v.menuSeparator = false;
    v.placeholderName = QStringLiteral("cmdSfondo");
    v.viewButtonName = QStringLiteral("cmdStampa");
    v.answerBoxName = QStringLiteral("txtRisultato");
    v.header = HeaderStyle::OneBlankSigned;
    v.numbering = numbered({4, 11, 12});
    v.products = &livello1Table();
    v.reseedBeforeTypeDraw = true;
    v.tightDivisionResultHead = true;
    v.logLine.open = QStringLiteral(" (");
    v.yesClosesDrillWindow = true;
    v.answerLength = 2;
    // Becomes the label's object name in DrillWindow::buildPanel; it differs from the default only
    // in its small first letter, and lookups by object name are case-sensitive.
    v.number2Name = QStringLiteral("lblNumero2");
    return v;
}

DrillVariant tallytimes()
{
    DrillVariant v = common(Program::tallytimes, ViewButton::LeftOfFine, arial);
    multiplicationTexts(v);
    v.title = QStringLiteral("ESERCIZI SULLE Oberix");
    v.viewCaption = QStringLiteral("Visualizza esercizio");
    v.numbering = numbered({3, 9, 10});
    v.products = &livello1Table();
    // Drawing by the caller works with one generator table only; this row sets products and leaves
    // sums null.
    v.pairDrawn = PairDrawn::ByCaller;
    v.reseedBeforeTypeDraw = true;
    v.capsTimeLabels = false;
    v.logLine.pad = AnswerPad::Pad4;
    v.logLine.timePad = false;
    v.noClosesDrillWindow = true;
    v.answerLength = 2;
    return v;
}

} // namespace

const DrillVariant &drillVariant(Program program)
{
    // All seven rows are built on the first call, whichever program is asked for, and live until
    // the program ends, so callers may keep the reference. The rows are const and shared: a change
    // for one window needs a copy.
    static const shell::ProgramTable<DrillVariant> rows{
        {Program::tallyquad, tallyquad()},   {Program::tallyupdown, tallyupdown()},
        {Program::tallyup, tallyup()},       {Program::tallytimesplit, tallytimesplit()},
        {Program::tallydown, tallydown()},   {Program::tallysplit, tallysplit()},
        {Program::tallytimes, tallytimes()},
    };
    return rows[program];
}

// Type numbers start at 1 and belong to one program's row. For tallysplit, type 3 gives index 2,
// catalogue entry 12, while 0 and 4 throw. The reference points into the variant's own vector, so
// it lasts no longer than that variant.
const CatalogueEntry &entryForType(const DrillVariant &variant, int typeNumber)
{
    // The size is cast to int so that the comparison stays signed. The check also has to come
    // before the subtraction below, where a 0 would turn into a huge unsigned index.
    if (typeNumber < 1 || typeNumber > int(variant.numbering.size()))
        throw std::out_of_range("entryForType: type number outside the program's row");
    return variant.numbering[std::size_t(typeNumber - 1)];
}

} // namespace drill
