// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoakFamilies.h"

#include "programs/Assembly.h"

#include "drill/DrillWindow.h"
#include "drill/Formatting.h"
#include "tests/support/Equation.h"
#include "tests/support/Fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace soak {

namespace {

// A worksheet line as it shows in a grid label: "12 +  7 =  .", " . x  3 = 21", "40 :  5 =     ",
// and the teachers' form with the answer in brackets after it. Returns what is wrong, or empty.
// Only digits make a number, so no term reads as negative.
QString checkSheetLine(const QString &text)
{
    // The parser judges the shape of the line and names the problem; what follows judges the
    // content.
    const support::Equation e = support::parseEquation(text);
    if (!e.valid)
        return e.problem;
    // A sheet line must end with its equation. In the drill's log the same tail is allowed, since
    // it carries the mark of a wrong answer.
    if (!e.tail.isEmpty())
        return QStringLiteral("\"%1\" after the line").arg(e.tail);
    if (!e.answered)
        return {}; // the pupils' line: nothing to check the blank against
    if (e.answer.isEmpty())
        return QStringLiteral("answer is no number");
    // Puts the bracketed answer in the blank: for " . x  3 = 21" a 7 holds and an 8 does not.
    if (!support::holdsWith(e, e.answer.toLongLong()))
        return QStringLiteral("the equation does not hold");
    return {};
}

// Watches the worksheet window: a print button may show only after its view button had the
// focus since the window was made or last cleared.
class WorksheetWatch : public QObject
{
public:
    // Called after each event. No window, or a hidden one, breaks nothing.
    QString check(shell::Session &session)
    {
        QWidget *window = session.working().window();
        if (!window || !window->isVisible())
            return {};
        // m_window turns null when its window is destroyed, so a new window counts as new even at
        // the same address. Both permissions then start again from false.
        if (window != m_window) {
            m_window = window;
            m_pupilsAllowed = m_teachersAllowed = false;
            // Clearing the sheet withdraws both permissions, so each view button needs the focus
            // again before its print button may show.
            if (auto *clear = window->findChild<QAbstractButton *>(QStringLiteral("CmdRicomincia")))
                connect(clear, &QAbstractButton::clicked, this, [this] { m_pupilsAllowed = m_teachersAllowed = false; });
            // One connection to the application serves the whole run, since the handler compares
            // with the current m_window. The connection to the clear button belongs to one window
            // and is made anew each time.
            if (!m_focusWatched) {
                m_focusWatched = true;
                connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
                    if (!now || now->window() != m_window)
                        return;
                    // Adds to the permission and does not replace it: once the view button had the
                    // focus, moving on to another widget takes nothing away.
                    m_pupilsAllowed |= now->objectName() == QLatin1String("CmdSchedaAlunni");
                    m_teachersAllowed |= now->objectName() == QLatin1String("CmdSchedaDocenti");
                });
            }
            // The view button that has the focus as the window opens counts too.
            if (QWidget *focus = window->focusWidget()) {
                // That focus change came before this check first saw the window, so the handler
                // could not have credited it.
                m_pupilsAllowed |= focus->objectName() == QLatin1String("CmdSchedaAlunni");
                m_teachersAllowed |= focus->objectName() == QLatin1String("CmdSchedaDocenti");
            }
        }
        // A button that does not exist counts as not shown. Visibility is asked relative to the
        // window.
        auto shown = [window](const char *name) {
            auto *b = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
            return b && b->isVisibleTo(window);
        };
        if (shown("CmdStampaAlunni") && !m_pupilsAllowed)
            return QStringLiteral("the pupils' print button shows before its view button had the focus");
        if (shown("CmdStampaDocenti") && !m_teachersAllowed)
            return QStringLiteral("the teachers' print button shows before its view button had the focus");

        int labels = 0;
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->objectName().startsWith(QLatin1String("LblOp")))
                continue;
            // Counted before the test for empty text, so the grid must have its 120 labels even
            // when the sheet is blank.
            ++labels;
            if (label->text().isEmpty())
                continue;
            if (const QString wrong = checkSheetLine(label->text()); !wrong.isEmpty())
                return QStringLiteral("%1 \"%2\": %3").arg(label->objectName(), label->text(), wrong);
            // A bracket tells the teachers' form. Lines that stay on screen are counted again at
            // each check, so these are checks made, not different lines.
            ++(label->text().contains(QLatin1Char('(')) ? teachersLines : pupilsLines);
        }
        if (labels != 120)
            return QStringLiteral("%1 grid labels instead of 120").arg(labels);
        return {};
    }

    long pupilsLines = 0, teachersLines = 0; // lines checked, over the whole run

private:
    QPointer<QWidget> m_window;
    bool m_pupilsAllowed = false;
    bool m_teachersAllowed = false;
    bool m_focusWatched = false;
};

// What the panel asks: the numbers in the slots their labels stand in, the answer box's slot missing.
std::optional<support::Equation> panelEquation(const drill::DrillScreen &screen)
{
    // With either number blank nothing is being asked, which is not an error.
    if (screen.number1.isEmpty() || screen.number2.isEmpty())
        return std::nullopt;
    // Turns a label's left edge into a place in the equation: up to slotLeft is the first term,
    // from slotRight on the result, and anything between them the second term.
    auto slotOf = [](int left) { return left <= drill::slotLeft ? 0 : left < drill::slotRight ? 1 : 2; };
    support::Equation e;
    const QString sign = screen.sign.trimmed();
    e.sign = sign.size() == 1 ? sign.at(0) : QChar();
    e.terms[slotOf(screen.left1)] = screen.number1.trimmed();
    e.terms[slotOf(screen.left2)] = screen.number2.trimmed();
    e.missing = slotOf(screen.leftAnswer);
    // The three labels must stand in three different places. An answer box on top of a number
    // finds its term filled, and two numbers in one place would have overwritten each other. With
    // 12 in the first place, 19 in the last and a plus sign, the middle is missing and the answer
    // is 7.
    if (!e.terms[e.missing].isEmpty() || slotOf(screen.left1) == slotOf(screen.left2))
        return std::nullopt;
    e.valid = true;
    return e;
}

// Works from the screen alone and not from the flow's expected answer, which checkDrill() compares
// with the screen separately. Empty while the answer is locked or when no whole number fits;
// oneEvent() then goes on to a random event.
QString rightAnswer(shell::Session &session)
{
    auto *window = qobject_cast<drill::DrillWindow *>(session.working().window());
    if (!window || window->flow().screen().answerLocked)
        return {};
    const std::optional<support::Equation> e = panelEquation(window->flow().screen());
    const std::optional<long long> answer = e ? support::missingValue(*e) : std::nullopt;
    return answer ? QString::number(*answer) : QString();
}

// The drill: counters inside their ranges, the stars telling the counts, the expected answer
// the one the numbers on screen ask for, and every judged log line agreeing with its verdict.
struct DrillSeen
{
    // Grows at each check by the judged lines then in the log, so one answer is counted many
    // times.
    long judgedLines = 0;
    int deepest = 0;     // highest progressive reached
    long seriesDone = 0; // times the fortieth answer was judged
    // How many message calls were already looked at; the next look starts from this index.
    std::size_t messagesSeen = 0;
    // questions is counted here, while refused is a copy of the fake's own running total.
    long questions = 0, refused = 0;
};

// The end-of-series question asked since the last look: a Yes keeps the forty lines, only a No
// empties them; an Escape or the close box, which the box refuses, does neither.
QString checkQuestion(shell::Session &session, DrillSeen &seen)
{
    // Only the fake keeps a list of calls to look back on; with other message boxes there is
    // nothing to check.
    auto *boxes = dynamic_cast<platform::testing::FakeMessageBoxes *>(&session.platform().messages);
    if (!boxes)
        return {};
    seen.refused = boxes->refused;
    // Moves the mark past all calls at once, so each question is looked at one time, whether or
    // not it can be judged.
    const std::size_t from = std::exchange(seen.messagesSeen, boxes->calls.size());
    for (std::size_t i = from; i < boxes->calls.size(); ++i) {
        const platform::testing::MessageCall &call = boxes->calls[i];
        if (call.title != QLatin1String("FINE ESERCITAZIONE"))
            continue;
        ++seen.questions;
        auto *window = qobject_cast<drill::DrillWindow *>(session.working().window());
        // The records show the state after the last call, so an earlier question in the same batch
        // can no longer be judged by them.
        if (!window || i + 1 != boxes->calls.size())
            continue; // closed with the answer, or more happened since
        const drill::DrillRecords &records = window->flow().records();
        // Kept means still at operation 40 with a bracketed answer in its log line. Emptied means
        // back at 1 with slots 2 to 40 blank; slot 1 is left out because the new series already
        // has its first line there.
        const bool kept = records.progress.progressive == 40 && records.log.records[40].contains(QLatin1Char('('));
        bool emptied = records.progress.progressive == 1;
        for (std::size_t slot = 2; slot <= 40; ++slot)
            emptied = emptied && records.log.records[slot].isEmpty();
        if (call.answer == platform::MessageAnswer::Yes && !kept)
            return QStringLiteral("the question answered Yes lost the series");
        if (call.answer == platform::MessageAnswer::No && !emptied)
            return QStringLiteral("the question answered No kept the series");
    }
    return {};
}

QString checkDrill(shell::Session &session, DrillSeen &seen)
{
    // Comes before the window test so that messages are marked as seen even when no drill window
    // is open.
    if (const QString wrong = checkQuestion(session, seen); !wrong.isEmpty())
        return wrong;
    auto *window = qobject_cast<drill::DrillWindow *>(session.working().window());
    if (!window)
        return {};
    const drill::DrillFlow &flow = window->flow();
    const drill::DrillProgress &p = flow.records().progress;
    const drill::DrillScreen &screen = flow.screen();
    const drill::DrillVariant &v = flow.variant();
    // Four exercises of ten operations make the forty of a series. Zero is allowed in each
    // counter.
    if (p.progressive < 0 || p.progressive > 40 || p.operationNo < 0 || p.operationNo > 10 || p.exerciseNo < 0 ||
        p.exerciseNo > 4)
        return QStringLiteral("counters out of range: progressive %1, operation %2, exercise %3")
            .arg(p.progressive)
            .arg(p.operationNo)
            .arg(p.exerciseNo);
    // Operation 7 of exercise 3 must be progressive 27. Progressive 0 is left out, as the sum does
    // not apply there.
    if (p.progressive > 0 && p.progressive != (p.exerciseNo - 1) * 10 + p.operationNo)
        return QStringLiteral("progressive %1 is not operation %2 of exercise %3")
            .arg(p.progressive)
            .arg(p.operationNo)
            .arg(p.exerciseNo);
    // Fewer is fine, since the current operation may still wait for its answer.
    if (p.rightCount + p.wrongCount > p.operationNo)
        return QStringLiteral("%1 right and %2 wrong in %3 operations").arg(p.rightCount).arg(p.wrongCount).arg(p.operationNo);
    if (screen.rightStars != drill::starRow(p.rightCount) || screen.wrongStars != drill::starRow(p.wrongCount))
        return QStringLiteral("stars \"%1\" / \"%2\" for %3 right and %4 wrong")
            .arg(screen.rightStars, screen.wrongStars)
            .arg(p.rightCount)
            .arg(p.wrongCount);
    // Compares the label itself with the flow, so a window that failed to take over the flow's
    // state shows up here.
    if (auto *n1 = window->findChild<QLabel *>(QStringLiteral("LblNumero1")); n1 && n1->text() != screen.number1)
        return QStringLiteral("LblNumero1 shows \"%1\", the flow \"%2\"").arg(n1->text(), screen.number1);

    // What the panel asks: the numbers in their slots, the answer box in the third.
    if (!screen.number1.isEmpty() && !screen.number2.isEmpty()) {
        // Both numbers are known to be present, so an empty result can only mean that two labels
        // share a place.
        const std::optional<support::Equation> e = panelEquation(screen);
        if (!e)
            return QStringLiteral("the answer box is not in the free place");
        const std::optional<long long> asked = support::missingValue(*e);
        // The expected answer is worked out a second time from what is shown, so the flow and the
        // panel must agree: 12 and 19 around the box with a plus sign ask for 7.
        if (!asked || *asked != flow.current().expectedAnswer)
            return QStringLiteral("%1 %2 %3 asks for %4, the expected answer is %5")
                .arg(screen.number1, screen.sign, screen.number2)
                .arg(asked ? QString::number(*asked) : QStringLiteral("nothing whole"))
                .arg(flow.current().expectedAnswer);
    }

    // Slots count from 1, and those past the current operation are not looked at.
    for (int slot = 1; slot <= p.progressive; ++slot) {
        const QString &line = flow.records().log.records[std::size_t(slot)];
        const support::Equation e = support::parseEquation(line);
        if (!e.valid)
            return QStringLiteral("log line %1 \"%2\" has no equation: %3").arg(slot).arg(line, e.problem);
        if (!e.answered)
            continue; // shown, not judged yet
        const std::optional<long long> asked = support::missingValue(e);
        if (!asked)
            return QStringLiteral("log line %1 \"%2\" has no whole answer").arg(slot).arg(line);
        // A star after the equation marks an answer judged wrong. The verdict is worked out again
        // with the variant's own comparison, and the two must be opposites: right with a star, or
        // wrong without one, is a broken rule.
        const bool wrongMarked = e.tail.contains(QLatin1Char('*'));
        const bool right = drill::isRight(v.comparison, e.answer, int(*asked));
        if (right == wrongMarked)
            return QStringLiteral("log line %1 \"%2\" is marked %3").arg(slot).arg(line, wrongMarked ? "wrong" : "right");
        ++seen.judgedLines;
        if (slot == 40 && p.progressive == 40 && seen.deepest < 41) {
            ++seen.seriesDone;
            seen.deepest = 41; // counted once until a new series begins
        }
    }
    // Leaving operation 40 means a new series, so the note is taken back and the next fortieth
    // answer counts again.
    if (p.progressive < 40 && seen.deepest == 41)
        seen.deepest = 40;
    seen.deepest = std::max(seen.deepest, p.progressive);
    return {};
}

} // namespace

Family family(shell::Program program)
{
    if (shell::variant(program).family == shell::Family::Drill) {
        // Shared between the check that fills it and the summary that reads it, and kept alive by
        // whichever copies of the two functions remain.
        auto seen = std::make_shared<DrillSeen>();
        return {drillWindows(), [seen](shell::Session &session) { return checkDrill(session, *seen); },
                [seen] {
                    return QStringLiteral("%1 judged log lines checked, %2 whole series, deepest operation %3, "
                                          "%4 end-of-series questions, %5 Escapes and close boxes refused")
                        .arg(seen->judgedLines)
                        .arg(seen->seriesDone)
                        .arg(std::min(seen->deepest, 40))
                        .arg(seen->questions)
                        .arg(seen->refused);
                },
                [](shell::Session &session) { return rightAnswer(session); }};
    }
    // A QObject cannot be copied but std::function needs a copyable callable, so the functions
    // hold a shared pointer. The empty last member means no answers are typed for worksheets;
    // oneEvent() tests for it before calling.
    auto watch = std::make_shared<WorksheetWatch>();
    return {worksheetWindows(), [watch](shell::Session &session) { return watch->check(session); },
            [watch] {
                return QStringLiteral("%1 pupils' and %2 teachers' grid lines checked")
                    .arg(watch->pupilsLines)
                    .arg(watch->teachersLines);
            },
            {}};
}

} // namespace soak
