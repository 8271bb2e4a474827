// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoakFamilies.h"

#include "programs/Assembly.h"

#include "drill/DrillWindow.h"
#include "drill/Formatting.h"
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

std::optional<long long> numberToken(const QString &token)
{
    bool ok = false;
    const long long n = token.toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

// A worksheet line as it shows in a grid label: "12 +  7 =  .", " . x  3 = 21", "40 :  5 =     ",
// and the teachers' form with the answer in brackets after it. Returns what is wrong, or empty.
QString checkSheetLine(const QString &text)
{
    QString body = text;
    std::optional<long long> answer;
    if (const int open = text.indexOf(QLatin1Char('(')); open >= 0) {
        if (!text.endsWith(QLatin1Char(')')))
            return QStringLiteral("unclosed answer");
        answer = numberToken(text.mid(open + 1, text.size() - open - 2));
        if (!answer)
            return QStringLiteral("answer is no number");
        body = text.left(open);
    }
    const QStringList tokens = body.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int equals = int(tokens.indexOf(QStringLiteral("=")));
    if (equals != 3 || tokens.size() > 5)
        return QStringLiteral("not of the form a op b = c");
    const QString op = tokens.at(1);
    std::optional<long long> terms[3] = {numberToken(tokens.at(0)), numberToken(tokens.at(2)),
                                         tokens.size() == 5 ? numberToken(tokens.at(4)) : std::nullopt};
    int missing = 0, missingAt = -1;
    for (int i = 0; i < 3; ++i) {
        const QString token = i == 2 ? (tokens.size() == 5 ? tokens.at(4) : QString()) : tokens.at(i == 0 ? 0 : 2);
        if (!terms[i]) {
            if (!token.isEmpty() && token != QLatin1String("."))
                return QStringLiteral("\"%1\" is neither a number nor the blank").arg(token);
            ++missing;
            missingAt = i;
        }
    }
    if (missing != 1)
        return QStringLiteral("%1 numbers missing instead of one").arg(missing);
    if (!answer)
        return {}; // the pupils' line: nothing to check the blank against
    terms[missingAt] = answer;
    const long long a = *terms[0], b = *terms[1], c = *terms[2];
    bool holds = false;
    if (op == QLatin1String("+"))
        holds = a + b == c;
    else if (op == QLatin1String("-"))
        holds = a - b == c;
    else if (op == QLatin1String("x"))
        holds = a * b == c;
    else if (op == QLatin1String(":"))
        holds = b != 0 && b * c == a;
    else
        return QStringLiteral("unknown operator %1").arg(op);
    if (!holds)
        return QStringLiteral("the equation does not hold");
    if (a < 0 || b < 0 || c < 0)
        return QStringLiteral("a negative number");
    return {};
}

// Watches the worksheet window: a print button may show only after its view button had the
// focus since the window was made or last cleared.
class WorksheetWatch : public QObject
{
public:
    QString check(shell::Session &session)
    {
        QWidget *window = session.working().window();
        if (!window || !window->isVisible())
            return {};
        if (window != m_window) {
            m_window = window;
            m_pupilsAllowed = m_teachersAllowed = false;
            if (auto *clear = window->findChild<QAbstractButton *>(QStringLiteral("CmdRicomincia")))
                connect(clear, &QAbstractButton::clicked, this, [this] { m_pupilsAllowed = m_teachersAllowed = false; });
            if (!m_focusWatched) {
                m_focusWatched = true;
                connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
                    if (!now || now->window() != m_window)
                        return;
                    m_pupilsAllowed |= now->objectName() == QLatin1String("CmdSchedaAlunni");
                    m_teachersAllowed |= now->objectName() == QLatin1String("CmdSchedaDocenti");
                });
            }
            // The view button that has the focus as the window opens counts too.
            if (QWidget *focus = window->focusWidget()) {
                m_pupilsAllowed |= focus->objectName() == QLatin1String("CmdSchedaAlunni");
                m_teachersAllowed |= focus->objectName() == QLatin1String("CmdSchedaDocenti");
            }
        }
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
            ++labels;
            if (label->text().isEmpty())
                continue;
            if (const QString wrong = checkSheetLine(label->text()); !wrong.isEmpty())
                return QStringLiteral("%1 \"%2\": %3").arg(label->objectName(), label->text(), wrong);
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

// The three numbers of "a op b = c" with one of them missing ("." or nothing), from a log line's
// head or the screen.
struct Equation
{
    QString op;
    std::optional<long long> terms[3];
    int missing = -1;
};

std::optional<long long> solve(const Equation &e)
{
    const auto &[a, b, c] = e.terms;
    const QString &op = e.op;
    switch (e.missing) {
    case 0:
        if (op == QLatin1String("+")) return *c - *b;
        if (op == QLatin1String("-")) return *c + *b;
        if (op == QLatin1String("x")) return *b != 0 && *c % *b == 0 ? std::optional<long long>(*c / *b) : std::nullopt;
        if (op == QLatin1String(":")) return *b * *c;
        break;
    case 1:
        if (op == QLatin1String("+")) return *c - *a;
        if (op == QLatin1String("-")) return *a - *c;
        if (op == QLatin1String("x")) return *a != 0 && *c % *a == 0 ? std::optional<long long>(*c / *a) : std::nullopt;
        if (op == QLatin1String(":")) return *c != 0 && *a % *c == 0 ? std::optional<long long>(*a / *c) : std::nullopt;
        break;
    case 2:
        if (op == QLatin1String("+")) return *a + *b;
        if (op == QLatin1String("-")) return *a - *b;
        if (op == QLatin1String("x")) return *a * *b;
        if (op == QLatin1String(":")) return *b != 0 && *a % *b == 0 ? std::optional<long long>(*a / *b) : std::nullopt;
        break;
    }
    return std::nullopt;
}

std::optional<Equation> parseHead(QString head)
{
    for (const char *op : {"+", "-", "x", ":", "="})
        head.replace(QLatin1String(op), QStringLiteral(" %1 ").arg(QLatin1String(op)));
    const QStringList t = head.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (t.size() < 4 || t.size() > 5 || t.at(3) != QLatin1String("="))
        return std::nullopt;
    Equation e;
    e.op = t.at(1);
    const QString slots[3] = {t.at(0), t.at(2), t.size() == 5 ? t.at(4) : QString()};
    for (int i = 0; i < 3; ++i) {
        e.terms[i] = numberToken(slots[i]);
        if (!e.terms[i]) {
            if (e.missing >= 0 || (!slots[i].isEmpty() && slots[i] != QLatin1String(".")))
                return std::nullopt;
            e.missing = i;
        }
    }
    return e.missing >= 0 ? std::optional<Equation>(e) : std::nullopt;
}

std::optional<Equation> panelEquation(const drill::DrillScreen &screen)
{
    if (screen.number1.isEmpty() || screen.number2.isEmpty())
        return std::nullopt;
    auto slotOf = [](int left) { return left <= drill::slotLeft ? 0 : left < drill::slotRight ? 1 : 2; };
    Equation e;
    e.op = screen.sign.trimmed();
    e.terms[slotOf(screen.left1)] = numberToken(screen.number1);
    e.terms[slotOf(screen.left2)] = numberToken(screen.number2);
    e.missing = slotOf(screen.leftAnswer);
    if (e.terms[e.missing] || slotOf(screen.left1) == slotOf(screen.left2))
        return std::nullopt;
    return e;
}

QString rightAnswer(shell::Session &session)
{
    auto *window = qobject_cast<drill::DrillWindow *>(session.working().window());
    if (!window || window->flow().screen().answerLocked)
        return {};
    const std::optional<Equation> e = panelEquation(window->flow().screen());
    const std::optional<long long> answer = e ? solve(*e) : std::nullopt;
    return answer ? QString::number(*answer) : QString();
}

// The drill: counters inside their ranges, the stars telling the counts, the expected answer
// the one the numbers on screen ask for, and every judged log line agreeing with its verdict.
struct DrillSeen
{
    long judgedLines = 0;
    int deepest = 0;     // highest progressive reached
    long seriesDone = 0; // times the fortieth answer was judged
    std::size_t messagesSeen = 0;
    long questions = 0, refused = 0;
};

// The end-of-series question asked since the last look: a Yes keeps the forty lines, only a No
// empties them; an Escape or the close box, which the box refuses, does neither.
QString checkQuestion(shell::Session &session, DrillSeen &seen)
{
    auto *boxes = dynamic_cast<platform::testing::FakeMessageBoxes *>(&session.platform().messages);
    if (!boxes)
        return {};
    seen.refused = boxes->refused;
    const std::size_t from = std::exchange(seen.messagesSeen, boxes->calls.size());
    for (std::size_t i = from; i < boxes->calls.size(); ++i) {
        const platform::testing::MessageCall &call = boxes->calls[i];
        if (call.title != QLatin1String("FINE ESERCITAZIONE"))
            continue;
        ++seen.questions;
        auto *window = qobject_cast<drill::DrillWindow *>(session.working().window());
        if (!window || i + 1 != boxes->calls.size())
            continue; // closed with the answer, or more happened since
        const drill::DrillRecords &records = window->flow().records();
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
    if (const QString wrong = checkQuestion(session, seen); !wrong.isEmpty())
        return wrong;
    auto *window = qobject_cast<drill::DrillWindow *>(session.working().window());
    if (!window)
        return {};
    const drill::DrillFlow &flow = window->flow();
    const drill::DrillProgress &p = flow.records().progress;
    const drill::DrillScreen &screen = flow.screen();
    const drill::DrillVariant &v = flow.variant();
    if (p.progressive < 0 || p.progressive > 40 || p.operationNo < 0 || p.operationNo > 10 || p.exerciseNo < 0 ||
        p.exerciseNo > 4)
        return QStringLiteral("counters out of range: progressive %1, operation %2, exercise %3")
            .arg(p.progressive)
            .arg(p.operationNo)
            .arg(p.exerciseNo);
    if (p.progressive > 0 && p.progressive != (p.exerciseNo - 1) * 10 + p.operationNo)
        return QStringLiteral("progressive %1 is not operation %2 of exercise %3")
            .arg(p.progressive)
            .arg(p.operationNo)
            .arg(p.exerciseNo);
    if (p.rightCount + p.wrongCount > p.operationNo)
        return QStringLiteral("%1 right and %2 wrong in %3 operations").arg(p.rightCount).arg(p.wrongCount).arg(p.operationNo);
    if (screen.rightStars != drill::starRow(p.rightCount) || screen.wrongStars != drill::starRow(p.wrongCount))
        return QStringLiteral("stars \"%1\" / \"%2\" for %3 right and %4 wrong")
            .arg(screen.rightStars, screen.wrongStars)
            .arg(p.rightCount)
            .arg(p.wrongCount);
    if (auto *n1 = window->findChild<QLabel *>(QStringLiteral("LblNumero1")); n1 && n1->text() != screen.number1)
        return QStringLiteral("LblNumero1 shows \"%1\", the flow \"%2\"").arg(n1->text(), screen.number1);

    // What the panel asks: the numbers in their slots, the answer box in the third.
    if (!screen.number1.isEmpty() && !screen.number2.isEmpty()) {
        const std::optional<Equation> e = panelEquation(screen);
        if (!e)
            return QStringLiteral("the answer box is not in the free place");
        const std::optional<long long> asked = solve(*e);
        if (!asked || *asked != flow.current().expectedAnswer)
            return QStringLiteral("%1 %2 %3 asks for %4, the expected answer is %5")
                .arg(screen.number1, screen.sign, screen.number2)
                .arg(asked ? QString::number(*asked) : QStringLiteral("nothing whole"))
                .arg(flow.current().expectedAnswer);
    }

    for (int slot = 1; slot <= p.progressive; ++slot) {
        const QString &line = flow.records().log.records[std::size_t(slot)];
        const int open = int(line.indexOf(QLatin1Char('(')));
        const std::optional<Equation> e = parseHead(open < 0 ? line : line.left(open));
        if (!e)
            return QStringLiteral("log line %1 \"%2\" has no equation").arg(slot).arg(line);
        if (open < 0)
            continue; // shown, not judged yet
        const int close = int(line.indexOf(QLatin1Char(')'), open));
        if (close < 0)
            return QStringLiteral("log line %1 \"%2\" has an unclosed answer").arg(slot).arg(line);
        const QString answer = line.mid(open + 1, close - open - 1);
        const std::optional<long long> asked = solve(*e);
        if (!asked)
            return QStringLiteral("log line %1 \"%2\" has no whole answer").arg(slot).arg(line);
        const bool wrongMarked = line.mid(close).contains(QLatin1Char('*'));
        const bool right = drill::isRight(v.comparison, answer, int(*asked));
        if (right == wrongMarked)
            return QStringLiteral("log line %1 \"%2\" is marked %3").arg(slot).arg(line, wrongMarked ? "wrong" : "right");
        ++seen.judgedLines;
        if (slot == 40 && p.progressive == 40 && seen.deepest < 41) {
            ++seen.seriesDone;
            seen.deepest = 41; // counted once until a new series begins
        }
    }
    if (p.progressive < 40 && seen.deepest == 41)
        seen.deepest = 40;
    seen.deepest = std::max(seen.deepest, p.progressive);
    return {};
}

} // namespace

Family family(shell::Program program)
{
    if (shell::variant(program).family == shell::Family::Drill) {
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
