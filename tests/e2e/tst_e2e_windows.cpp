// SPDX-License-Identifier: GPL-3.0-or-later
// Windows a pupil could lose, on a desktop of the test's own with a window manager: each window
// in sight where a pupil looks for it, a window minimised to the task bar coming back where the
// program brings it forward, and on a screen smaller than the windows, or at a larger scale, every
// window opening whole on it. The window manager is E2E_WINDOW_MANAGER's (openbox when unset).

#include "tests/support/Desktop.h"
#include "tests/support/ScreenReading.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <utility>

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

// tallyquad's drill window: the button that opens the results window and its "Esci"; the results
// window's "ESCI".
constexpr int drillHeight = 8310, resultsHeight = 8340;
constexpr int viewX = 9300 + 2355 / 2, viewY = 5550 + 495 / 2;
constexpr int drillExitX = 7500 + 1755 / 2, drillExitY = 5550 + 495 / 2;
constexpr int resultsExitX = 2670 + 2955 / 2, resultsExitY = 6390 + 585 / 2;
const QPoint backgroundCorner(5, 1015);
const QColor backgroundColour(192, 255, 192);

QString windowManager()
{
    const QString chosen = qEnvironmentVariable("E2E_WINDOW_MANAGER");
    return chosen.isEmpty() ? QStringLiteral("openbox") : chosen;
}

QString shotsFolder(const QString &scenario)
{
    return Desktop::shotsFolder(windowManager() + u'/' + scenario);
}

// What a window shows when it is in sight: a colour of its own over a share of its place.
struct Looks
{
    const char *what;
    QColor colour;
    double share;
};
// The start window's caption (cyan); the drill window's pale yellow; the results window's light blue.
const Looks startLooks{"the start window", QColor(0, 255, 255), 0.08};
const Looks drillLooks{"the drill window", QColor(250, 250, 200), 0.35};
const Looks resultsLooks{"the results window", QColor(128, 255, 255), 0.35};
// sheetsplit's start window (no frame) and its worksheet window, light blue both, a deeper one
// the start window's.
const Looks sheetStartLooks{"the start window", QColor(128, 255, 255), 0.06};
const Looks sheetLooks{"the worksheet window", QColor(192, 255, 255), 0.3};

double shareOf(const QImage &image, const QRect &place, const QColor &colour)
{
    const QRect seen = place & image.rect();
    if (seen.isEmpty())
        return 0;
    const QRgb wanted = colour.rgb();
    qint64 matching = 0;
    for (int y = seen.top(); y <= seen.bottom(); ++y)
        for (int x = seen.left(); x <= seen.right(); ++x)
            matching += (image.pixel(x, y) | 0xff000000) == wanted;
    return double(matching) / (double(place.width()) * place.height());
}

// The window manager's minimise, as its title-bar button does it; true once it is off the screen.
bool minimise(Desktop &desktop, const QString &window)
{
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window});
    return e2e::waitFor([&] { return !desktop.windowIds().contains(window); }, 5000);
}

bool shown(Desktop &desktop, const QString &window)
{
    return e2e::waitFor([&] { return desktop.windowIds().contains(window); }, support::shownMs);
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
    return e2e::waitFor([&] { return covered(desktop.shot(name), at) == expected; }, support::shownMs);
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

// Whether the window manager has framed the window and said so (KWin here frames with nothing).
bool framedByWindowManager(Desktop &desktop, const QString &window)
{
    return desktop.tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")})
        .contains("=");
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
            return framedByWindowManager(desktop, window) && QRect(QPoint(0, 0), screen).contains(framed);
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
    const QImage ink = support::inkOf(image);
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
    QString out = support::withoutBlanks(text);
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
            support::screenRect(window.clientOrigin, window.pixelsPerTwip * 15, t.left, t.top, t.width, t.height)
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
                        readings << support::readLine(*image, support::Reading::Text, thinLines * (image == &crop ? 1 : 3),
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


// After a look that failed: the shot as it stands is kept apart as SHOT-KEPT.png, as later looks
// overwrite it, and the look goes on for 30 s more, to tell a slow machine from a stuck window.
// The kept shot's file, and how many milliseconds later the look held (-1: it never did).
template <typename Look>
std::pair<QString, qint64> lookAgain(Desktop &desktop, const QString &shot, const QString &kept, Look look)
{
    const QString folder = desktop.screenshotFolder() + u'/';
    const QString keptShot = folder + shot + u'-' + kept + QStringLiteral(".png");
    QFile::remove(keptShot);
    QFile::copy(folder + shot + QStringLiteral(".png"), keptShot);
    QElapsedTimer later;
    later.start();
    return {keptShot, e2e::waitFor(look, 30000) ? later.elapsed() : -1};
}

// Polled, as a window comes back painted a moment after it is mapped: true once the screen shows
// the window over its place; otherwise what the screen showed there.
QString inSight(Desktop &desktop, const QString &window, const Looks &looks, const QString &shot)
{
    double share = 0;
    QRect place;
    const auto look = [&] {
        place = desktop.geometry(window);
        share = shareOf(QImage(desktop.shot(shot)), place, looks.colour);
        return share >= looks.share;
    };
    if (e2e::waitFor(look, support::shownMs))
        return {};
    const double first = share;
    const QRect firstPlace = place;
    const QString active = desktop.title(desktop.activeWindow());
    const auto [unseen, laterMs] = lookAgain(desktop, shot, QStringLiteral("unseen"), look);
    return QStringLiteral("%1 is not in sight (%2 of its place in its colour, at %3, %4, %5 x %6; active: %7); see %8; %9")
        .arg(QLatin1String(looks.what))
        .arg(first, 0, 'f', 3)
        .arg(firstPlace.x())
        .arg(firstPlace.y())
        .arg(firstPlace.width())
        .arg(firstPlace.height())
        .arg(active, unseen,
             laterMs >= 0 ? QStringLiteral("it came %1 ms later").arg(laterMs)
                  : QStringLiteral("still %1 after 30 s more").arg(share, 0, 'f', 3));
}

// The ink of a typed answer in the drill window's answer box as the screen shows it (the
// right-hand box of the operation): its pixels in the answer's dark red, as the window's first
// frame on a busy machine, its layout from before the series, has other red there.
int answerInk(Desktop &desktop, const QString &drill)
{
    const QRect place = desktop.geometry(drill);
    const QRect box(place.x() + place.width() * 72 / 100, place.y() + place.height() * 27 / 100, place.width() * 23 / 100,
                    place.height() * 15 / 100);
    const QImage image = QImage(desktop.shot(QStringLiteral("answer-box"))).copy(box);
    const QColor answer(0x80, 0, 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen(image.pixel(x, y));
            ink += qAbs(seen.red() - answer.red()) <= 24 && seen.green() <= 24 && seen.blue() <= 24;
        }
    return ink;
}

// Digits typed to whatever has the focus show in the drill window's answer box: far more ink
// than the blinking text cursor's line.
bool digitsReachTheAnswerBox(Desktop &desktop, const QString &drill, const QString &digits)
{
    const int before = answerInk(desktop, drill);
    QStringList keys;
    for (QChar digit : digits)
        keys << QString(digit);
    desktop.keys(keys);
    return e2e::waitFor([&] { return answerInk(desktop, drill) > before + 500; }, support::shownMs);
}

QByteArray xProperty(Desktop &desktop, const QString &window, const char *name)
{
    return desktop.tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QString::fromLatin1(name)});
}

// Whether the window manager offers to minimise the window: some offer it only to windows with a
// minimise box, which the start and drill windows lack, and refuse the request then.
bool minimisable(Desktop &desktop, const QString &window)
{
    const QByteArray actions = xProperty(desktop, window, "_NET_WM_ALLOWED_ACTIONS");
    return !actions.contains("(ATOM)") || actions.contains("_NET_WM_ACTION_MINIMIZE");
}

} // namespace

class TestWindowsEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowsInSight();
    void worksheetWindowInSight();
    void minimisedWindowsComeBack();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
};

// tallyquad as a pupil meets it: each window in front and focused where the pupil expects it,
// whatever brought it there.
void TestWindowsEndToEnd::windowsInSight()
{
    if (const QString missing = Desktop::missingTools(windowManager()); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Desktop desktop(shotsFolder(QStringLiteral("in-sight")));
    desktop.setWindowManager(windowManager());
    const QString error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const qint64 pid = desktop.launch(QStringLiteral("tallyquad"));
    const QString start = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.where(pid)));
    const QString background = desktop.waitForWindow(QStringLiteral("tallyquad"), pid);
    QVERIFY2(!background.isEmpty(), "no background");

    // At launch the start window is in front of the background, with the focus.
    QVERIFY2(desktop.waitUntilSteadilyActive(start), qPrintable(desktop.title(desktop.activeWindow())));
    QString problem = inSight(desktop, start, startLooks, QStringLiteral("01-launch"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The background fills the screen with no frame, stays out of the task bar and the pager, is
    // transient for nothing and asks for no attention, as the window manager has it.
    QCOMPARE(desktop.geometry(background), QRect(QPoint(0, 0), QSize(1280, 1024)));
    QCOMPARE(frameExtents(desktop, background), QList<int>({0, 0, 0, 0}));
    const QByteArray states = xProperty(desktop, background, "_NET_WM_STATE");
    QVERIFY2(states.contains("_NET_WM_STATE_SKIP_TASKBAR") && states.contains("_NET_WM_STATE_SKIP_PAGER") &&
                 !states.contains("_NET_WM_STATE_DEMANDS_ATTENTION"),
             states.constData());
    QVERIFY2(!xProperty(desktop, background, "WM_TRANSIENT_FOR").contains("window id"), "the background is transient");
    QVERIFY2(e2e::waitFor(
                 [&] {
                     return QImage(desktop.shot(QStringLiteral("01-background"))).pixelColor(640, 3) == backgroundColour;
                 },
                 support::shownMs),
             "the background's top edge is not in its colour: a title bar, or no background?");

    // A click, and a double click, on the background leave the one start window in front.
    desktop.clickScreen(backgroundCorner);
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    problem = inSight(desktop, start, startLooks, QStringLiteral("02-background-clicked"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    problem = inSight(desktop, start, startLooks, QStringLiteral("03-background-double-clicked"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(desktop.count(startTitle, pid), 1);

    // A range button opens the drill window in front, and the digits typed reach its answer box.
    desktop.clickTwips(start, command1X, command1Y, startHeight);
    const QString drill = desktop.waitForWindow(drillTitle, pid);
    QVERIFY2(!drill.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(drill));
    problem = inSight(desktop, drill, drillLooks, QStringLiteral("04-drill"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(digitsReachTheAnswerBox(desktop, drill, QStringLiteral("7")), "the digit did not show in the answer box");

    // A click on the background brings the start window over the drill window, which stays open.
    desktop.clickScreen(backgroundCorner);
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    problem = inSight(desktop, start, startLooks, QStringLiteral("05-start-over-drill"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(desktop.windowIds(pid).contains(drill), "the drill window went");

    // Another program in front, then a click on the background: the start window in front again.
    desktop.launch(QStringLiteral("xmessage"), {QStringLiteral("-title"), QStringLiteral("Altro programma"),
                                                QStringLiteral("-geometry"), QStringLiteral("+0+0"),
                                                QStringLiteral("Un altro programma")},
                   true);
    const QString other = desktop.waitForWindow(QStringLiteral("Altro programma"), 0);
    QVERIFY2(!other.isEmpty(), "the other program has no window");
    QVERIFY(desktop.activate(other));
    desktop.clickScreen(backgroundCorner);
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    problem = inSight(desktop, start, startLooks, QStringLiteral("06-start-after-other-program"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Minimised and restored from the task bar, the start window and the drill window come back
    // in sight, where the window manager lets them be minimised. Where it refuses (muffin), a
    // click on the window after the refusal went unseen until the window was activated again:
    // the request is the test's, no pupil can make it there.
    if (minimise(desktop, start)) {
        QVERIFY(desktop.activate(start));
        QVERIFY(desktop.waitUntilSteadilyActive(start));
        problem = inSight(desktop, start, startLooks, QStringLiteral("07-start-restored"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    } else {
        QVERIFY2(!minimisable(desktop, start), "the start window did not minimise");
        QVERIFY(desktop.activate(start));
    }
    desktop.clickTwips(start, command1X, command1Y, startHeight);
    problem = inSight(desktop, drill, drillLooks, QStringLiteral("08-drill-again"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(desktop.waitUntilSteadilyActive(drill),
             qPrintable(QStringLiteral("the drill window %1 is not the active one: %2").arg(drill, desktop.activeTrail())));
    if (minimise(desktop, drill)) {
        QVERIFY(desktop.activate(drill));
        QVERIFY(desktop.waitUntilSteadilyActive(drill));
        problem = inSight(desktop, drill, drillLooks, QStringLiteral("09-drill-restored"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    } else {
        QVERIFY2(!minimisable(desktop, drill), "the drill window did not minimise");
        QVERIFY(desktop.activate(drill));
    }

    // An exercise of ten answers shows the button that opens the results window, which opens in
    // front; the background brings the start window over it, the task bar brings it back, and its
    // "ESCI" hands back to the drill window, in front.
    QStringList tenAnswers;
    for (int i = 1; i <= 10; ++i)
        tenAnswers << QStringLiteral("1") << QStringLiteral("Return") << (i < 10 ? QStringLiteral("Return") : QString());
    tenAnswers.removeAll(QString());
    desktop.keys(tenAnswers);
    desktop.clickTwips(drill, viewX, viewY, drillHeight);
    const QString results = desktop.waitForWindow(resultsTitle, pid);
    QVERIFY2(!results.isEmpty(), qPrintable(QStringLiteral("no results window; see ") +
                                            desktop.shot(QStringLiteral("10-no-results"))));
    QVERIFY(desktop.waitUntilSteadilyActive(results));
    problem = inSight(desktop, results, resultsLooks, QStringLiteral("10-results"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    desktop.clickScreen(backgroundCorner);
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    problem = inSight(desktop, start, startLooks, QStringLiteral("11-start-over-results"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(desktop.activate(results));
    problem = inSight(desktop, results, resultsLooks, QStringLiteral("12-results-again"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    desktop.clickTwips(results, resultsExitX, resultsExitY, resultsHeight);
    QVERIFY(desktop.waitUntilGone(resultsTitle, pid));
    problem = inSight(desktop, drill, drillLooks, QStringLiteral("13-drill-after-results"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(desktop.waitUntilSteadilyActive(drill),
             qPrintable(QStringLiteral("the drill window %1 is not the active one: %2").arg(drill, desktop.activeTrail())));

    // Closing the drill window with its "Esci" brings the start window back in front, with the focus.
    desktop.clickTwips(drill, drillExitX, drillExitY, drillHeight);
    QVERIFY(desktop.waitUntilGone(drillTitle, pid));
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    problem = inSight(desktop, start, startLooks, QStringLiteral("14-start-after-drill"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Closing the start window with the drill window open leaves the drill window working; the
    // program ends with it, closed by the window manager.
    desktop.clickTwips(start, command1X, command1Y, startHeight);
    const QString again = desktop.waitForWindow(drillTitle, pid);
    QVERIFY2(!again.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(again));
    QVERIFY(desktop.activate(start));
    desktop.keys({QStringLiteral("alt+F4")});
    if (!desktop.waitUntilGone(startTitle, pid))
        QFAIL(qPrintable(QStringLiteral("the start window stayed; active: ") + desktop.title(desktop.activeWindow()) +
                         QStringLiteral("; see ") + desktop.shot(QStringLiteral("16-start-not-closed"))));
    QVERIFY(desktop.waitUntilGone(QStringLiteral("tallyquad"), pid));
    QVERIFY(desktop.activate(again));
    problem = inSight(desktop, again, drillLooks, QStringLiteral("15-drill-alone"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(digitsReachTheAnswerBox(desktop, again, QStringLiteral("5")), "the digit did not show in the answer box");
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilEnded(pid));
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

// sheetsplit, whose start window has no frame and stays out of the task bar like the background:
// the same for it and the worksheet window.
void TestWindowsEndToEnd::worksheetWindowInSight()
{
    if (const QString missing = Desktop::missingTools(windowManager()); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Desktop desktop(shotsFolder(QStringLiteral("worksheet-in-sight")));
    desktop.setWindowManager(windowManager());
    const QString error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString title = QStringLiteral("     STAMPA SCHEDE"), sheetTitle = QStringLiteral("STAMPA SCHEDE DELLE DIVISIONI");
    // The buttons straight in the start window; the worksheet window's "Esci".
    constexpr int rangeX = 5130 + 2640 / 2, rangeY = 2565 + 645 / 2, sheetHeight = 8340;
    constexpr int exitX = 8940 + 2925 / 2, exitY = 7590 + 525 / 2;
    const qint64 pid = desktop.launch(QStringLiteral("sheetsplit"));
    const QString start = desktop.waitForWindow(title, pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY2(desktop.waitUntilSteadilyActive(start), qPrintable(desktop.title(desktop.activeWindow())));
    QString problem = inSight(desktop, start, sheetStartLooks, QStringLiteral("1-launch"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QByteArray states = xProperty(desktop, start, "_NET_WM_STATE");
    QVERIFY2(states.contains("_NET_WM_STATE_SKIP_TASKBAR") && states.contains("_NET_WM_STATE_SKIP_PAGER"),
             states.constData());
    QVERIFY2(!xProperty(desktop, start, "WM_TRANSIENT_FOR").contains("window id"), "the start window is transient");

    desktop.clickTwips(start, rangeX, rangeY, startHeight);
    const QString sheet = desktop.waitForWindow(sheetTitle, pid);
    QVERIFY2(!sheet.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(sheet));
    problem = inSight(desktop, sheet, sheetLooks, QStringLiteral("2-worksheet"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The background brings the start window over the worksheet window; the range button brings
    // the worksheet window back in front.
    desktop.clickScreen(backgroundCorner);
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    problem = inSight(desktop, start, sheetStartLooks, QStringLiteral("3-start-over-worksheet"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(desktop.windowIds(pid).contains(sheet), "the worksheet window went");
    desktop.clickTwips(start, rangeX, rangeY, startHeight);
    QVERIFY(desktop.waitUntilSteadilyActive(sheet));
    problem = inSight(desktop, sheet, sheetLooks, QStringLiteral("4-worksheet-again"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Its "Esci" brings the start window back in front, with the focus.
    desktop.clickTwips(sheet, exitX, exitY, sheetHeight);
    QVERIFY(desktop.waitUntilGone(sheetTitle, pid));
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    problem = inSight(desktop, start, sheetStartLooks, QStringLiteral("5-start-after-worksheet"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilEnded(pid));
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

void TestWindowsEndToEnd::minimisedWindowsComeBack()
{
    if (const QString missing = Desktop::missingTools(windowManager()); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Desktop desktop(shotsFolder(QStringLiteral("minimised")));
    desktop.setWindowManager(windowManager());
    const QString error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const qint64 pid = desktop.launch(QStringLiteral("tallyquad"));
    const QString start = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(start));

    // The start window minimised: a click on the background brings it back. A window manager
    // that minimises no window without a minimise box leaves nothing to bring back.
    const QPoint middle(640, 512);
    if (!minimise(desktop, start)) {
        QVERIFY2(!minimisable(desktop, start), "the start window did not minimise");
        qInfo("%s minimises no window without a minimise box", qPrintable(windowManager()));
        QVERIFY(desktop.activate(start));
        desktop.keys({QStringLiteral("alt+F4")});
        QVERIFY(desktop.waitUntilEnded(pid));
        return;
    }
    QVERIFY(shows(desktop, QStringLiteral("1-start-minimised"), middle, false));
    desktop.clickScreen(QPoint(5, 1015));
    QVERIFY2(shown(desktop, start), "a click on the background left the start window minimised");
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    QVERIFY(shows(desktop, QStringLiteral("2-start-back"), middle, true));

    // The drill window minimised: the range button brings it back, with a new series.
    desktop.clickTwips(start, command1X, command1Y, startHeight);
    const QString drill = desktop.waitForWindow(drillTitle, pid);
    QVERIFY2(!drill.isEmpty(), qPrintable(desktop.where(pid)));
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
    // Every screen under openbox; under the desktops' window managers, whose frames differ, the
    // smallest screen and the largest scale, which keeps the suite's time within bounds.
    const bool everyScreen = windowManager() == QLatin1String("openbox");
    if (everyScreen) {
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 1.0 << 0;
        QTest::newRow("1366 x 768 at scale 1.5") << QSize(1366, 768) << 1.5 << 0;
    }
    QTest::newRow("1366 x 768 at scale 2") << QSize(1366, 768) << 2.0 << 0;
    if (everyScreen) {
        QTest::newRow("1366 x 768 at 144 dpi") << QSize(1366, 768) << 1.0 << 144;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << 1.0 << 0;
        QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << 0;
    }
    QTest::newRow("640 x 480") << QSize(640, 480) << 1.0 << 0;
}

// Every window of a drill and a worksheet program lies whole on the screen, frame included, and
// its texts read whole there, down to the lowest and the rightmost.
void TestWindowsEndToEnd::windowsFitTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, fontDpi);
    if (const QString missing = Desktop::missingTools(windowManager()); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (const QString missing = support::missingOcr(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Desktop desktop(
        shotsFolder(QStringLiteral("fit-%1x%2-scale%3-dpi%4").arg(screen.width()).arg(screen.height()).arg(scale).arg(fontDpi)));
    desktop.setWindowManager(windowManager());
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
        // The texts are read once the window's own client area is painted and still: on a busy
        // machine a window stays black for a while after the window manager has framed it.
        const QRect client = QRect(shown.clientOrigin, QSize(qRound(clientTwips.width() * shown.pixelsPerTwip),
                                                             qRound(clientTwips.height() * shown.pixelsPerTwip)))
                                 .intersected(QRect(QPoint(0, 0), screen));
        // Read again while it does not read whole: the drill window is painted first as it stands
        // before its activation starts the series, and on a busy machine that frame stays still a while.
        QStringList unread;
        const auto readsWhole = [&] {
            unread = unreadTexts(desktop.steadyShot(name, client, 20000), shown, texts);
            return unread.isEmpty();
        };
        if (e2e::waitFor(readsWhole, support::shownMs))
            return shown;
        const QString first = unread.join(QStringLiteral("; "));
        const auto [unreadShot, laterMs] = lookAgain(desktop, name, QStringLiteral("unread"), readsWhole);
        problem = QStringLiteral("%1: %2 (shot %3; %4)")
                      .arg(name, first, unreadShot,
                           laterMs >= 0 ? QStringLiteral("read whole %1 ms later").arg(laterMs)
                                        : QStringLiteral("still not whole after 30 s more"));
        return shown;
    };
    const QSize startTwips(11880, startHeight);

    // The drill program: the start window, the drill window, the results window.
    qint64 pid = desktop.launch(QStringLiteral("tallyquad"));
    QString window = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(window));
    Shown start = check(window, QStringLiteral("1-tallyquad-start"), startTwips, startTexts);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    clickAt(desktop, start, command1X, command1Y);
    window = desktop.waitForWindow(drillTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(window));
    const Shown drill = check(window, QStringLiteral("2-drill"), {11880, 8310}, drillTexts);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The results window from the file menu's first entry.
    QImage shown = desktop.screen();
    desktop.click(drill.id, QPoint(qRound(400 * drill.pixelsPerTwip), (drill.clientOrigin.y() - desktop.geometry(drill.id).y()) / 2));
    QVERIFY2(desktop.waitForChange(shown), "the click on the file menu opened nothing");
    desktop.keys({QStringLiteral("Down"), QStringLiteral("Return")});
    window = desktop.waitForWindow(resultsTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.where(pid)));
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
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(window));
    start = check(window, QStringLiteral("4-sheetquad-start"), startTwips, startTexts);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    clickAt(desktop, start, command1X, command1Y);
    window = desktop.waitForWindow(worksheetTitle, pid);
    QVERIFY2(!window.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(window));
    // The focus, which opens on the last option, goes on to the next group, so that its frame
    // does not lie over the caption.
    shown = desktop.screen();
    desktop.keys({QStringLiteral("Tab")});
    QVERIFY2(desktop.waitForChange(shown), "Tab moved no focus in sight");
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
