// SPDX-License-Identifier: GPL-3.0-or-later
// The seven drill programs' rows. Everything that makes the drill of one program behave or
// look unlike another's is a field here.

#include "DrillVariant.h"

#include <array>
#include <stdexcept>

namespace drill {

using shell::Program;

namespace {

const QString arial = QStringLiteral("Arial");
const QString times = QStringLiteral("Times New Roman");

std::vector<CatalogueEntry> numbered(std::initializer_list<int> ids)
{
    std::vector<CatalogueEntry> row;
    for (int id : ids)
        row.push_back(catalogueEntry(id));
    return row;
}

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
    l.signFont = {arial, 72, true};
    l.label1Font = {arial, 21.75, true};
    l.promptFont = {arial, 12, true};
    l.sideButtonFont = {arial, 12, true};
    l.buttonRowFace = 0x00C0E0FF;
    return l;
}

enum class ViewButton { LeftOfFine, FarRight };

DrillLayout otherLayout(ViewButton view, const QString &signFamily)
{
    DrillLayout l;
    l.panel = {240, 1320, 11355, 2295};
    // The lower panel takes the same controls, moved up by the same amount.
    l.numbersTop = 225;
    l.answerTop = 195;
    l.signTop = 315;
    l.equalsTop = 375;
    l.verdict = {630, 3660, 6435, 975};
    l.buttonRow = {900, 5130, 6705, 495};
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
    l.signFont = {signFamily, 72, true};
    l.label1Font = {arial, 20.25, true};
    l.promptFont = {arial, 11.25, true};
    l.sideButtonFont = {arial, 12, true};
    l.buttonRowFace = 0x8000000F; // the system's button face
    return l;
}

DrillVariant tallyquad()
{
    DrillVariant v;
    v.program = Program::tallyquad;
    v.numbering = numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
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
    DrillVariant v;
    v.program = program;
    v.readyPrompt = QStringLiteral(" Digita il risultato");
    v.layout = otherLayout(view, signFamily);
    return v;
}

DrillVariant tallyupdown()
{
    DrillVariant v = common(Program::tallyupdown, ViewButton::LeftOfFine, times);
    v.numbering = numbered({2, 1, 5, 6, 7, 8});
    v.sums = &livelloTableUpDown();
    v.pairDrawn = PairDrawn::ByCaller;
    v.movesSignLabels = true;
    v.logLine = {AnswerPad::Pad2, QStringLiteral("("), QStringLiteral(")"), false, true};
    v.nextExerciseResetsPartial = true;
    v.yesClosesDrillWindow = true;
    v.answerLength = 3;
    return v;
}

DrillVariant tallyup()
{
    DrillVariant v = common(Program::tallyup, ViewButton::LeftOfFine, times);
    v.numbering = numbered({1, 5, 6});
    v.sums = &livelloTableUp();
    v.reseedBeforeTypeDraw = true;
    v.capsTimeLabels = false;
    v.logLine = {AnswerPad::Pad3, QStringLiteral("("), QStringLiteral(")"), true, false};
    v.headerSeriesText = 0x00000080;
    v.fineAfterNextExercise = true;
    v.nextExerciseEmptiesNumbers = true;
    v.blankBeforeQuestionBracket = true;
    v.answerLength = 3;
    v.layout.label1Font.points = 21.75;
    // "Visualizza o Stampa esercizio" takes two lines at the buttons' type; "E S C I " stands
    // beside it as tall.
    v.layout.view.height = 690;
    v.layout.fine.height = 690;
    return v;
}

DrillVariant tallytimesplit()
{
    DrillVariant v = common(Program::tallytimesplit, ViewButton::FarRight, arial);
    v.numbering = numbered({3, 4, 9, 10, 11, 12});
    v.products = &livello1Table();
    v.reseedBeforeTypeDraw = true;
    v.rightMark = QStringLiteral("     ");
    v.wrongMark = QStringLiteral("*    ");
    v.capsTimeLabels = false;
    v.logLine = {AnswerPad::Pad100, QStringLiteral("("), QStringLiteral(") "), false, false};
    v.noClosesDrillWindow = true;
    v.answerLength = 3;
    return v;
}

DrillVariant tallydown()
{
    DrillVariant v = common(Program::tallydown, ViewButton::LeftOfFine, times);
    v.numbering = {catalogueEntry(2), reversedSubtractionEntry(7), reversedSubtractionEntry(8)};
    v.sums = &livelloTableDown();
    v.pairDrawn = PairDrawn::ByCaller;
    v.comparison = Comparison::Numeric;
    v.rightMark = QStringLiteral(" ");
    v.logLine = {AnswerPad::Pad4, QStringLiteral("("), QStringLiteral(")"), false, true};
    v.storesAnswerText = false;
    v.nextExerciseResetsPartial = true;
    v.yesClosesDrillWindow = true;
    v.answerLength = 3;
    return v;
}

DrillVariant tallysplit()
{
    DrillVariant v = common(Program::tallysplit, ViewButton::FarRight, arial);
    v.numbering = numbered({4, 11, 12});
    v.products = &livello1Table();
    v.reseedBeforeTypeDraw = true;
    v.tightDivisionResultHead = true;
    v.logLine = {AnswerPad::Pad2, QStringLiteral(" ("), QStringLiteral(")"), true, false};
    v.yesClosesDrillWindow = true;
    v.answerLength = 2;
    v.number2Name = QStringLiteral("lblNumero2");
    return v;
}

DrillVariant tallytimes()
{
    DrillVariant v = common(Program::tallytimes, ViewButton::LeftOfFine, arial);
    v.numbering = numbered({3, 9, 10});
    v.products = &livello1Table();
    v.pairDrawn = PairDrawn::ByCaller;
    v.reseedBeforeTypeDraw = true;
    v.capsTimeLabels = false;
    v.logLine = {AnswerPad::Pad4, QStringLiteral("("), QStringLiteral(")"), false, false};
    v.noClosesDrillWindow = true;
    v.answerLength = 2;
    return v;
}

} // namespace

const DrillVariant &drillVariant(Program program)
{
    static const std::array<DrillVariant, 7> rows{tallyquad(), tallyupdown(), tallyup(), tallytimesplit(),
                                                  tallydown(), tallysplit(), tallytimes()};
    // The drill programs are the first seven of the enum.
    return rows.at(std::size_t(program));
}

const CatalogueEntry &entryForType(const DrillVariant &variant, int typeNumber)
{
    if (typeNumber < 1 || typeNumber > int(variant.numbering.size()))
        throw std::out_of_range("entryForType: type number outside the program's row");
    return variant.numbering[std::size_t(typeNumber - 1)];
}

} // namespace drill
