// SPDX-License-Identifier: GPL-3.0-or-later
// What a person sees in the real windows of the fourteen programs, read from their pixels at
// the scale the environment sets (the test is registered at 1, 1.25 and 2): faces and
// backgrounds against the programs' colour tables, the times table's headings between their
// rules, the stars whole over their numbers, the option captions on their lines, the title
// whole. Each window is grabbed as drawn, in device pixels.

#include "tests/support/ProgramRun.h"

#include "programs/Assembly.h"
#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"
#include "shell/ProgramVariant.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>
#include "tests/support/ScreenReading.h"

#include "drill/DrillVariant.h"
#include "drill/DrillWindow.h"
#include "platform/Colours.h"
#include "platform/QtPrinter.h"
#include "platform/Style.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <cmath>
#include <map>
#include <optional>

using support::allPrograms;
using support::ProgramRun;
using platform::bgr;
using shell::Program;

// Lets Program be a column type of Qt Test's data tables, as addColumn<Program> and QFETCH need
// it.
Q_DECLARE_METATYPE(Program)

namespace {

qreal scale()
{
    // The application's ratio is the highest of its screens, so the tests count on all windows
    // being shown at one scale.
    return qApp->devicePixelRatio();
}

// A widget's place in its window's grab, in device pixels.
QRect deviceRect(const QWidget *window, const QWidget *w)
{
    // Only the device pixels wholly inside: at a fractional scale an edge pixel is shared.
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    const qreal r = scale();
    // Left and top round up, right and bottom down, and the -1 is there because a QRect made of
    // two points includes both. At 1.25 a widget at x 33, 50 wide, covers 41.25 to 103.75, which
    // gives columns 42 to 102.
    return QRect(QPoint(int(std::ceil(at.x() * r)), int(std::ceil(at.y() * r))),
                 QPoint(int(std::floor((at.x() + w->width()) * r)) - 1, int(std::floor((at.y() + w->height()) * r)) - 1));
}

// Pixel coordinates from deviceRect apply directly to the returned image. RGB32 gives opaque
// pixels to compare, and the ratio of 1 keeps QPainter from scaling the rectangles that ownColour
// fills.
QImage grab(QWidget *window)
{
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1); // read and marked in device pixels
    return image;
}

// The largest difference of a single channel, 0 to 255, not the sum: (250, 250, 200) and (240,
// 220, 150) are 50 apart. The thresholds in this file are all meant on this measure.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The colour most pixels of the region have: a face or background, whatever text lies on it.
QColor commonColour(const QImage &image, const QRect &region)
{
    // The region is cut to the image first, so one reaching outside is harmless. An empty region
    // counts nothing and gives black. On a tie the lower colour value wins, since the map is
    // walked in order and a later colour must have more pixels.
    std::map<QRgb, int> counts;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (const auto &[colour, count] : counts)
        if (count > most) {
            best = colour;
            most = count;
        }
    return QColor::fromRgb(best);
}

// The colour most pixels of a widget have where none of its children lies over it.
QColor ownColour(const QWidget *window, const QImage &image, const QWidget *w)
{
    // The children are painted over in a marker colour on a copy, and the count then passes over
    // the marker. The image itself stays untouched for the checks that follow.
    QImage masked = image.copy();
    const QRgb hole = qRgb(1, 2, 3);
    // Direct children are enough, as deeper ones are clipped to their parents. Children that are
    // windows of their own do not appear in this window's grab. At a fractional scale deviceRect
    // leaves a child's shared edge pixels unpainted, too few to outnumber a background.
    for (const QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && !c->isWindow()) {
            QPainter painter(&masked);
            painter.fillRect(deviceRect(window, c), QColor::fromRgb(hole));
        }
    std::map<QRgb, int> counts;
    // The window itself is taken as the whole image; mapping it into itself is not needed.
    const QRect r = (w == window ? image.rect() : deviceRect(window, w)) & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((masked.pixel(x, y) & 0xFFFFFFu) != (hole & 0xFFFFFFu))
                ++counts[masked.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (const auto &[colour, count] : counts)
        if (count > most) {
            best = colour;
            most = count;
        }
    return QColor::fromRgb(best);
}

// Whether another control lies over the middle of this one (buttons sharing one place).
bool covered(QWidget *window, QWidget *w)
{
    // Looks at the middle point alone. childAt gives the deepest visible child there, so finding
    // the control itself or something inside it means it lies on top; a control partly covered
    // elsewhere still counts as uncovered.
    const QPoint middle = w->mapTo(window, w->rect().center());
    QWidget *top = window->childAt(middle);
    return top && top != w && !w->isAncestorOf(top);
}

QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

bool near(const QColor &a, const QColor &b)
{
    // Three steps per channel are allowed for rounding in drawing: 250 against 247 is the same
    // colour, 250 against 246 is not.
    return distance(a.rgb(), b.rgb()) <= 3;
}

// A face: the row through its middle and a row just under its top edge, clear of the outline.
QString faceFault(const QImage &image, const QRect &face, const QColor &expected)
{
    // The insets are logical pixels rounded up to device pixels. At scale 1 the rows start 4
    // pixels in and the upper one lies 3 below the edge; at 1.25 these become 5 and 4.
    const int inset = int(std::ceil(4 * scale()));
    const QRect middle(face.left() + inset, face.center().y(), face.width() - 2 * inset, 1);
    const QRect top(face.left() + inset, face.top() + int(std::ceil(3 * scale())), face.width() - 2 * inset, 1);
    // Taking the commonest colour of each row lets the caption cross the middle one without harm,
    // as long as the face has more pixels there than any one text colour. The first row that
    // differs is reported; an empty result means both match.
    for (const auto &[where, row] : {std::pair{"middle", middle}, std::pair{"top", top}}) {
        const QColor seen = commonColour(image, row);
        if (!near(seen, expected))
            return QStringLiteral("%1 %2 instead of %3").arg(QString::fromUtf8(where), describe(seen), describe(expected));
    }
    return QString();
}

// Ink: pixels that stand out from the background.
bool isInk(QRgb pixel, const QColor &background)
{
    // Strictly more than 60, so the faint outer pixels of a smoothed glyph are not ink and the
    // measured extents are slightly tighter than the drawn glyph.
    return distance(pixel, background.rgb()) > 60;
}

// Runs of columns holding ink, split where at least `gap` empty columns lie between.
std::vector<std::pair<int, int>> inkColumns(const QImage &image, const QRect &region, const QColor &background,
                                            int gap)
{
    // The runs come back left to right as first and last column, both included, in the image's
    // coordinates. The region is not cut to the image here, so callers pass one that lies inside
    // it.
    std::vector<std::pair<int, int>> runs;
    // Starts at the gap so that the first ink column opens a run wherever it lies.
    int empty = gap;
    for (int x = region.left(); x <= region.right(); ++x) {
        bool ink = false;
        for (int y = region.top(); y <= region.bottom() && !ink; ++y)
            ink = isInk(image.pixel(x, y), background);
        if (!ink) {
            ++empty;
            continue;
        }
        // With a gap of 3 and ink in columns 10, 11, 14 and 20, the two empty columns before 14
        // keep it in the first run, while the five before 20 start another: 10..14 and 20..20.
        if (empty >= gap || runs.empty())
            runs.push_back({x, x});
        else
            runs.back().second = x;
        empty = 0;
    }
    return runs;
}

// Lines of text: bands of rows holding ink, at least three pixels high (a descender that
// shows apart below its line is none).
std::vector<std::pair<int, int>> textLines(const QImage &image, const QRect &region, const QColor &background);

// Bands of rows holding ink.
std::vector<std::pair<int, int>> inkRows(const QImage &image, const QRect &region, const QColor &background)
{
    // Unlike inkColumns this has no gap to set: a single empty row ends a band. Bands run from top
    // to bottom and include both their rows.
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        bool ink = false;
        for (int x = region.left(); x <= region.right() && !ink; ++x)
            ink = isInk(image.pixel(x, y), background);
        if (ink && !inBand)
            bands.push_back({y, y});
        else if (ink)
            bands.back().second = y;
        inBand = ink;
    }
    return bands;
}

std::vector<std::pair<int, int>> textLines(const QImage &image, const QRect &region, const QColor &background)
{
    std::vector<std::pair<int, int>> lines;
    for (const auto &band : inkRows(image, region, background))
        if (band.second - band.first + 1 >= 3 * scale())
            lines.push_back(band);
    return lines;
}

// The sides of a bordered control that show no ink (pixels further than `contrast` from `back`)
// along their middle twenty pixels, among "top", "bottom", "left" and "right"; empty when all
// four show.
QString missingSides(QWidget *window, const QImage &image, QWidget *label, const QColor &back, int contrast = 60)
{
    // Every device pixel the label touches, its shared edge pixels too.
    const QPoint at = label->mapTo(window, QPoint(0, 0));
    const qreal r = scale();
    // Rounds outwards, the opposite of deviceRect, because a border line may have landed on a
    // shared edge pixel. A label from 41.25 to 103.75 device pixels is looked at from column 41 to
    // 103.
    const QRect outer(QPoint(int(std::floor(at.x() * r)), int(std::floor(at.y() * r))),
                      QPoint(int(std::ceil((at.x() + label->width()) * r)) - 1,
                             int(std::ceil((at.y() + label->height()) * r)) - 1));
    // The strip searched for each side is one pixel deeper than a border line one logical pixel
    // thick: 2 at scale 1, 3 at 1.25 and at 2.
    const int band = int(std::ceil(r)) + 1;
    const struct
    {
        const char *side;
        QRect strip;
    } sides[] = {{"top", QRect(outer.left(), outer.top(), outer.width(), band)},
                 {"bottom", QRect(outer.left(), outer.bottom() - band + 1, outer.width(), band)},
                 {"left", QRect(outer.left(), outer.top(), band, outer.height())},
                 {"right", QRect(outer.right() - band + 1, outer.top(), band, outer.height())}};
    QStringList missing;
    for (const auto &side : sides) {
        // The strip's shape tells its direction: a wide one is cut to 20 columns about its centre,
        // a tall one to 20 rows. Staying at the middle keeps the adjoining sides out of the count.
        const bool across = side.strip.width() > side.strip.height();
        const QRect middle = across ? QRect(side.strip.center().x() - 10, side.strip.top(), 20, side.strip.height())
                                    : QRect(side.strip.left(), side.strip.center().y() - 10, side.strip.width(), 20);
        int ink = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                ink += distance(image.pixel(x, y), back.rgb()) > contrast ? 1 : 0;
        // One unbroken line through the twenty pixels gives exactly 20, so a line with even one
        // pixel missing, and no second row to make up for it, counts as a missing side.
        if (ink < 20)
            missing << QString::fromUtf8(side.side);
    }
    return missing.join(QStringLiteral(", "));
}

template <typename T = QWidget>
T *child(QWidget *window, const QString &name)
{
    // Searches all levels below the window and gives null when no child has both the name and the
    // type.
    return window->findChild<T *>(name);
}

// The colour tables: start window, drill window themes, results window, worksheet window.
struct StartColours
{
    Program program;
    std::uint32_t background, rangeFace, titleBack;
};
// Looked up by program, not by position, so the order of the rows is free. A program added to
// allPrograms() needs a row here, since startWindowColours and titleOfOneWordIsWhole both take
// their expected colours from it.
const StartColours startColours[] = {
    {Program::tallyquad, 0x00C0FFC0, 0x0000FFFF, 0x00FFFF00},   {Program::tallyupdown, 0x00C0FFC0, 0x0080FFFF, 0x00FFFF00},
    {Program::tallyup, 0x00C0FFC0, 0x0080FFFF, 0x00FFFF00},     {Program::tallytimesplit, 0x00C0FFC0, 0x0080FFFF, 0x00FFFF00},
    {Program::tallydown, 0x00C0FFC0, 0x0080FFFF, 0x00FFFF00},   {Program::tallysplit, 0x00C0FFC0, 0x0080FFFF, 0x00FFFF00},
    {Program::tallytimes, 0x00C0FFC0, 0x0080FFFF, 0x00FFFF00},  {Program::sheetquad, 0x00C0FFC0, 0x0000FFFF, 0x00FFFF00},
    {Program::sheetup, 0x00C0E0FF, 0x0080FFFF, 0x00FFFF00},     {Program::sheetupdown, 0x00C0FFC0, 0x0000FFFF, 0x00FFFF00},
    {Program::sheettimesplit, 0x00C0FFC0, 0x0000FFFF, 0x00FFFF00}, {Program::sheetdown, 0x00C0FFC0, 0x0080FFFF, 0x00FFFF00},
    {Program::sheetsplit, 0x00C0FFC0, 0x0000FFFF, 0x00FFFF80},  {Program::sheettimes, 0x00C0FFC0, 0x0000FFFF, 0x00FFFF00},
};
constexpr std::uint32_t exitFace = 0x00C0E0FF;
constexpr std::uint32_t modeListColour = 0x00C0FFFF;

// Both tables are indexed by the mode, 0 to 2, that drillWindowColours passes to pressRange. The
// drill tests that name no mode read their backgrounds from entry 0.
const QColor themeBack[3] = {QColor(250, 250, 200), QColor(200, 255, 255), QColor(255, 215, 220)};
const QColor themePanel[3] = {QColor(240, 220, 150), QColor(200, 200, 255), QColor(240, 180, 220)};

// Programs whose theme leaves "Nuovo esercizio" and the view button with the system's face.
bool themePaintsExerciseAndView(Program p)
{
    // True means that the theme paints the two buttons. For tallyupdown it is false, and
    // drillWindowColours then expects the palette's button colour on them.
    return p != Program::tallyupdown;
}

std::vector<Program> family(shell::Family f)
{
    std::vector<Program> found;
    for (Program p : allPrograms())
        if (shell::variant(p).family == f)
            found.push_back(p);
    return found;
}

void programRows(shell::Family f)
{
    // Qt Test needs the column declared before the first row is added. The program's name becomes
    // the row's tag, so a failure names the program and a single one can be run by it.
    QTest::addColumn<Program>("program");
    for (Program p : family(f))
        QTest::newRow(qPrintable(shell::variant(p).name)) << p;
}

// The shots, where a person can look at them.
void keep(const QImage &image, const QString &name)
{
    // The scale is part of the folder's name, for example "scale1.25", so runs at different scales
    // do not overwrite one another's pictures.
    const QString folder = QStringLiteral(LOOKS_SHOTS "/scale%1").arg(scale());
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

struct Expected
{
    // Not owned: whoever fills the list must keep the string alive until checkColours returns.
    // Callers with computed names hold them in QByteArrays for that.
    const char *name;
    QColor colour;
    bool face; // a button's face; else a background, sampled as a whole
};

QString checkColours(QWidget *window, const QImage &image, const std::vector<Expected> &expected)
{
    // Faults are gathered instead of stopping at the first, so one run reports all the wrong
    // colours of a window.
    QStringList faults;
    for (const Expected &e : expected) {
        // The window is not its own child, so its name is compared first. A name that matches
        // nothing is a fault.
        QWidget *w = window->objectName() == QLatin1String(e.name) ? window : child(window, QString::fromUtf8(e.name));
        if (!w) {
            faults << QStringLiteral("%1 missing").arg(QString::fromUtf8(e.name));
            continue;
        }
        // A control that is hidden or lies under another has no pixels to judge and is passed over
        // without a fault. A test that depends on a control being seen has to check its visibility
        // itself.
        if (!w->isVisible() || (w != window && covered(window, w)))
            continue;
        // A button is judged by two rows of its face; anything else by the commonest colour
        // outside its children, which for a frame leaves out the labels it holds.
        if (e.face) {
            const QString fault = faceFault(image, deviceRect(window, w), e.colour);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1: %2").arg(QString::fromUtf8(e.name), fault);
        } else {
            const QColor seen = ownColour(window, image, w);
            if (!near(seen, e.colour))
                faults << QStringLiteral("%1: %2 instead of %3").arg(QString::fromUtf8(e.name), describe(seen),
                                                                      describe(e.colour));
        }
    }
    return faults.join(QStringLiteral("; "));
}

// The start window, shown; null if it never came on the screen.
QWidget *shownStart(ProgramRun &run)
{
    QWidget *start = run.session.startWindow();
    start->show();
    // Grabbing waits until the window is really exposed. Callers check for null before they use
    // the result.
    return QTest::qWaitForWindowExposed(start) ? start : nullptr;
}

// Answers the operation on screen, right or wrong, and moves on where there is a next one.
void answer(drill::DrillWindow *window, const QString &boxName, bool right)
{
    auto *box = child<QLineEdit>(window, boxName);
    // Read before anything is typed, while the flow still stands at this operation. Adding one is
    // enough for a wrong answer: for an expected 12 the keys are 12 or 13, then Return.
    const int expected = window->flow().current().expectedAnswer;
    QTest::keyClicks(box, QString::number(right ? expected : expected + 1));
    QTest::keyClick(box, Qt::Key_Return);
}

void nextOperation(drill::DrillWindow *window)
{
    auto *next = child<QPushButton>(window, QStringLiteral("CmdOperazione"));
    // The button's visibility decides whether there is a next operation, so callers may run this
    // after the last answer of an exercise too; it then does nothing.
    if (next->isVisible())
        QTest::mouseClick(next, Qt::LeftButton);
}

} // namespace

// Each test builds its own ProgramRun, so no program's state passes from one test or row to the
// next. All they share is the application's fonts and style, set once in initTestCase.
class tst_Looks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As the programs set up their application.
        platform::installFontSubstitutes();
        // setStyle takes ownership of the style. It is set before any window exists, so no control
        // is ever laid out in another one.
        QApplication::setStyle(platform::makeProgramStyle());
    }

    // Qt Test finds a test's rows by name: the slot with the suffix _data runs first and fills the
    // table that QFETCH reads.
    void startWindowColours_data() { allRows(); }
    void startWindowColours();
    void modeListOpenHasTheListsColour_data() { allRows(); }
    void modeListOpenHasTheListsColour();
    void titleOfOneWordIsWhole_data() { allRows(); }
    void titleOfOneWordIsWhole();
    void titleSplitsAtABlank_data();
    void titleSplitsAtABlank();

    void drillWindowColours_data();
    void drillWindowColours();
    void timesHeadingsSitBetweenTheirRules_data() { programRows(shell::Family::Drill); }
    void timesHeadingsSitBetweenTheirRules();
    void framesBordersPassAboveTheirText_data() { programRows(shell::Family::Drill); }
    void framesBordersPassAboveTheirText();
    void starsAreWholeOverTheirNumbers_data() { programRows(shell::Family::Drill); }
    void starsAreWholeOverTheirNumbers();
    void numberBoxesAreWhole_data() { programRows(shell::Family::Drill); }
    void numberBoxesAreWhole();
    void timesShowWhole_data() { programRows(shell::Family::Drill); }
    void timesShowWhole();
    void timesTableNumbersShareTheirTop_data() { programRows(shell::Family::Drill); }
    void timesTableNumbersShareTheirTop();
    void sideButtonsShowTheirCaptionsWholeAtTheButtonsType_data() { programRows(shell::Family::Drill); }
    void sideButtonsShowTheirCaptionsWholeAtTheButtonsType();
    void resultsWindowColours_data() { programRows(shell::Family::Drill); }
    void resultsWindowColours();
    void resultsTimeBoxesAreWhole_data() { programRows(shell::Family::Drill); }
    void resultsTimeBoxesAreWhole();

    void worksheetWindowColours_data() { programRows(shell::Family::Worksheet); }
    void worksheetWindowColours();
    void rangeLineStandsBelowTheMenuBar_data() { programRows(shell::Family::Worksheet); }
    void rangeLineStandsBelowTheMenuBar();
    void optionsShowTheirFramesColourWhole_data() { programRows(shell::Family::Worksheet); }
    void optionsShowTheirFramesColourWhole();
    void operationsCaptionsTakeTwoLines_data() { programRows(shell::Family::Worksheet); }
    void operationsCaptionsTakeTwoLines();

private:
    static void allRows()
    {
        QTest::addColumn<Program>("program");
        for (Program p : allPrograms())
            QTest::newRow(qPrintable(shell::variant(p).name)) << p;
    }
};

void tst_Looks::startWindowColours()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QWidget *start = shownStart(run);
    QVERIFY(start);
    const StartColours *row = nullptr;
    for (const StartColours &c : startColours)
        if (c.program == program)
            row = &c;
    QVERIFY(row);
    const shell::StartWindowRow &layout = run.variant().start;
    std::vector<Expected> expected;
    // The bytes must outlive the list, which stores the bare pointer; a temporary in the call
    // below would be gone before checkColours reads it.
    const QByteArray exitName = layout.exitName.toUtf8();
    expected.push_back({exitName.constData(), bgr(exitFace), true});
    expected.push_back({"Combo1", bgr(modeListColour), true});
    // Filled completely before a pointer is taken from it, so no later growth can disturb the
    // pointers. The range buttons come first, then the titles that have text; the two loops
    // further down split the list at the number of buttons.
    std::vector<QByteArray> names;
    for (const shell::RangeButtonRow &b : layout.buttons)
        names.push_back(b.name.toUtf8());
    for (const shell::LabelRow &t : layout.titles)
        if (!t.text.isEmpty())
            names.push_back(t.name.toUtf8());
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        expected.push_back({names[i].constData(), bgr(row->rangeFace), true});
    for (std::size_t i = layout.buttons.size(); i < names.size(); ++i)
        expected.push_back({names[i].constData(), bgr(row->titleBack), false});
    const QImage image = grab(start);
    keep(image, run.variant().name + QStringLiteral("-start"));
    // The background is read from the form's client widget, with the controls on it masked out, as
    // the grab also holds whatever lies outside the client area.
    const QColor back = ownColour(start, image, static_cast<platform::Form *>(start)->client());
    QVERIFY2(near(back, bgr(row->background)), qPrintable(describe(back)));
    const QString faults = checkColours(start, image, expected);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void tst_Looks::modeListOpenHasTheListsColour()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QWidget *start = shownStart(run);
    QVERIFY(start);
    auto *combo = child<QComboBox>(start, QStringLiteral("Combo1"));
    combo->showPopup();
    // The open list is a top-level window of its own, absent from the start window's grab, so it
    // is waited for and grabbed separately. The grab comes before hidePopup, while the list is
    // still open.
    QWidget *popup = combo->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QImage image = grab(popup);
    keep(image, run.variant().name + QStringLiteral("-list"));
    combo->hidePopup();
    // The rows under the selected first one.
    const QRect rows(0, image.height() / 2, image.width(), image.height() / 2);
    const QColor seen = commonColour(image, rows);
    QVERIFY2(near(seen, bgr(modeListColour)), qPrintable(describe(seen)));
}

void tst_Looks::titleOfOneWordIsWhole()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QWidget *start = shownStart(run);
    QVERIFY(start);
    const shell::StartWindowRow &layout = run.variant().start;
    QRect titles;
    QFont font;
    for (const shell::LabelRow &t : layout.titles) {
        auto *label = child<QLabel>(start, t.name);
        QVERIFY(label);
        // Hidden and empty labels add nothing to the searched area, so a title shown in one label
        // is measured against that label's edges alone.
        if (label->isVisible() && !label->rect().isEmpty())
            titles |= deviceRect(start, label);
        font = label->font();
    }
    const QImage image = grab(start);
    const QColor back = bgr(std::find_if(std::begin(startColours), std::end(startColours), [&](const StartColours &c) {
                                return c.program == program;
                            })->titleBack);
    // One line of text, as wide as the whole word in the title's font, nowhere cut.
    const auto lines = inkRows(image, titles, back);
    QCOMPARE(int(lines.size()), 1);
    // Twelve logical pixels, 15 at 1.25, are wider than the space between letters, so a second
    // piece would mean that the word was torn apart.
    const auto pieces = inkColumns(image, titles, back, int(std::ceil(12 * scale())));
    QCOMPARE(int(pieces.size()), 1);
    // The expected width is the font's own box for the word, scaled to device pixels. Ten percent
    // either way allows for smoothing and rounding: a word of 200 pixels may show as 180 to 220.
    const qreal word = QFontMetricsF(font).boundingRect(run.variant().productName).width() * scale();
    const int shown = pieces.front().second - pieces.front().first + 1;
    QVERIFY2(std::abs(shown - word) <= 0.1 * word,
             qPrintable(QStringLiteral("%1 pixels of title, the word is %2").arg(shown).arg(word)));
    // Ink in the outermost column or row is taken as a cut, since a whole word leaves at least one
    // empty pixel on each side.
    QVERIFY2(pieces.front().first > titles.left() && pieces.front().second < titles.right(), "title cut at a side");
    QVERIFY2(lines.front().first > titles.top() && lines.front().second < titles.bottom(), "title cut at top or foot");
}

void tst_Looks::titleSplitsAtABlank_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("one word stays whole") << "Zentora" << "Zentora" << "";
    QTest::newRow("two words") << "Addizioni Sottrazioni" << "Addizioni" << "Sottrazioni";
    // The cut is expected at the blank in the middle, not at the first one, and the blank itself
    // belongs to neither half. A title without a blank comes back whole with an empty second half.
    QTest::newRow("four operations, after the first two")
        << "Addizioni e sottrazioni moltiplicazioni e divisioni" << "Addizioni e sottrazioni"
        << "moltiplicazioni e divisioni";
    QTest::newRow("a long first word") << "Moltiplicazioni e divisioni" << "Moltiplicazioni" << "e divisioni";
}

void tst_Looks::titleSplitsAtABlank()
{
    QFETCH(QString, title);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // A plain function of the text, so this test needs no window and gives the same result at each
    // scale.
    const auto [top, bottom] = shell::splitTitle(title);
    QCOMPARE(top, first);
    QCOMPARE(bottom, second);
}

void tst_Looks::drillWindowColours_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("mode");
    // Each drill program gets three rows, one for each theme, tagged with its name and mode.
    for (Program p : family(shell::Family::Drill))
        for (int mode = 0; mode < 3; ++mode)
            QTest::addRow("%s mode %d", qPrintable(shell::variant(p).name), mode) << p << mode;
}

// Every state that shows a button of the lower half: ready, typing, answered, exercise done.
void tst_Looks::drillWindowColours()
{
    QFETCH(Program, program);
    QFETCH(int, mode);
    ProgramRun run(program);
    drill::DrillWindow *window = run.pressRange<drill::DrillWindow>(1, mode);
    QVERIFY(window);

    const drill::DrillVariant &row = drill::drillVariant(program);
    const QColor panel = themePanel[mode];
    // For a program whose theme leaves these two buttons alone the expected face comes from the
    // running palette, not from a fixed value.
    const QColor other = themePaintsExerciseAndView(program) ? panel : QApplication::palette().color(QPalette::Button);
    // Named variables, because the list below keeps pointers into these bytes for as long as the
    // states are looked at.
    const QByteArray placeholder = row.placeholderName.toUtf8(), view = row.viewButtonName.toUtf8(),
                     box = row.answerBoxName.toUtf8();
    // One list serves all four states: checkColours passes over the buttons not shown at the
    // moment, and each is judged in the states that bring it out.
    const std::vector<Expected> expected = {
        {"frmNumero", themeBack[mode], false},       {box.constData(), themeBack[mode], false},
        {"frmValutazione", panel, false},            {"frmElaborazione", panel, false},
        {"Label2", QColor(250, 200, 110), false},    {"Label1", QColor(255, 240, 150), false},
        {"LblIstruzione", bgr(0x00FFFFC0), false},   {"CmdVerifica", panel, true},
        {"CmdOperazione", panel, true},              {"CmdFine", panel, true},
        {placeholder.constData(), panel, true},      {"CmdEsercizio", other, true},
        {view.constData(), other, true},
    };
    QStringList faults;
    // Takes one picture for a state and adds its faults to the common list under the state's name,
    // so a wrong colour early on does not hide the later ones.
    auto look = [&](const char *state) {
        const QImage image = grab(window);
        keep(image, QStringLiteral("%1-drill-mode%2-%3").arg(run.variant().name).arg(mode).arg(QString::fromUtf8(state)));
        const QColor back = ownColour(window, image, window->client());
        if (!near(back, themeBack[mode]))
            faults << QStringLiteral("%1: window %2").arg(QString::fromUtf8(state), describe(back));
        const QString f = checkColours(window, image, expected);
        if (!f.isEmpty())
            faults << QStringLiteral("%1: %2").arg(QString::fromUtf8(state), f);
    };
    look("ready");
    QTest::keyClicks(child<QLineEdit>(window, row.answerBoxName), QStringLiteral("1"));
    look("typing");
    // Takes the "1" away again; answer() types into the box as it stands, and a leftover digit
    // would turn 12 into 112.
    QTest::keyClick(child<QLineEdit>(window, row.answerBoxName), Qt::Key_Backspace);
    answer(window, row.answerBoxName, true);
    look("answered");
    // The first operation was answered above, so nine remain. Even ones are answered right and odd
    // ones wrong, so both outcomes occur before the end.
    for (int n = 2; n <= 10; ++n) {
        nextOperation(window);
        answer(window, row.answerBoxName, n % 2 == 0);
    }
    // Without this check a run that did not reach the end would still pass, because checkColours
    // passes over hidden buttons.
    QVERIFY(child<QPushButton>(window, QStringLiteral("CmdEsercizio"))->isVisible());
    look("exercise-done");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The rules stay where they were laid out; every heading word lies between two of them, whole.
void tst_Looks::timesHeadingsSitBetweenTheirRules()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QVERIFY(run.openAll());
    QWidget *window = run.session.working().window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *frame = child<QGroupBox>(window, QStringLiteral("frmElaborazione"));
    const QColor back = themePanel[0];
    std::vector<QRect> rules;
    for (int i = 1; i <= 3; ++i) {
        auto *rule = child<QFrame>(frame, QStringLiteral("Line%1").arg(i));
        QVERIFY(rule);
        // Every device pixel the rule touches, at a fractional scale the shared ones too.
        const QPoint at = rule->mapTo(window, QPoint(0, 0));
        const qreal r = scale();
        // Rounded outwards, so that a thin rule falling on a shared pixel at 1.25 is still found
        // inside its rectangle.
        rules.push_back(QRect(QPoint(int(std::floor(at.x() * r)), int(std::floor(at.y() * r))),
                              QPoint(int(std::ceil((at.x() + rule->width()) * r)) - 1,
                                     int(std::ceil((at.y() + rule->height()) * r)) - 1)));
    }
    const QImage withRules = grab(window);
    keep(withRules, run.variant().name + QStringLiteral("-times"));
    // The rules are drawn where they were laid out: 840, 1560 and 2400 twips into the frame.
    const int frameLeft = deviceRect(window, frame).left();
    const int designed[] = {840, 1560, 2400};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // A twip is 1/1440 of an inch: at 96 dots per inch 840 twips are 56 pixels, which makes 70
        // device pixels at 1.25. The sum starts from the frame's left edge as deviceRect rounds
        // it, one reason for allowing a pixel of difference below.
        const int at = frameLeft + int(std::lround(platform::twipsToPixels(designed[i]) * scale()));
        const QRect across(rules[i].left(), rules[i].center().y(), rules[i].width(), 1);
        // With a gap of 1 any empty column splits the ink, so a single run means one rule, drawn
        // once.
        const auto drawn = inkColumns(withRules, across, back, 1);
        QVERIFY2(drawn.size() == 1, qPrintable(QStringLiteral("rule %1 not drawn").arg(i + 1)));
        QVERIFY2(std::abs(drawn.front().first - at) <= 1, qPrintable(QStringLiteral("rule %1 at %2, laid out at %3")
                                                                         .arg(i + 1).arg(drawn.front().first).arg(at)));
        // Down its whole length.
        const QRect down(drawn.front().first, rules[i].top() + 1, drawn.front().second - drawn.front().first + 1,
                         rules[i].height() - 2);
        for (int y = down.top(); y <= down.bottom(); ++y)
            QVERIFY2(!inkColumns(withRules, QRect(down.left(), y, down.width(), 1), back, 1).empty(),
                     qPrintable(QStringLiteral("rule %1 broken at %2").arg(i + 1).arg(y)));
    }
    // The headings' ink with the rules out of the way.
    for (int i = 1; i <= 3; ++i)
        child<QFrame>(frame, QStringLiteral("Line%1").arg(i))->hide();
    const QImage headings = grab(window);
    const struct
    {
        const char *name;
        std::vector<int> columns; // which columns (0 to 3) hold a word
    } lines[] = {{"Label5", {0, 1, 2, 3}}, {"Label4", {2, 3}}};
    for (const auto &line : lines) {
        auto *label = child<QLabel>(frame, QString::fromUtf8(line.name));
        const QRect r = deviceRect(window, label);
        // Four logical pixels part two headings but not the letters of one. The number of words
        // has to match the table above, which is what lets word k be paired with its column.
        const auto words = inkColumns(headings, r, back, int(std::ceil(4 * scale())));
        QCOMPARE(int(words.size()), int(line.columns.size()));
        for (std::size_t k = 0; k < words.size(); ++k) {
            const auto [left, right] = words[k];
            const int column = line.columns[k];
            // Column c lies between rule c and rule c + 1 counted from 1, so column 2 runs from
            // rules[1] to rules[2]. The outer columns have a rule on one side and end at the
            // label's edge on the other.
            const int from = column == 0 ? r.left() : rules[std::size_t(column - 1)].right();
            const int to = column == 3 ? r.right() : rules[std::size_t(column)].left();
            QVERIFY2(left > from && right < to,
                     qPrintable(QStringLiteral("%1 word %2 spans %3..%4, its column %5..%6")
                                    .arg(QString::fromUtf8(line.name)).arg(k + 1).arg(left).arg(right).arg(from).arg(to)));
        }
        const auto rows = inkRows(headings, r, back);
        QVERIFY(!rows.empty());
        // The first band's top and the last band's foot are used, so a heading may fall into
        // several bands without harm.
        QVERIFY2(rows.front().first > r.top() && rows.back().second < r.bottom(),
                 qPrintable(QString::fromUtf8(line.name) + " cut at its top or foot"));
    }
}

// The two frames' top border runs above every line of text inside them, clear of it: Fusion
// drew it a line lower, through the tops of "Risp. esatte".
void tst_Looks::framesBordersPassAboveTheirText()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    drill::DrillWindow *window = run.pressRange<drill::DrillWindow>(1);
    QVERIFY(window);
    const QImage image = grab(window);
    for (const char *name : {"frmValutazione", "frmElaborazione"}) {
        auto *frame = child<QGroupBox>(window, QString::fromUtf8(name));
        const QRect r = deviceRect(window, frame);
        // The frame's face is its commonest colour, which avoids a fixed table value here.
        const QColor face = commonColour(image, r);
        // The border's top: where its right side begins, down the frame's last columns, which
        // the caption never reaches.
        int border = -1;
        // Goes down row by row, looking just at the last few columns, and stops at the first pixel
        // off the face. The limit of 10 is far below the 60 used for ink, because a frame's line
        // may differ little from its face. The upper half is enough to find the top.
        for (int y = r.top(); y < r.center().y() && border < 0; ++y)
            for (int x = r.right() - int(std::ceil(3 * scale())); x <= r.right() && border < 0; ++x)
                if (distance(image.pixel(x, y), face.rgb()) > 10)
                    border = y;
        QVERIFY2(border >= 0, qPrintable(QString::fromUtf8(name) + " shows no border"));
        for (QLabel *label : frame->findChildren<QLabel *>()) {
            // A label without text, or one whose pixels do not stand out from the face, has no row
            // to compare and is left out.
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            const auto rows = inkRows(image, deviceRect(window, label), face);
            if (rows.empty())
                continue;
            // At least one clear row must lie between them: with the border found at row 100, text
            // may start at 102 but not at 101.
            QVERIFY2(rows.front().first > border + 1,
                     qPrintable(QStringLiteral("%1's border at row %2, %3's text from row %4")
                                    .arg(QString::fromUtf8(name)).arg(border).arg(label->objectName())
                                    .arg(rows.front().first)));
        }
    }
}

// Five right and five wrong: each star of both rows whole inside its row's box, over its number
// of the counter, and the right answers' stars as tall as the wrong answers'.
void tst_Looks::starsAreWholeOverTheirNumbers()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    drill::DrillWindow *window = run.pressRange<drill::DrillWindow>(1);
    QVERIFY(window);
    for (int n = 1; n <= 10; ++n) {
        // The first five operations are answered right and the last five wrong, so both rows end
        // with five stars.
        answer(window, drill::drillVariant(run.variant().program).answerBoxName, n <= 5);
        nextOperation(window);
    }
    const QImage image = grab(window);
    keep(image, run.variant().name + QStringLiteral("-stars"));
    const QColor back = themePanel[0];
    const QRect counter = deviceRect(window, child(window, QStringLiteral("LblContatore")));
    // The gap is wide enough to hold the two digits of "10" together and narrow enough to part the
    // numbers, which gives ten runs. Their index is used below to place the stars.
    const auto numbers = inkColumns(image, counter, back, int(std::ceil(4 * scale())));
    QCOMPARE(int(numbers.size()), 10);
    int heights[2] = {0, 0};
    int row = 0;
    for (const char *name : {"LblSi", "LblNo"}) {
        const QRect box = deviceRect(window, child(window, QString::fromUtf8(name)));
        const auto stars = inkColumns(image, box, back, 2);
        QCOMPARE(int(stars.size()), 5);
        int widest = 0;
        // The widest star is the measure for the others: one cut at a side would be narrower. If
        // the widest has 15 columns, 14 pass and 13 fail.
        for (const auto &[from, to] : stars)
            widest = std::max(widest, to - from + 1);
        for (std::size_t n = 0; n < stars.size(); ++n) {
            QVERIFY2(stars[n].first > box.left() && stars[n].second < box.right() &&
                         stars[n].second - stars[n].first + 1 >= widest - 1,
                     qPrintable(QStringLiteral("%1 star %2 spans %3..%4, cut at a side of %5..%6")
                                    .arg(QString::fromUtf8(name)).arg(n + 1).arg(stars[n].first).arg(stars[n].second)
                                    .arg(box.left()).arg(box.right())));
            const QRect one(QPoint(stars[n].first, box.top()), QPoint(stars[n].second, box.bottom()));
            const auto rows = inkRows(image, one, back);
            // A whole star is one unbroken band of rows; the strict comparison below also wants a
            // free row above and below it.
            QCOMPARE(int(rows.size()), 1);
            QVERIFY2(rows.front().first > box.top() && rows.front().second < box.bottom(),
                     qPrintable(QStringLiteral("%1 star %2 reaches rows %3..%4 of a box %5..%6")
                                    .arg(QString::fromUtf8(name)).arg(n + 1).arg(rows.front().first)
                                    .arg(rows.front().second).arg(box.top()).arg(box.bottom())));
            const int height = rows.front().second - rows.front().first + 1;
            // Guards against marks that are whole but tiny: in a box 25 pixels high a star needs
            // at least 10.
            QVERIFY2(height >= 0.4 * box.height(), qPrintable(QStringLiteral("a star %1 pixels high").arg(height)));
            heights[row] = std::max(heights[row], height);
            // Both rows fill from the left by count, not by operation: the wrong answers to
            // operations 6 to 10 stand over the numbers 1 to 5, so numbers[n] serves both rows.
            const int middle = (stars[n].first + stars[n].second) / 2;
            QVERIFY2(middle >= numbers[n].first - 1 && middle <= numbers[n].second + 1,
                     qPrintable(QStringLiteral("%1 star %2 at %3, its number at %4..%5").arg(QString::fromUtf8(name))
                                    .arg(n + 1).arg(middle).arg(numbers[n].first).arg(numbers[n].second)));
        }
        ++row;
    }
    QVERIFY2(std::abs(heights[0] - heights[1]) <= 1,
             qPrintable(QStringLiteral("right stars %1 high, wrong %2").arg(heights[0]).arg(heights[1])));
}

// The number boxes keep all four sides of their border at every scale.
void tst_Looks::numberBoxesAreWhole()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    drill::DrillWindow *window = run.pressRange<drill::DrillWindow>(1);
    QVERIFY(window);
    const QImage image = grab(window);
    keep(image, run.variant().name + QStringLiteral("-boxes"));
    const QColor back = themeBack[0];
    int boxes = 0;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // Compared without regard to case, because the programs do not need to agree on the
        // capitals in these names.
        if (!label->objectName().startsWith(QLatin1String("lblnumero"), Qt::CaseInsensitive) || !label->isVisible())
            continue;
        ++boxes;
        const QString missing = missingSides(window, image, label, back);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 has no %2 side").arg(label->objectName(), missing)));
    }
    // Counting the boxes keeps the test from passing when the name matches nothing.
    QCOMPARE(boxes, 2);
}

// Answers of 101 s and more and exercise totals up to 999 and past it, on the fake clock, read
// back by OCR: every time whole in its cell, as the program caps it or not. Three digits of
// the times' type are wider than the cells were laid out, and " 104" read "10".
void tst_Looks::timesShowWhole()
{
    // Without the OCR program the row is skipped, not failed, and the reason appears in the test's
    // output.
    QFETCH(Program, program);
    const QString missing = support::missingOcr();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    ProgramRun run(program);
    drill::DrillWindow *window = run.pressRange<drill::DrillWindow>(1);
    QVERIFY(window);
    const bool caps = drill::drillVariant(program).capsTimeLabels;
    auto *frame = child<QGroupBox>(window, QStringLiteral("frmElaborazione"));
    const QRect lastRule = deviceRect(window, child(frame, QStringLiteral("Line3")));
    const QColor back = themePanel[0];
    const struct
    {
        double seconds; // the answer takes
        // The total adds the whole seconds of each answer, not the fractions: 101 + 898 + 1 =
        // 1000, though the clock moved 1001.25. The last row brings it to 2234.
        int partial, total;
    } answers[] = {{101.5, 101, 101}, {898.25, 898, 999}, {1.5, 1, 1000}, {1234.5, 1234, 2234}};
    int n = 0;
    for (const auto &a : answers) {
        ++n;
        // Moves the fake clock, so an answer that "takes" 1234.5 seconds costs no waiting. It has
        // to come before the answer is given.
        run.fakes.clock.advance(a.seconds);
        answer(window, drill::drillVariant(run.variant().program).answerBoxName, true);
        const QImage image = grab(window);
        keep(image, run.variant().name + QStringLiteral("-times-%1").arg(n));
        const struct
        {
            const char *name;
            QString shown;
            // A capping program stops at 99 for one answer and 999 for the total, so the third
            // answer shows 1 and 999; the others show 1 and 1000. The answer's time must also stay
            // left of the third rule, the total clear of the frame's right edge.
            int rightLimit; // the last device column the time may reach
        } cells[] = {{"LblTempoParziale", QString::number(caps && a.partial > 99 ? 99 : a.partial), lastRule.left() - 1},
                     {"LblTempoTotale", QString::number(caps && a.total > 999 ? 999 : a.total),
                      deviceRect(window, frame).right() - int(std::ceil(2 * scale()))}};
        for (const auto &cell : cells) {
            const QRect r = deviceRect(window, child(window, QString::fromUtf8(cell.name)));
            const QString where = QStringLiteral("%1 after answer %2").arg(QString::fromUtf8(cell.name)).arg(n);
            // Reading the pixels back shows what the label's text could not: a digit lost at the
            // edge leaves a number that still looks complete.
            const QString read = support::withoutBlanks(support::readLine(image.copy(r), support::Reading::Digits));
            QVERIFY2(read == cell.shown, qPrintable(QStringLiteral("%1 reads \"%2\", shows %3").arg(where, read, cell.shown)));
            const auto ink = inkColumns(image, r, back, 1);
            QVERIFY(!ink.empty());
            // The stricter of two limits holds, the cell's own last column or the neighbouring
            // line, and the ink must end before it.
            QVERIFY2(ink.back().second < std::min(r.right(), cell.rightLimit),
                     qPrintable(QStringLiteral("%1 reaches column %2 of a cell ending at %3, room to %4")
                                    .arg(where).arg(ink.back().second).arg(r.right()).arg(cell.rightLimit)));
            const auto rows = inkRows(image, r, back);
            QVERIFY2(rows.front().first > r.top() && rows.back().second < r.bottom(),
                     qPrintable(where + QStringLiteral(" cut at its top or foot")));
        }
        nextOperation(window);
    }
}

// The exercise and operation numbers and the two times are laid out with one top and one type:
// their digits stand on one line (the numbers once sat 6 pixels lower).
void tst_Looks::timesTableNumbersShareTheirTop()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    drill::DrillWindow *window = run.pressRange<drill::DrillWindow>(1);
    QVERIFY(window);
    // Seven and a half seconds show as a single digit in both times, so all four labels hold short
    // numbers whose heights can be compared.
    run.fakes.clock.advance(7.5);
    answer(window, drill::drillVariant(run.variant().program).answerBoxName, true);
    const QImage image = grab(window);
    const QColor back = themePanel[0];
    std::vector<std::pair<QString, std::pair<int, int>>> bands;
    for (const char *name : {"LblEsercizio", "LblOperazione", "LblTempoParziale", "LblTempoTotale"}) {
        const auto rows = inkRows(image, deviceRect(window, child(window, QString::fromUtf8(name))), back);
        // Exactly one band of ink in each label; an empty label or a broken digit stops the test
        // before the comparison.
        QVERIFY2(rows.size() == 1, name);
        bands.push_back({QString::fromUtf8(name), rows.front()});
    }
    // Both ends are held against LblEsercizio within one pixel: equal tops show the same line,
    // equal feet the same size of type as well.
    for (const auto &[name, band] : bands)
        QVERIFY2(std::abs(band.first - bands.front().second.first) <= 1 &&
                     std::abs(band.second - bands.front().second.second) <= 1,
                 qPrintable(QStringLiteral("%1 at rows %2..%3, LblEsercizio at %4..%5")
                                .arg(name).arg(band.first).arg(band.second)
                                .arg(bands.front().second.first).arg(bands.front().second.second)));
}

// CmdFine and the view button show their captions in the type of "Nuovo esercizio" beside them
// (their first capitals as tall as its "N"), whole on their faces: they were drawn at 8 points.
void tst_Looks::sideButtonsShowTheirCaptionsWholeAtTheButtonsType()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    drill::DrillWindow *window = run.pressRange<drill::DrillWindow>(1);
    QVERIFY(window);
    // A whole exercise is answered first, because the buttons compared here have to be visible
    // together and the reference, CmdEsercizio, is out once the exercise is done.
    for (int n = 1; n <= 10; ++n) {
        answer(window, drill::drillVariant(run.variant().program).answerBoxName, true);
        nextOperation(window);
    }
    const QImage image = grab(window);
    keep(image, run.variant().name + QStringLiteral("-buttons"));
    // The caption's ink, clear of the outline and of the focus ring inside it.
    auto caption = [&](const QString &name, int &capital, int &lines, QString &fault) {
        auto *button = child<QPushButton>(window, name);
        if (!button || !button->isVisible()) {
            fault = name + QStringLiteral(" not shown");
            return;
        }
        const QRect face = deviceRect(window, button);
        // Five logical pixels, 7 device pixels at 1.25, taken off on all four sides. The colour
        // met most in what remains is the face that the caption is told apart from.
        const int inset = int(std::ceil(5 * scale()));
        const QRect inside = face.adjusted(inset, inset, -inset, -inset);
        const QColor back = commonColour(image, inside);
        // A gap of 1 splits the caption at each empty column, so the first run holds the first
        // letter, which is needed below.
        const auto columns = inkColumns(image, inside, back, 1);
        const auto rows = textLines(image, inside, back);
        if (columns.empty() || rows.empty()) {
            fault = name + QStringLiteral(" shows no caption");
            return;
        }
        // Ink on the border of the inset area means that the caption runs on into the outline's
        // zone, and it is treated as cut.
        if (columns.front().first <= inside.left() || columns.back().second >= inside.right() ||
            rows.front().first <= inside.top() || rows.back().second >= inside.bottom()) {
            fault = QStringLiteral("%1's caption cut: ink %2..%3 x %4..%5 on a face %6..%7 x %8..%9")
                        .arg(name).arg(columns.front().first).arg(columns.back().second).arg(rows.front().first)
                        .arg(rows.back().second).arg(inside.left()).arg(inside.right()).arg(inside.top())
                        .arg(inside.bottom());
            return;
        }
        const QRect first(QPoint(columns.front().first, inside.top()), QPoint(columns.front().second, inside.bottom()));
        // The strip under the first letter goes down the whole face and may also meet the second
        // line of a caption. The first band is the capital of the upper line, and its height
        // stands for the size of the type.
        const auto glyph = inkRows(image, first, back);
        capital = glyph.front().second - glyph.front().first + 1;
        lines = int(rows.size());
    };
    int designed = 0, lines = 0;
    QString fault;
    // Measured first, as the reference for the other two. The lambda writes to its arguments just
    // when the caption is whole, so the fault is checked before the height is used.
    caption(QStringLiteral("CmdEsercizio"), designed, lines, fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (const QString &name : {QStringLiteral("CmdFine"), drill::drillVariant(run.variant().program).viewButtonName}) {
        int capital = 0;
        caption(name, capital, lines, fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // An "S" overshoots the line a flat "N" stands on, by a device pixel at scale 2.
        QVERIFY2(std::abs(capital - designed) <= int(std::ceil(scale())),
                 qPrintable(QStringLiteral("%1's first capital %2 pixels high, \"Nuovo esercizio\"'s %3")
                                .arg(name).arg(capital).arg(designed)));
        // One line or two are accepted, since the faces may wrap their captions differently.
        QVERIFY2(lines <= 2, qPrintable(QStringLiteral("%1 on %2 lines").arg(name).arg(lines)));
    }
}

void tst_Looks::resultsWindowColours()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QVERIFY(run.openAll());
    QWidget *results = run.resultsWindow();
    QVERIFY(results);
    const QImage image = grab(results);
    keep(image, run.variant().name + QStringLiteral("-results"));
    const QColor back(128, 255, 255), line(192, 255, 255);
    QStringList faults;
    // The window, its buttons and its lines are checked in turn and their faults gathered, so one
    // failure lists everything that is off.
    const QColor seen = ownColour(results, image, static_cast<platform::Form *>(results)->client());
    if (!near(seen, back))
        faults << QStringLiteral("window %1").arg(describe(seen));
    for (QPushButton *b : results->findChildren<QPushButton *>())
        if (b->isVisible() && !covered(results, b)) {
            const QString f = faceFault(image, deviceRect(results, b), back);
            if (!f.isEmpty())
                faults << b->objectName() + QStringLiteral(": ") + f;
        }
    for (QLabel *l : results->findChildren<QLabel *>())
        if (l->isVisible() && (l->objectName().startsWith(QLatin1String("LblOp(")) ||
                               QStringList{"Label1", "Label2", "Label3", "Label4"}.contains(l->objectName()))) {
            const QColor c = commonColour(image, deviceRect(results, l));
            if (!near(c, line))
                faults << QStringLiteral("%1: %2").arg(l->objectName(), describe(c));
        }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// The four time boxes keep all four sides of their border: at 1.25 the second lost its right
// side, which fell between device pixels.
void tst_Looks::resultsTimeBoxesAreWhole()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QVERIFY(run.openAll());
    QWidget *results = run.resultsWindow();
    QVERIFY(results);
    const QImage image = grab(results);
    // The border is dark on light: told apart from the window's colour and the boxes' alike.
    const QColor back(128, 255, 255);
    for (int k = 1; k <= 4; ++k) {
        QWidget *box = child(results, QStringLiteral("Label%1").arg(k));
        QVERIFY(box);
        // The contrast is raised from 60 to 100 because the boxes' own colour, (192, 255, 255), is
        // 64 away from the window's (128, 255, 255) and would pass for a border. A black border is
        // 255 away.
        const QString missing = missingSides(results, image, box, back, 100);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Label%1 has no %2 side").arg(k).arg(missing)));
    }
}

// The range line ("Numeri da 1 a 30") whole under the menu bar, a row of the window's colour
// above its letters: laid out above the client area's top, it lost its top row of pixels.
void tst_Looks::rangeLineStandsBelowTheMenuBar()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QVERIFY(run.openAll());
    QWidget *window = run.session.working().window();
    const QImage image = grab(window);
    const QRect client = deviceRect(window, static_cast<platform::Form *>(window)->client());
    auto *range = child<QLabel>(window, QStringLiteral("Label2"));
    QVERIFY(range && !range->text().isEmpty());
    // Cut to the client area, since a label laid out higher than that area has its upper part
    // hidden and must be judged by what shows.
    const QRect shown = deviceRect(window, range) & client;
    // textLines ignores bands too thin for letters, so a stray row of pixels is not taken for the
    // start of the text.
    const auto lines = textLines(image, shown, bgr(0x00FFC0C0));
    QVERIFY(!lines.empty());
    // Strictly below the client area's first row: letters starting right on it would mean that
    // their top may have been cut away.
    QVERIFY2(lines.front().first > client.top(),
             qPrintable(QStringLiteral("\"%1\" begins at row %2, the client area at %3")
                            .arg(range->text()).arg(lines.front().first).arg(client.top())));
}

void tst_Looks::worksheetWindowColours()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QVERIFY(run.openAll());
    QWidget *window = run.session.working().window();
    // A click on a view button brings its print button out.
    for (const char *view : {"CmdSchedaAlunni", "CmdSchedaDocenti"})
        QTest::mouseClick(child<QPushButton>(window, QString::fromUtf8(view)), Qt::LeftButton);
    const QImage image = grab(window);
    keep(image, run.variant().name + QStringLiteral("-sheet"));
    const QColor back = bgr(0x00FFC0C0), frames = bgr(0x00FF8080);
    // Frames, options and the range label are sampled as areas, the buttons by their faces.
    // Command1 is expected in the palette's button colour, as it has none of its own.
    std::vector<Expected> expected = {
        {"Frame2", frames, false},           {"Frame3", frames, false},          {"Frame4", frames, false},
        {"Frame5", frames, false},           {"CmdSchedaAlunni", back, true},    {"CmdStampaAlunni", back, true},
        {"CmdSchedaDocenti", back, true},    {"CmdStampaDocenti", back, true},   {"CmdRicomincia", bgr(0x008080FF), true},
        {"Command1", QApplication::palette().color(QPalette::Button), true},
        {"Opt1", back, false},               {"Opt2", back, false},              {"Opt3", back, false},
        {"Opt5", back, false},               {"Opt10", back, false},             {"Label2", back, false},
    };
    // Keeps the 120 names alive while the list points into them, and is complete before the first
    // pointer is taken. All 120 labels must exist, as a missing one is a fault; hidden ones are
    // passed over.
    std::vector<QByteArray> lines;
    for (int n = 1; n <= 120; ++n)
        lines.push_back(QStringLiteral("LblOp(%1)").arg(n).toUtf8());
    for (const QByteArray &name : lines)
        expected.push_back({name.constData(), bgr(0x00FFFFC0), false});
    // checkColours would pass over a print button that had not come out, so its visibility is
    // asserted here.
    QVERIFY(child(window, QStringLiteral("CmdStampaAlunni"))->isVisible());
    QStringList faults;
    const QColor seen = ownColour(window, image, static_cast<platform::Form *>(window)->client());
    if (!near(seen, back))
        faults << QStringLiteral("window %1").arg(describe(seen));
    const QString f = checkColours(window, image, expected);
    if (!f.isEmpty())
        faults << f;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Around the indicator and the caption the option's face is the colour laid out for it: its
// edges all round, and no pixel of the grey that a button's own background would be.
void tst_Looks::optionsShowTheirFramesColourWhole()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QVERIFY(run.openAll());
    QWidget *window = run.session.working().window();
    // The focus ring, drawn in a colour that stands out, is no part of the face.
    child(window, QStringLiteral("Command1"))->setFocus();
    const QImage image = grab(window);
    const QColor back = bgr(0x00FFC0C0);
    const QColor grey = QApplication::palette().color(QPalette::Button);
    for (const char *name : {"Opt1", "Opt2", "Opt3", "Opt5", "Opt10"}) {
        auto *option = child<QRadioButton>(window, QString::fromUtf8(name));
        QVERIFY(option);
        const QRect r = deviceRect(window, option);
        // Three strips, one device pixel thick: top, bottom and right. deviceRect leaves out
        // shared pixels, so at a fractional scale they hold no blend with the frame around the
        // option.
        const QRect edges[] = {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                               QRect(r.right(), r.top(), 1, r.height())};
        for (const QRect &edge : edges) {
            for (int y = edge.top(); y <= edge.bottom(); ++y)
                for (int x = edge.left(); x <= edge.right(); ++x)
                    QVERIFY2(near(QColor::fromRgb(image.pixel(x, y)), back),
                             qPrintable(QStringLiteral("%1 at %2,%3: %4").arg(QString::fromUtf8(name)).arg(x).arg(y)
                                            .arg(describe(QColor::fromRgb(image.pixel(x, y))))));
        }
        // Goes over the whole option, indicator and caption included, and wants no pixel within
        // three steps of the palette's button colour.
        int greyPixels = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                greyPixels += near(QColor::fromRgb(image.pixel(x, y)), grey) ? 1 : 0;
        QVERIFY2(greyPixels == 0, qPrintable(QStringLiteral("%1: %2 grey pixels").arg(QString::fromUtf8(name)).arg(greyPixels)));
    }
}

// "5 operazioni per esercizio" and "10 operazioni per esercizio" each on the two lines laid out
// for them, no word cut at the option's right end.
void tst_Looks::operationsCaptionsTakeTwoLines()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QVERIFY(run.openAll());
    QWidget *window = run.session.working().window();
    const QImage image = grab(window);
    keep(image, run.variant().name + QStringLiteral("-options"));
    const QColor back = bgr(0x00FFC0C0);
    for (const char *name : {"Opt5", "Opt10"}) {
        auto *option = child<QRadioButton>(window, QString::fromUtf8(name));
        const QRect r = deviceRect(window, option);
        // The caption lies right of the indicator.
        QStyleOptionButton style;
        style.initFrom(option);
        // The style itself is asked where the indicator lies, so the test follows it if the style
        // moves it. The rectangle is in the option's own logical pixels.
        const QRect indicator = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        // Two logical pixels past the indicator, scaled and then added to the option's left edge,
        // so the circle's ink is not read as part of the caption.
        const int captionLeft = r.left() + int(std::ceil((indicator.right() + 2) * scale()));
        const QRect caption(QPoint(captionLeft, r.top()), r.bottomRight());
        const auto pieces = inkColumns(image, caption, back, int(std::ceil(2 * scale())));
        QVERIFY(!pieces.empty());
        // Bands thinner than a line of text are dropped; otherwise a descender standing apart from
        // its line would be counted as a third line.
        const auto lines = textLines(image, caption, back);
        QString bands;
        // Collects the bands' rows for the failure message, which then shows where the lines were
        // found.
        for (const auto &[from, to] : lines)
            bands += QStringLiteral(" %1..%2").arg(from).arg(to);
        QVERIFY2(lines.size() == 2, qPrintable(QStringLiteral("%1 takes %2 lines:%3 in %4..%5")
                                                    .arg(QString::fromUtf8(name)).arg(lines.size()).arg(bands)
                                                    .arg(r.top()).arg(r.bottom())));
        // The last piece must end before the option's last column; a word running into it is taken
        // as cut.
        QVERIFY2(pieces.back().second < r.right(), qPrintable(QString::fromUtf8(name) + " cut at its right end"));
        QVERIFY2(lines.front().first > r.top() && lines.back().second < r.bottom(),
                 qPrintable(QString::fromUtf8(name) + " cut at its top or foot"));
    }
}

// Makes a QApplication and runs the slots of the class inside it, so the application already
// exists when initTestCase sets the fonts and the style.
QTEST_MAIN(tst_Looks)

#include "tst_looks.moc"
