// SPDX-License-Identifier: GPL-3.0-or-later
// The drill programs as a pupil sees them: each installed program on a desktop of the test's own,
// its window read from screenshots by OCR, and every answer worked out from what the screen
// shows, never from the program. A panel that draws nothing, or another operation than the one
// the program judges, fails: the answer read from it is then judged wrong.

#include "tests/support/Desktop.h"
#include "tests/support/Equation.h"
#include "tests/support/ScreenReading.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <optional>

using e2e::Desktop;
using support::Reading;

namespace {

constexpr int startHeight = 8310;
constexpr int drillHeight = 8310;
// Label2 and Label1 run past the client area's right edge (11880): what shows of them.
constexpr int visibleWidth = 11850;

struct Spot
{
    int x, y;
};

struct Place
{
    int left, top, width, height;
};

// Where the start window keeps its mode list and first range button, in client twips.
struct StartLayout
{
    Spot combo;
    Spot command1;
};
constexpr StartLayout oneColumn{{360 + 11175 / 2, 2220 + 300}, {5070 + 180 + 3795 / 2, 2910 + 480 + 675 / 2}};
constexpr StartLayout twoColumns{{200 + 11460 / 2, 2070 + 300}, {4960 + 150 + 3090 / 2, 2900 + 270 + 705 / 2}};
constexpr StartLayout twoByTwo{{240 + 11550 / 2, 1650 + 300}, {4860 + 150 + 3150 / 2, 2500 + 240 + 705 / 2}};

// The drill window's places that a pupil reads, in client twips.
struct DrillLayout
{
    Place panel;     // frmNumero
    int numbersTop;  // of the three slots inside the panel
    Place verdict;   // LblEsito
    Spot valutazione; // frmValutazione, which holds the star rows
};
constexpr DrillLayout quadWindow{{450, 1260, 11355, 3285}, 390, {630, 4380, 6435, 975}, {450, 6150}};
constexpr DrillLayout otherWindow{{240, 1320, 11355, 2295}, 225, {630, 3660, 6435, 975}, {900, 5880}};
// The three slots of the panel: the first number, the second, the result; any may hold the answer box.
constexpr int slotLefts[] = {100, 4000, 8000};
constexpr int slotWidth = 3015, slotHeight = 1845;

struct DrillProgram
{
    const char *program;
    const char *startTitle;
    const char *drillTitle;
    StartLayout start;
    DrillLayout drill;
    const char *header;      // Label2 for the first range
    const char *instruction; // Label1 for the third mode (the result or a term at random)
};

const DrillProgram programs[] = {
    {"tallyquad", "Zentora", "ESERCIZI SULLE Zentora", oneColumn, quadWindow,
     "Operazione con numero massimo da 1 a 30", "Calcola il risultato o il termine secondo richiesta"},
    {"tallyupdown", "Pellumo", "ESERCIZI SULLE Millaro", twoColumns, otherWindow,
     "Operazione con numero massimo da 1 a 10", "Calcolo di uno dei tre termini secondo casualità"},
    {"tallyup", "Varido", "ESERCIZI SULLE ADDIZIONI", twoColumns, otherWindow,
     "Operazione con numero massimo da 1 a 10", "Calcolo della somma o dell'addendo secondo richiesta"},
    {"tallytimesplit", "Tresko", "ESERCIZI SULLE Tresko", twoByTwo, otherWindow,
     "Operazione con numero massimo da 1 a 30", "Calcolo del termine"},
    {"tallydown", "Millaro", "ESERCIZI SULLE Millaro", twoColumns, otherWindow,
     "Operazione con numero massimo da 1 a 10", "Calcola il minuen., sottr., resto/differ. secondo richiesta"},
    {"tallysplit", "Quintel", "ESERCIZI SULLE Quintel", twoByTwo, otherWindow,
     "Operazione con numero massimo da 1 a 30", "Calcola il quoto o il dividendo/divisore"},
    {"tallytimes", "Oberix", "ESERCIZI SULLE Oberix", twoByTwo, otherWindow,
     "Operazione con numero massimo da 1 a 30", "Calcolo del termine"},
};

// An operation as read from the panel: three terms, one of them empty until it is answered.
struct ReadOperation
{
    QString line;     // as read, the missing term left out
    QString slots[3]; // the three numbers
    QChar sign;
    int missing = -1;
    QString problem;
};

// The number that completes what was read, or nothing when no whole number does.
std::optional<long> completion(const ReadOperation &read)
{
    support::Equation equation;
    for (int i = 0; i < 3; ++i)
        equation.terms[i] = read.slots[i];
    equation.sign = read.sign;
    equation.missing = read.missing;
    equation.valid = read.missing >= 0 && read.missing < 3;
    const std::optional<long long> value = support::missingValue(equation);
    if (!value || *value < 0)
        return std::nullopt;
    return long(*value);
}

// The drill window of one program as the screen shows it.
class DrillScreen
{
public:
    DrillScreen(Desktop &desktop, const QString &window, const DrillLayout &layout)
        : m_desktop(desktop), m_layout(layout), m_scale(desktop.scaleFactor()),
          m_origin(desktop.clientOrigin(window, drillHeight))
    {
    }

    QImage shot(const QString &name) const { return QImage(m_desktop.shot(name)); }

    QImage part(const QImage &shot, Place p) const
    {
        return shot.copy(support::screenRect(m_origin, m_scale, p.left, p.top, p.width, p.height));
    }
    // Borders of labels and of the answer box, and its cursor, are thinner than this.
    int thinLines() const { return int(3 * m_scale); }

    ReadOperation operation(const QImage &shot) const
    {
        ReadOperation read;
        const Place &panel = m_layout.panel;
        // Inside the borders: a few pixels in from each edge.
        const int inset = 75;
        for (int i = 0; i < 3; ++i)
            read.slots[i] = support::withoutBlanks(support::readLine(
                part(shot, {panel.left + slotLefts[i] + inset, panel.top + m_layout.numbersTop + inset,
                            slotWidth - 2 * inset, slotHeight - 2 * inset}),
                Reading::Digits, thinLines()));
        // The sign and "=" stand in the gaps between the slots, wherever the labels were moved.
        auto between = [&](int slot) {
            const int left = panel.left + slotLefts[slot] + slotWidth + 30;
            return support::readSign(part(shot, {left, panel.top + 30, panel.left + slotLefts[slot + 1] - 30 - left,
                                             panel.height - 60}),
                                 thinLines());
        };
        const QString sign = between(0), equals = between(1);
        read.line = read.slots[0] + sign + read.slots[1] + equals + read.slots[2];
        if (sign.size() != 1 || !QStringLiteral("+-x:").contains(sign) || equals != QStringLiteral("=")) {
            read.problem = QStringLiteral("the panel reads \"%1\", not an operation").arg(read.line);
            return read;
        }
        read.sign = sign.at(0);
        for (int i = 0; i < 3; ++i)
            if (read.slots[i].isEmpty())
                read.missing = read.missing < 0 ? i : 3;
        return read;
    }

    bool verdictBlank(const QImage &shot) const { return support::isBlank(support::inkOf(part(shot, m_layout.verdict))); }
    QString verdict(const QImage &shot) const
    {
        return support::withoutBlanks(support::readLine(part(shot, m_layout.verdict), Reading::Text));
    }
    QString text(const QImage &shot, Place place) const
    {
        return support::withoutBlanks(support::readLine(part(shot, place), Reading::Text));
    }
    // The star rows LblSi (right answers) and LblNo (wrong answers).
    int stars(const QImage &shot, bool right) const
    {
        const Spot &frame = m_layout.valutazione;
        const Place row = right ? Place{frame.x + 1920, frame.y + 240, 3495, 255}
                                : Place{frame.x + 1860, frame.y + 1170, 3495, 255};
        return support::countMarks(part(shot, row), int(6 * m_scale * m_scale));
    }

private:
    Desktop &m_desktop;
    DrillLayout m_layout;
    double m_scale;
    QPointF m_origin;
};

} // namespace

class TestScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drillSeries_data();
    void drillSeries();
};

void TestScreen::drillSeries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("scale");
    for (int i = 0; i < int(std::size(programs)); ++i)
        QTest::newRow(programs[i].program) << i << 1.0;
    QTest::newRow("tallysplit-scale2") << 5 << 2.0;
}

// Four operations of a series, each answered with the number that completes what the panel
// shows, the second on purpose one off; after each, the verdict and the star rows as drawn.
void TestScreen::drillSeries()
{
    QFETCH(int, row);
    QFETCH(double, scale);
    const DrillProgram &p = programs[row];
    const QString program = QString::fromLatin1(p.program);
    if (const QString missing = Desktop::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (const QString missing = support::missingOcr(); !missing.isEmpty())
        QSKIP(qPrintable(missing));

    const QString shots = Desktop::shotsFolder(QStringLiteral("screen-") + QString::fromLatin1(QTest::currentDataTag()));
    Desktop desktop(shots);
    if (scale != 1) {
        desktop.setScreen(QSize(2560, 1600));
        desktop.setScaleFactor(scale);
    }
    const QString error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const qint64 pid = desktop.launch(program);
    QVERIFY2(pid, qPrintable(program));
    const QString start = desktop.waitForWindow(QString::fromUtf8(p.startTitle), pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.titles(pid).join(u',') + desktop.output(pid)));
    QVERIFY(desktop.waitUntilActive(start));

    // The third mode, so that the answer box stands in any of the three slots.
    const int before = int(desktop.windowIds(pid).size());
    desktop.clickTwips(start, p.start.combo.x, p.start.combo.y, startHeight);
    QVERIFY2(e2e::waitFor([&] { return int(desktop.windowIds(pid).size()) > before; }, support::shownMs),
             "the mode list did not open");
    desktop.keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY(e2e::waitFor([&] { return int(desktop.windowIds(pid).size()) == before; }, support::shownMs));
    desktop.clickTwips(start, p.start.command1.x, p.start.command1.y, startHeight);
    const QString drill = desktop.waitForWindow(QString::fromUtf8(p.drillTitle), pid);
    QVERIFY2(!drill.isEmpty(), qPrintable(desktop.titles(pid).join(u',')));
    QVERIFY(desktop.waitUntilSteadilyActive(drill));

    const DrillScreen screen(desktop, drill, p.drill);
    int right = 0, wrong = 0;
    for (int n = 1; n <= 4; ++n) {
        const QString name = QStringLiteral("%1-operation").arg(n);
        // The operation is on screen once the verdict has gone and the panel reads one.
        QImage shot;
        ReadOperation read;
        const bool shown = e2e::waitFor(
            [&] {
                shot = screen.shot(name);
                if (!screen.verdictBlank(shot))
                    return false;
                read = screen.operation(shot);
                return read.problem.isEmpty() && read.missing >= 0 && read.missing < 3;
            },
            10000);
        QVERIFY2(shown, qPrintable(QStringLiteral("operation %1: %2 (missing term %3); see %4/%5.png")
                                       .arg(n)
                                       .arg(read.problem)
                                       .arg(read.missing)
                                       .arg(shots, name)));
        const std::optional<long> value = completion(read);
        QVERIFY2(value, qPrintable(QStringLiteral("operation %1: no whole number completes \"%2\"").arg(n).arg(read.line)));
        if (n == 1) {
            const QString header = screen.text(shot, {0, 0, visibleWidth, 555});
            QCOMPARE(header, support::withoutBlanks(QString::fromUtf8(p.header)));
            const QString instruction = screen.text(shot, {0, 540, visibleWidth, 555});
            QCOMPARE(instruction, support::withoutBlanks(QString::fromUtf8(p.instruction)));
        }

        const bool answeredRight = n != 2;
        const long typed = answeredRight ? *value : *value > 0 ? *value - 1 : *value + 1;
        QStringList keys;
        for (QChar digit : QString::number(typed))
            keys << QString(digit);
        keys << QStringLiteral("Return");
        desktop.keys(keys);
        (answeredRight ? right : wrong) += 1;

        const QString judged = QStringLiteral("%1-judged").arg(n);
        QString verdict;
        e2e::waitFor(
            [&] {
                shot = screen.shot(judged);
                verdict = screen.verdict(shot);
                return !verdict.isEmpty();
            },
            10000);
        QVERIFY2(verdict == (answeredRight ? QStringLiteral("Esatto") : QStringLiteral("Errato")),
                 qPrintable(QStringLiteral("operation %1 \"%2\" answered %3: the verdict reads \"%4\"; see %5/%6.png")
                                .arg(n)
                                .arg(read.line)
                                .arg(typed)
                                .arg(verdict, shots, judged)));
        // The answer stands in its box: the panel now reads the whole operation.
        const ReadOperation answered = screen.operation(shot);
        QVERIFY2(answered.problem.isEmpty() && answered.missing < 0 && answered.slots[read.missing] == QString::number(typed),
                 qPrintable(QStringLiteral("operation %1 \"%2\" answered %3: the panel reads \"%4\" %5")
                                .arg(n)
                                .arg(read.line)
                                .arg(typed)
                                .arg(answered.line, answered.problem)));
        QCOMPARE(screen.stars(shot, true), right);
        QCOMPARE(screen.stars(shot, false), wrong);
        if (n < 4)
            desktop.keys({QStringLiteral("Return")}); // the next operation
    }
    // The README's picture of a drill window.
    desktop.windowShot(drill, QStringLiteral("drill-window"));

    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY2(desktop.waitUntilGone(QString::fromUtf8(p.drillTitle), pid), "alt+F4 left the drill window open");
    QVERIFY(desktop.activate(start));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY2(desktop.waitUntilEnded(pid), qPrintable(program + QStringLiteral(" did not end")));
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

QTEST_GUILESS_MAIN(TestScreen)
#include "tst_e2e_screen.moc"
