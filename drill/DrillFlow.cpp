// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFlow.h"

#include "Formatting.h"

#include "platform/Colours.h"
#include "platform/Platform.h"

namespace drill {

using platform::bgr;
using Focus = DrillScreen::Focus;

namespace {

const QString nextExercisePrompt = QStringLiteral("Clicca sul pulsante Nuovo esercizio");
const QString verifyPrompt = QStringLiteral("Clicca sul pulsante Verifica");
const QString rightVerdict = QStringLiteral("E s a t t o");
const QString wrongVerdict = QStringLiteral("E r r a t o");

} // namespace

// Keeps references to all five arguments, so they must outlive the flow; only the screen is its
// own. No operation is drawn yet: that waits for newSeries. The variant's numbering must hold at
// least one entry, because its first one supplies the initial sign.
DrillFlow::DrillFlow(const DrillVariant &variant,
                     const shell::PracticeSettings &settings, platform::Platform &platform, DrillRecords &records,
                     CurrentOperation &current)
    : m_variant(variant), m_settings(settings), m_platform(platform), m_records(records),
      m_current(current)
{
    // The window as designed, before the theme and the first series paint it.
    m_screen.windowBack = bgr(0x00C0C0FF);
    m_screen.panelBack = bgr(0x00C0FFFF);
    m_screen.frameBack = bgr(0x00C0C0FF);
    // A face with the top bit set is not a plain colour value, so it becomes an invalid QColor:
    // 0x8000000F would give QColor(), while 0x00C0C0FF goes through bgr.
    const std::uint32_t face = variant.layout.buttonRowFace;
    m_screen.paintedButtonFace = (face & 0x80000000u) ? QColor() : bgr(face);
    m_screen.headerBack = bgr(0x00C0E0FF);
    m_screen.headerText = bgr(variant.headerDesignText);
    m_screen.instructionBack = bgr(0x00C0E0FF);
    m_screen.instructionText = bgr(0x000000FF);
    m_screen.answerText = bgr(0x000000FF);
    m_screen.sign = operatorSymbol(variant.numbering.front().type.op);
    m_screen.equals = QStringLiteral("=");
}

// Touches screen colours only, never the records. An answer colour set here lasts until newSeries
// or readyForAnswer puts the variant's own colour back.
void DrillFlow::applyTheme(int modeIndex)
{
    const shell::DrillTheme theme = shell::drillTheme(modeIndex);
    m_screen.windowBack = theme.background;
    m_screen.panelBack = theme.background;
    if (m_variant.themeSetsAnswerText)
        m_screen.answerText = bgr(0x00004080);
    m_screen.frameBack = theme.panel;
    m_screen.paintedButtonFace = theme.panel;
    m_screen.paintsExerciseAndView = m_variant.themePaintsExerciseAndView;
}

// Resets counters and screen, then draws the first operation. Log records of an earlier series are
// not emptied here; visualizza replaces them slot by slot as the new series reaches them.
void DrillFlow::newSeries()
{
    DrillProgress &p = m_records.progress;
    m_screen.headerBack = QColor(250, 200, 110);
    m_screen.instructionBack = QColor(255, 240, 150);
    if (m_variant.paintsLabel1Text)
        m_screen.instructionText = QColor(250, 170, 110);
    if (m_variant.headerSeriesText)
        m_screen.headerText = bgr(*m_variant.headerSeriesText);
    m_screen.answerText = bgr(m_variant.newOperationAnswerText);

    m_screen.header = headerLine(m_variant.header, m_settings.rangeMin, m_settings.rangeMax);

    // progressive counts through the whole series, operationNo within an exercise of ten: exercise
    // 3, operation 4 is progressive 24. They must be set before showNextOperation, which writes
    // the log slot that progressive selects.
    p.progressive = 1;
    p.operationNo = 1;
    p.exerciseNo = 1;
    m_screen.exerciseNo = QString::number(p.exerciseNo);
    m_screen.operationNo = QString::number(p.operationNo);
    // Only the first exercise's total is zeroed here; nextExercise zeroes the others as it enters
    // them.
    p.exerciseSeconds[1] = 0;

    m_screen.partialTime.clear();
    m_screen.totalTime.clear();
    m_screen.rightStars.clear();
    m_screen.wrongStars.clear();
    m_screen.number1.clear();
    m_screen.number2.clear();
    m_screen.verdict.clear();
    p.rightCount = 0;
    p.wrongCount = 0;

    m_screen.fineVisible = true;
    m_screen.promptVisible = true;
    m_screen.operazioneVisible = false;
    m_screen.viewVisible = false;
    m_screen.verificaVisible = false;
    m_screen.esercizioVisible = false;

    m_screen.answerLocked = false;
    m_screen.focus = Focus::Answer;
    showNextOperation();
}

// Has no limit of its own: check keeps operationNo within ten by hiding this button on the tenth
// operation and offering the next exercise instead.
void DrillFlow::nextOperation()
{
    DrillProgress &p = m_records.progress;
    ++p.progressive;
    ++p.operationNo;
    m_screen.operationNo = QString::number(p.operationNo);
    m_screen.operazioneVisible = false;
    m_screen.verificaVisible = false;
    m_screen.esercizioVisible = false;
    readyForAnswer();
}

// Moves to operation 1 of the following exercise while progressive runs on, so exercise 2 ending
// at 20 leads to exercise 3 starting at 21. After the fourth exercise it starts a new series
// instead.
void DrillFlow::nextExercise()
{
    DrillProgress &p = m_records.progress;
    if (p.exerciseNo >= 4) {
        newSeries();
        return;
    }
    ++p.exerciseNo;
    ++p.progressive;
    p.operationNo = 1;
    m_screen.exerciseNo = QString::number(p.exerciseNo);
    m_screen.operationNo = QString::number(p.operationNo);

    p.exerciseSeconds[std::size_t(p.exerciseNo)] = 0;
    // Without this reset the old partial time, and any time text logged for this exercise in an
    // earlier series, stay until the next check overwrites them.
    if (m_variant.nextExerciseResetsPartial) {
        p.partialSeconds = 0;
        p.partialText.clear();
        m_records.log.exerciseTimes[std::size_t(p.exerciseNo)].clear();
    }

    m_screen.partialTime.clear();
    m_screen.totalTime.clear();
    m_screen.verdict.clear();
    m_screen.rightStars.clear();
    m_screen.wrongStars.clear();
    if (m_variant.nextExerciseEmptiesNumbers) {
        m_screen.number1.clear();
        m_screen.number2.clear();
    }
    p.rightCount = 0;
    p.wrongCount = 0;

    m_screen.verificaVisible = false;
    m_screen.operazioneVisible = false;
    m_screen.esercizioVisible = false;
    m_screen.fineVisible = m_variant.fineAfterNextExercise;
    m_screen.viewVisible = m_variant.viewAfterNextExercise;
    m_screen.promptVisible = true;
    readyForAnswer();
}

// Shared end of nextOperation and nextExercise. Both must have advanced the counters already,
// since the draw writes to the log slot of the current progressive. Unlocking here is what lets
// enter and verify judge again.
void DrillFlow::readyForAnswer()
{
    m_screen.answerText = bgr(m_variant.newOperationAnswerText);
    m_screen.answerLocked = false;
    m_screen.answer.clear();
    showNextOperation();
    m_screen.focus = Focus::Answer;
}

// Emptying the box returns early and leaves the buttons and the stored text alone: after typing 7
// and deleting it, Verifica is still visible, which is why verify tests for an empty box itself.
void DrillFlow::answerChanged(const QString &text)
{
    m_screen.answer = text;
    if (text.isEmpty())
        return;
    if (m_variant.storesAnswerText)
        m_records.progress.answerText = text;
    m_screen.fineVisible = false;
    m_screen.viewVisible = false;
    m_screen.verificaVisible = true;
    m_screen.prompt = verifyPrompt;
}

// The lock set by check makes a second Enter return Ignored, so one operation is never counted or
// logged twice.
DrillFlow::Outcome DrillFlow::enter(const QString &boxText)
{
    if (m_screen.answerLocked)
        return Outcome::Ignored;
    if (boxText.isEmpty()) {
        m_screen.focus = Focus::Answer;
        return Outcome::EmptyRefused;
    }
    // check sets the same button visibility again. What lasts from here is the focus on the
    // next-operation button, which Enter gives even in variants where check leaves the focus
    // alone.
    if (m_records.progress.operationNo == 10) {
        m_screen.esercizioVisible = true;
        m_screen.focus = Focus::NextExercise;
    } else {
        m_screen.verificaVisible = false;
        m_screen.operazioneVisible = true;
        m_screen.focus = Focus::NextOperation;
    }
    return check(boxText);
}

DrillFlow::Outcome DrillFlow::verify(const QString &boxText)
{
    if (m_screen.answerLocked)
        return Outcome::Ignored;
    // Judging an empty box would compare an earlier text while the log shows none.
    if (boxText.isEmpty()) {
        m_screen.focus = Focus::Answer;
        return Outcome::EmptyRefused;
    }
    return check(boxText);
}

// Judges against the expected answer left by visualizza, then updates stars, buttons, times and
// log. Callers must have ruled out a locked or empty box, as nothing is tested here.
DrillFlow::Outcome DrillFlow::check(const QString &answer)
{
    DrillProgress &p = m_records.progress;
    ResultsLog &log = m_records.log;
    m_screen.answer = answer;
    m_screen.answerLocked = true;

    const bool right = isRight(m_variant.comparison, answer, m_current.expectedAnswer);
    if (right) {
        m_screen.verdict = rightVerdict;
        ++p.rightCount;
        m_screen.rightStars = starRow(p.rightCount);
    } else {
        m_screen.verdict = wrongVerdict;
        ++p.wrongCount;
        m_screen.wrongStars = starRow(p.wrongCount);
    }

    if (p.operationNo == 10) {
        m_screen.esercizioVisible = true;
        m_screen.fineVisible = true;
        m_screen.viewVisible = true;
        m_screen.operazioneVisible = false;
        m_screen.verificaVisible = false;
        // The button pressed is gone; the next one takes the keyboard, however the check came.
        m_screen.focus = Focus::NextExercise;
        m_screen.prompt = nextExercisePrompt;
    } else {
        m_screen.operazioneVisible = true;
        m_screen.verificaVisible = false;
        if (m_variant.checkFocusesNextOperation)
            m_screen.focus = Focus::NextOperation;
        m_screen.prompt = m_variant.nextOperationPrompt;
    }

    // Time runs from the moment visualizza finished showing the operation. Each partial is added
    // to the exercise's total: answers taking 4 and then 6 seconds show a partial of 6 and a total
    // of 10.
    const long long partial = elapsedSeconds(p.startTime, m_platform.clock.steadySeconds());
    p.partialSeconds = double(partial);
    p.partialText = signPositionText(partial);

    const std::size_t exercise = std::size_t(p.exerciseNo);
    p.exerciseSeconds[exercise] += double(partial);
    const long long total = static_cast<long long>(p.exerciseSeconds[exercise]);
    log.exerciseTimes[exercise] = signPositionText(total);

    m_screen.partialTime = partialTimeLabel(m_variant, partial, p.partialText);
    m_screen.totalTime = totalTimeLabel(m_variant, total, log.exerciseTimes[exercise]);

    // Appends to the head visualizza stored in this slot, so progressive must not change between
    // showing an operation and judging it.
    log.records[std::size_t(p.progressive)] += logLineTail(m_variant, answer, right, partial, p.partialText);

    // 40 is the tenth operation of the fourth exercise.
    if (m_variant.endOfSeriesQuestion && p.progressive == 40)
        return Outcome::SeriesDone;
    return Outcome::Judged;
}

// Yes keeps the log and asks for the results, without starting a series; No empties the log and
// starts over.
DrillFlow::AfterQuestion DrillFlow::answerEndOfSeries(bool yes)
{
    if (yes)
        return {true, m_variant.yesClosesDrillWindow};
    // Clearing has to come before newSeries, which already writes the head of its first operation
    // into slot 1.
    for (int slot = 1; slot <= 40; ++slot)
        m_records.log.records[std::size_t(slot)].clear();
    newSeries();
    return {false, m_variant.noClosesDrillWindow};
}

// Operators other than addition and subtraction use the products table. The table chosen must
// exist in the variant, as the pointer is dereferenced unchecked.
const GeneratorTable &DrillFlow::tableFor(Operator op) const
{
    const bool additive = op == Operator::Addition || op == Operator::Subtraction;
    return additive ? *m_variant.sums : *m_variant.products;
}

void DrillFlow::showNextOperation()
{
    // Here the pair is drawn before the type, so it cannot depend on the operator: one table
    // serves all types, sums if present, otherwise products. In ByVisualizza variants the type
    // comes first and selects the table.
    if (m_variant.pairDrawn == PairDrawn::ByCaller) {
        const GeneratorTable &only = m_variant.sums ? *m_variant.sums : *m_variant.products;
        drawInto(only, m_settings.level, m_platform, m_current);
    }
    visualizza();
}

void DrillFlow::visualizza()
{
    if (m_variant.reseedBeforeTypeDraw)
        m_platform.reseedFromClock();
    // typeEnd is exclusive for draws below 1: with typeFirst 1 and typeEnd 5 the span is 4, and a
    // draw of 0.6 gives 1 + int(2.4) = 3.
    const int span = m_settings.typeEnd - m_settings.typeFirst;
    m_current.operationType = m_settings.typeFirst + int(span * m_platform.random.next());
    const CatalogueEntry &entry = entryForType(m_variant, m_current.operationType);
    if (m_variant.pairDrawn == PairDrawn::ByVisualizza)
        drawInto(tableFor(entry.type.op), m_settings.level, m_platform, m_current);

    const Presentation shown = present(m_variant, entry, m_current.firstNumber, m_current.secondNumber);
    m_screen.number1 = shown.number1;
    m_screen.number2 = shown.number2;
    m_screen.sign = shown.sign;
    m_screen.equals = QStringLiteral("=");
    m_current.expectedAnswer = shown.expected;
    m_screen.left1 = shown.left1;
    m_screen.left2 = shown.left2;
    m_screen.leftAnswer = shown.leftAnswer;
    // Otherwise the two sign labels stay where the previous operation left them.
    if (shown.movesSignLabels) {
        m_screen.leftSign = movedSignLeft;
        m_screen.leftEquals = movedEqualsLeft;
    }

    // Assigned, not appended, so whatever an earlier series left in the slot is dropped before
    // check adds the answer.
    m_records.log.records[std::size_t(m_records.progress.progressive)] = shown.recordHead;

    m_screen.answer.clear();
    m_screen.verdict.clear();
    m_screen.prompt = m_variant.readyPrompt;
    // Read last, so that drawing and preparing the operation do not count as the pupil's time.
    m_records.progress.startTime = m_platform.clock.steadySeconds();
}

} // namespace drill
