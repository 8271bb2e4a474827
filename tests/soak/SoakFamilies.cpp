#include "SoakFamilies.h"

#include "programs/Assembly.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <memory>
#include <optional>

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

} // namespace

Family family(shell::Program program)
{
    if (shell::variant(program).family == shell::Family::Drill)
        return {drillWindows(), {}, {}};
    auto watch = std::make_shared<WorksheetWatch>();
    return {worksheetWindows(), [watch](shell::Session &session) { return watch->check(session); },
            [watch] {
                return QStringLiteral("%1 pupils' and %2 teachers' grid lines checked")
                    .arg(watch->pupilsLines)
                    .arg(watch->teachersLines);
            }};
}

} // namespace soak
