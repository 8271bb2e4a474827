// SPDX-License-Identifier: GPL-3.0-or-later
// Windows a pupil could lose, on a desktop of the test's own with a window manager: a window
// minimised to the task bar comes back where the program brings it forward, and on a screen
// smaller than the windows, or at a larger scale, every window opens whole on it.

#include "Desktop.h"
#include "ScreenReading.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using e2e::Desktop;

namespace {

constexpr int startHeight = 8310;
// tallyquad's start window: one column of range buttons in Frame1 at 5070, 2910.
constexpr int command1X = 5070 + 180 + 3795 / 2, command1Y = 2910 + 480 + 675 / 2;
constexpr int command2Y = command1Y + 720;
const QString startTitle = QStringLiteral("Zentora");
const QString drillTitle = QStringLiteral("ESERCIZI SULLE Zentora");
const QString resultsTitle = QStringLiteral("STAMPA DELLE OPERAZIONI");
const QString sheetStartTitle = QStringLiteral("     STAMPA SCHEDA");
const QString worksheetTitle = QStringLiteral("VISUALIZZAZIONE SCHEDA");

// The window manager's minimise, as its title-bar button does it; true once it is off the screen.
bool minimise(Desktop &desktop, const QString &window)
{
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window});
    return e2e::waitFor([&] { return !desktop.windowIds().contains(window); }, 5000);
}

bool shown(Desktop &desktop, const QString &window)
{
    return e2e::waitFor([&] { return desktop.windowIds().contains(window); }, 5000);
}

// Whether a window covers that point of the screen, as the screenshot shows it: anything but the
// background's colour.
bool covered(const QString &shot, QPoint at)
{
    const QImage image(shot);
    return !image.isNull() && QColor(image.pixel(at)) != QColor(192, 255, 192);
}

// Polled: the window manager animates a minimised window away, and a window comes back painted
// a moment after it is mapped.
bool shows(Desktop &desktop, const QString &name, QPoint at, bool expected)
{
    return e2e::waitFor([&] { return covered(desktop.shot(name), at) == expected; }, 3000);
}

// The frame the window manager puts round a window: left, right, top, bottom.
QList<int> frameExtents(Desktop &desktop, const QString &window)
{
    const QString answer = QString::fromLatin1(
        desktop.tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    QList<int> extents;
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("(\\d+)")).globalMatch(answer))
        extents.append(m.captured(1).toInt());
    return extents.size() == 4 ? extents : QList<int>{0, 0, 0, 0};
}

// A text a window shows, in its client area's twips.
struct Text
{
    int left, top, width, height;
    QString text;
    bool framed = false; // a control's border round it, which the reading leaves out
    bool afterMark = false; // an option's round indicator before it, which the reading leaves out
};

// A window of the program as the window manager shows it: its id, the device pixels to one of
// its client area's twips, and the top-left corner of the client area on the screen.
struct Shown
{
    QString id;
    double pixelsPerTwip = 0;
    QPoint clientOrigin;
};

// Waits until the window manager has framed the window and the whole frame lies on the screen
// (a window first placed off it moves into reach once framed); the window as it then shows.
Shown waitUntilFramedOnScreen(Desktop &desktop, const QString &window, QSize screen, QSize clientTwips,
                              QString *problem)
{
    QRect client, framed;
    const bool inside = e2e::waitFor(
        [&] {
            client = desktop.geometry(window);
            const QList<int> frame = frameExtents(desktop, window);
            framed = client.adjusted(-frame.at(0), -frame.at(2), frame.at(1), frame.at(3));
            return frame.at(2) > 0 && QRect(QPoint(0, 0), screen).contains(framed);
        },
        5000);
    if (!inside)
        *problem = QStringLiteral("framed at %1,%2 %3x%4 on a screen of %5x%6")
                       .arg(framed.x())
                       .arg(framed.y())
                       .arg(framed.width())
                       .arg(framed.height())
                       .arg(screen.width())
                       .arg(screen.height());
    // The client area spans the window's width and lies under its menu bar.
    const double pixelsPerTwip = double(client.width()) / clientTwips.width();
    return {window, pixelsPerTwip,
            QPoint(client.x(), client.bottom() + 1 - qRound(clientTwips.height() * pixelsPerTwip))};
}

// What is left of an image past the mark at its left: the columns from the first blank one after
// the first ink.
QImage pastMark(const QImage &image)
{
    const QImage ink = e2e::inkOf(image);
    const auto inkIn = [&](int x) {
        for (int y = 0; y < ink.height(); ++y)
            if (qGray(ink.pixel(x, y)) < 128)
                return true;
        return false;
    };
    int x = 0;
    while (x < ink.width() && !inkIn(x))
        ++x;
    while (x < ink.width() && inkIn(x))
        ++x;
    return image.copy(x, 0, image.width() - x, image.height());
}

// A text as compared with what OCR read: no blanks, and the strokes that tesseract takes for one
// another in small type (1, l, I, |, !) alike.
QString comparable(const QString &text)
{
    QString out = e2e::withoutBlanks(text);
    for (QChar &c : out)
        if (QStringLiteral("lI|!").contains(c))
            c = u'1';
    return out;
}

// The texts as the screen shows them, read by OCR; a list of those that did not read whole (a
// mark beside one, as an option's indicator, may read as a letter more).
QStringList unreadTexts(const QString &shot, const Shown &window, const QList<Text> &texts)
{
    const QImage screen(shot);
    QStringList unread;
    for (const Text &t : texts) {
        const int border = t.framed ? 3 : 0;
        const QRect place =
            e2e::screenRect(window.clientOrigin, window.pixelsPerTwip * 15, t.left, t.top, t.width, t.height)
                .adjusted(border, border, -border, -border);
        const QImage crop = t.afterMark ? pastMark(screen.copy(place)) : screen.copy(place);
        crop.save(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(&t - texts.data() + 1)));
        // Read as it is and with lines of a pixel or two taken out (a focus frame round a caption;
        // the small type of a window laid out smaller reads best as it is), in Italian and in
        // English: tesseract misreads a letter of small type one way or another, while a text cut
        // short reads whole in none.
        QStringList readings;
        bool whole = false;
        // Small type is also read enlarged before its ink is told from its background, which
        // keeps the round letters round.
        const QImage enlarged = crop.scaled(crop.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const QImage *image : {&crop, &enlarged})
            for (int thinLines : {0, 2})
                for (const char *language : {"ita", "eng"})
                    if (!whole) {
                        readings << e2e::readLine(*image, e2e::Reading::Text, thinLines * (image == &crop ? 1 : 3),
                                                  QString::fromLatin1(language));
                        whole = comparable(readings.back()).contains(comparable(t.text), Qt::CaseInsensitive);
                    }
        if (!whole)
            unread << QStringLiteral("\"%1\" read \"%2\"").arg(t.text, readings.join(QStringLiteral("\" or \"")));
    }
    return unread;
}

// The lowest and the rightmost texts of each window, which a window too large for the screen
// loses first. The start windows of tallyquad and sheetquad share their buttons' places.
const QList<Text> startTexts{{5250, 4830, 3795, 675, QStringLiteral("Numero max da 60 a 99"), true},
                             {5250, 6510, 3795, 675, QStringLiteral("ESCI"), true}};
const QList<Text> drillTexts{{0, 0, 11850, 555, QStringLiteral("Operazione con numero massimo da 1 a 30")},
                             {7500, 5550, 1755, 495, QStringLiteral("Esci"), true},
                             {450, 7920, 10590, 270, QStringLiteral("Digita il risultato")}};
const QList<Text> resultsTexts{{660, 120, 10725, 525, QStringLiteral("E S E R C I Z I   E S E G U I T I")},
                               {2670, 6390, 2955, 585, QStringLiteral("ESCI"), true},
                               {5970, 6390, 2955, 585, QStringLiteral("STAMPA LE OPERAZIONI"), true}};
// The last option, the longest caption beside a round indicator that keeps its size.
const QList<Text> worksheetTexts{{9150, 2700, 1155, 375, QStringLiteral("12 esercizi"), false, true},
                                 {9000, 6630, 2835, 540, QStringLiteral("Cancella scheda"), true},
                                 {8940, 7590, 2925, 525, QStringLiteral("ESCI"), true}};

// A click on a point of the window's client area in twips, at the scale the window was laid out at.
void clickAt(Desktop &desktop, const Shown &window, int x, int y)
{
    const QRect place = desktop.geometry(window.id);
    desktop.click(window.id, QPoint(qRound(x * window.pixelsPerTwip),
                                    window.clientOrigin.y() - place.y() + qRound(y * window.pixelsPerTwip)));
}

} // namespace

class TestWindowsEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minimisedWindowsComeBack();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
};

void TestWindowsEndToEnd::minimisedWindowsComeBack()
{
    if (const QString missing = Desktop::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Desktop desktop(Desktop::shotsFolder(QStringLiteral("minimised")));
    const QString error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const qint64 pid = desktop.launch(QStringLiteral("tallyquad"));
    const QString start = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilActive(start));

    // The start window minimised: a click on the background brings it back.
    const QPoint middle(640, 512);
    QVERIFY(minimise(desktop, start));
    QVERIFY(shows(desktop, QStringLiteral("1-start-minimised"), middle, false));
    desktop.clickScreen(QPoint(5, 1015));
    QVERIFY2(shown(desktop, start), "a click on the background left the start window minimised");
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    QVERIFY(shows(desktop, QStringLiteral("2-start-back"), middle, true));

    // The drill window minimised: the range button brings it back, with a new series.
    desktop.clickTwips(start, command1X, command1Y, startHeight);
    const QString drill = desktop.waitForWindow(drillTitle, pid);
    QVERIFY2(!drill.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(drill));
    QVERIFY(minimise(desktop, drill));
    QVERIFY(desktop.activate(start));
    QVERIFY(minimise(desktop, start));
    QVERIFY(shows(desktop, QStringLiteral("3-both-minimised"), middle, false));
    desktop.clickScreen(QPoint(5, 1015));
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    desktop.clickTwips(start, command1X, command2Y, startHeight);
    QVERIFY2(shown(desktop, drill), "the range button left the drill window minimised");
    QVERIFY(desktop.waitUntilSteadilyActive(drill));
    QVERIFY(shows(desktop, QStringLiteral("4-drill-back"), middle, true));

    // The start window minimised under the drill window: closing the drill window brings it back.
    QVERIFY(desktop.activate(start));
    QVERIFY(minimise(desktop, start));
    QVERIFY(desktop.activate(drill));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(drillTitle, pid));
    QVERIFY2(shown(desktop, start), "closing the drill window left the start window minimised");
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    QVERIFY(shows(desktop, QStringLiteral("5-start-back"), middle, true));

    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilEnded(pid));
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

void TestWindowsEndToEnd::windowsFitTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("fontDpi");
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 1.0 << 0;
    QTest::newRow("1366 x 768 at scale 1.5") << QSize(1366, 768) << 1.5 << 0;
    QTest::newRow("1366 x 768 at scale 2") << QSize(1366, 768) << 2.0 << 0;
    QTest::newRow("1366 x 768 at 144 dpi") << QSize(1366, 768) << 1.0 << 144;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << 1.0 << 0;
    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << 0;
    QTest::newRow("640 x 480") << QSize(640, 480) << 1.0 << 0;
}

// Every window of a drill and a worksheet program lies whole on the screen, frame included, and
// its texts read whole there, down to the lowest and the rightmost.
void TestWindowsEndToEnd::windowsFitTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, fontDpi);
    if (const QString missing = Desktop::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (const QString missing = e2e::missingOcr(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Desktop desktop(Desktop::shotsFolder(
        QStringLiteral("fit-%1x%2-scale%3-dpi%4").arg(screen.width()).arg(screen.height()).arg(scale).arg(fontDpi)));
    desktop.setScreen(screen);
    desktop.setScaleFactor(scale);
    desktop.setFontDpi(fontDpi);
    const QString error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QString problem;
    const auto check = [&](const QString &window, const QString &name, QSize clientTwips, const QList<Text> &texts) {
        const Shown shown = waitUntilFramedOnScreen(desktop, window, screen, clientTwips, &problem);
        if (!problem.isEmpty()) {
            problem = name + QStringLiteral(": ") + problem;
            desktop.shot(name);
            return shown;
        }
        const QStringList unread = unreadTexts(desktop.shot(name), shown, texts);
        if (!unread.isEmpty())
            problem = name + QStringLiteral(": ") + unread.join(QStringLiteral("; "));
        return shown;
    };
    const QSize startTwips(11880, startHeight);

    // The drill program: the start window, the drill window, the results window.
    qint64 pid = desktop.launch(QStringLiteral("tallyquad"));
    QString window = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilActive(window));
    Shown start = check(window, QStringLiteral("1-tallyquad-start"), startTwips, startTexts);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    clickAt(desktop, start, command1X, command1Y);
    window = desktop.waitForWindow(drillTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(window));
    const Shown drill = check(window, QStringLiteral("2-drill"), {11880, 8310}, drillTexts);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The results window from the file menu's first entry.
    desktop.click(drill.id, QPoint(qRound(400 * drill.pixelsPerTwip), (drill.clientOrigin.y() - desktop.geometry(drill.id).y()) / 2));
    QTest::qWait(300);
    desktop.keys({QStringLiteral("Down"), QStringLiteral("Return")});
    window = desktop.waitForWindow(resultsTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(window));
    check(window, QStringLiteral("3-results"), {11910, 8340}, resultsTexts);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(resultsTitle, pid));
    QVERIFY(desktop.waitUntilSteadilyActive(drill.id));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(drillTitle, pid));
    QVERIFY(desktop.waitUntilSteadilyActive(start.id));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilEnded(pid));

    // The worksheet program: its start window and the worksheet window.
    pid = desktop.launch(QStringLiteral("sheetquad"));
    window = desktop.waitForWindow(sheetStartTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilActive(window));
    start = check(window, QStringLiteral("4-sheetquad-start"), startTwips, startTexts);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    clickAt(desktop, start, command1X, command1Y);
    window = desktop.waitForWindow(worksheetTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(window));
    // The focus, which opens on the last option, goes on to the next group, so that its frame
    // does not lie over the caption.
    desktop.keys({QStringLiteral("Tab")});
    QTest::qWait(300);
    check(window, QStringLiteral("5-worksheet"), {11910, 8340}, worksheetTexts);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(worksheetTitle, pid));
    QVERIFY(desktop.waitUntilSteadilyActive(start.id));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilEnded(pid));
}

QTEST_GUILESS_MAIN(TestWindowsEndToEnd)
#include "tst_e2e_windows.moc"
