// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen start windows' rows: everything that makes one program's start window, and what it
// hands to the working window, differ from another's. The working windows' own rows are beside
// them (drill/DrillVariant.cpp, worksheet/SheetVariant.cpp).

#include "ProgramVariant.h"
#include "PracticeSettings.h"
#include "ProgramTable.h"

#include <stdexcept>

namespace shell {

using platform::Border;
using platform::Place;
using platform::TextStyle;

namespace {

// These strings and mixedModes below are set up when the program starts, while the rows that use
// them are built on the first call of variant(). That call must therefore come after this file's
// own start-up: a global object elsewhere that called variant() from its constructor could find
// the font names and mode texts still empty.
const QString arial = QStringLiteral("Arial");
const QString times = QStringLiteral("Times New Roman");
const QString sansSerif = QStringLiteral("MS Sans Serif");

// The texts are decoded as UTF-8 because some hold accented letters, such as the last one of
// "casualità"; read as Latin-1, each would turn into two characters. Leading blanks in an
// instruction survive, as nothing here trims them. The type range is half open, so 1 and 5 cover
// types 1 to 4.
ModeRow mode(const char *listText, const char *instruction, int typeFirst, int typeEnd)
{
    return {QString::fromUtf8(listText), QString::fromUtf8(instruction), typeFirst, typeEnd};
}

// Builds a button without its place, which stays at its default until a layout function or the
// program's own builder sets it. The caption and the bounds are separate data and neither is
// derived from the other, so changing a range means editing both, and the range caption too where
// there is one.
RangeButtonRow button(int k, const char *caption, int rangeMin, int rangeMax, int level,
                      const char *rangeCaption = "")
{
    RangeButtonRow row;
    // The name comes from the number alone, so k = 3 gives "Command3"; numbers must not repeat
    // within one program if the names are to stay distinct.
    row.name = QStringLiteral("Command%1").arg(k);
    row.caption = QString::fromUtf8(caption);
    row.rangeMin = rangeMin;
    row.rangeMax = rangeMax;
    row.level = level;
    row.rangeCaption = QString::fromUtf8(rangeCaption);
    return row;
}

} // namespace

// Stands outside the unnamed namespaces around it because the header declares it for other files.
// One pass keeps the position of the best blank so far: "Alpha Beta Gamma" has 16 characters and
// middle 8, its blanks at 5 and 10 lie 3 and 2 away, so it splits into "Alpha Beta" and "Gamma".
std::pair<QString, QString> splitTitle(const QString &product)
{
    // The blank nearest the middle, so that neither line is much the longer; a word is never cut.
    const qsizetype middle = product.size() / 2;
    qsizetype best = -1;
    // The comparison is strict, so of two blanks equally far from the middle the earlier one wins.
    // The test for best < 0 accepts the first blank found, whatever its distance.
    for (qsizetype i = 0; i < product.size(); ++i)
        if (product.at(i) == QLatin1Char(' ') && (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    // Reached with no blank for a one-word title and also for an empty one, where the loop never
    // runs. The empty second part is what titles() tests for.
    if (best < 0)
        return {product, QString()};
    // The blank at the cut is left out of both parts, and trimming removes further blanks beside
    // it. A title whose only blank is its last character thus also yields an empty second part.
    return {product.left(best).trimmed(), product.mid(best + 1).trimmed()};
}

namespace {

// One title label, or the product name over Label2 and Label4; a name of one word fills both
// lines' room in Label2.
void titles(StartWindowRow &s, const QString &product, const char *single, int top, int height)
{
    const int left = 1320, width = 9240;
    // A label name means one label holding the whole product name, with no split even if it has
    // blanks. Passing nullptr asks for the pair Label2 and Label4, and height is then the height
    // of one line, not of the whole title.
    if (single) {
        s.titles = {{QString::fromUtf8(single), product, {left, top, width, height}}};
        return;
    }
    const auto [first, second] = splitTitle(product);
    if (second.isEmpty()) {
        // Label4 is still listed, empty and with no height, so the two-label form has two rows
        // whatever the name. For "Zentora" with top 210 and height 780, Label2 runs from 210 to
        // 1770 and Label4 sits at 1770.
        s.titles = {{QStringLiteral("Label2"), first, {left, top, width, 2 * height}},
                    {QStringLiteral("Label4"), QString(), {left, top + 2 * height, width, 0}}};
        return;
    }
    s.titles = {{QStringLiteral("Label2"), first, {left, top, width, height}},
                {QStringLiteral("Label4"), second, {left, top + height, width, height}}};
}

// Sets the label and its style together, so the size passed here replaces any familyStyle set
// earlier. A program that never calls this keeps the empty label name, which marks it as having no
// family label.
void family(StartWindowRow &s, const char *name, const char *text, int top, double points)
{
    s.family = {QString::fromUtf8(name), QString::fromUtf8(text), {6840, top, 4800, 360}};
    s.familyStyle = {arial, points, QFont::Bold};
}

// Places the image and nothing else, despite the name: a square of 4500 at a fixed left edge,
// where only the top varies by layout.
void bottomLabels(StartWindowRow &s, int imageTop)
{
    s.imagePlace = {240, imageTop, 4500, 4500};
}

// Drill programs, one column of four buttons in Frame1.
void drillOneColumn(StartWindowRow &s)
{
    s.bannerPlace = {1080, 60, 9720, 1800};
    s.comboPlace = {360, 2220, 11175, 600};
    s.framePlace = {5070, 2910, 4185, 4455};
    const int tops[] = {480, 1200, 1920, 2640};
    // Writes into the first four buttons without checking the count, so s.buttons must be filled
    // before this layout is applied. The tops are 720 apart and each button is 675 high, which
    // leaves 45 between neighbours.
    for (int i = 0; i < 4; ++i)
        s.buttons[i].place = {180, tops[i], 3795, 675};
    s.buttonStyle = {arial, 12, QFont::Bold};
    s.buttonFace = 0x0000FFFF;
    s.exitName = QStringLiteral("Command7");
    s.exitCaption = QStringLiteral("ESCI");
    s.exitPlace = {180, 3600, 3795, 675};
    // Makes exitPlace relative to the frame. Its bottom edge, 3600 + 675 = 4275, has to stay
    // within the frame's height of 4455.
    s.exitInFrame = true;
    s.exitStyle = {arial, 12, QFont::Bold};
    bottomLabels(s, 2910);
}

// Drill programs, two columns of three buttons in Frame1, the exit button under it.
void drillTwoColumns(StartWindowRow &s)
{
    s.bannerPlace = {1080, 120, 9720, 1560};
    s.comboPlace = {200, 2070, 11460, 600};
    s.framePlace = {4960, 2900, 6735, 3585};
    const int tops[] = {270, 1500, 2650};
    // Fills column by column and needs six buttons already in the list: 0 to 2 go down the left
    // column, 3 to 5 down the right. Button index 4 gets left 3495 and, as 4 % 3 is 1, top 1500.
    for (int i = 0; i < 6; ++i)
        s.buttons[i].place = {i < 3 ? 150 : 3495, tops[i % 3], 3090, 705};
    s.buttonStyle = {arial, 9.75, QFont::Bold};
    s.buttonFace = 0x0080FFFF;
    s.exitName = QStringLiteral("Command9");
    s.exitCaption = QStringLiteral("E S C I");
    // Measured in the window, since exitInFrame keeps its default of false here. The frame ends at
    // 2900 + 3585 = 6485, so moving or growing it by more than 115 would make it reach the exit
    // button at 6600.
    s.exitPlace = {4920, 6600, 6720, 495};
    s.exitStyle = {arial, 9.75, QFont::Bold};
    bottomLabels(s, 2790);
}

// Drill programs, two by two in a borderless Frame1 with the exit button at its foot.
void drillTwoByTwo(StartWindowRow &s)
{
    s.bannerPlace = {1080, 30, 9720, 1260};
    s.comboPlace = {240, 1650, 11550, 600};
    s.framePlace = {4860, 2500, 6870, 3900};
    s.frameBorder = false;
    // The order is by column: buttons 0 and 1 form the left one, 2 and 3 the right one. All four
    // must exist before this runs, as the indexes are not checked.
    s.buttons[0].place = {150, 240, 3150, 705};
    s.buttons[1].place = {150, 1380, 3150, 705};
    s.buttons[2].place = {3570, 240, 3150, 705};
    s.buttons[3].place = {3570, 1380, 3150, 705};
    s.buttonStyle = {arial, 9.75, QFont::Bold};
    s.buttonFace = 0x0080FFFF;
    s.exitName = QStringLiteral("Command9");
    s.exitCaption = QStringLiteral("E S C I");
    // Spans both columns: from the left edge at 150 to 150 + 6570 = 6720, which is also where the
    // right column ends, 3570 + 3150.
    s.exitPlace = {150, 2880, 6570, 705};
    s.exitInFrame = true;
    s.exitStyle = {arial, 9.75, QFont::Bold};
    bottomLabels(s, 2500);
}

// Returns a fresh row holding what the drill windows have in common, so a builder must assign it
// before anything else in v.start; assigning it later would wipe the titles, buttons and places.
// Titles, buttons, layout and modes are left to the builder.
StartWindowRow drillStart(const QString &product, double titlePoints, std::uint32_t titleText,
                          const char *familyText, Border border, const char *fileMenu)
{
    StartWindowRow s;
    s.caption = product;
    s.border = border;
    s.fileMenu = QString::fromUtf8(fileMenu);
    s.titleStyle = {arial, titlePoints, QFont::Bold};
    s.titleText = titleText;
    s.titleBack = 0x00FFFF00;
    // The top of 0 is only a filler. Each drill builder sets family.place.top itself afterwards,
    // because the right height depends on the size of its titles.
    family(s, "Label7", familyText, 0, 12);
    s.comboStyle = {arial, 20.25, QFont::Normal};
    return s;
}

// The builders can share their names with the enumerators because Program is a scoped enum. Each
// follows the same order: the common start row, the titles, the buttons, then the layout that
// gives those buttons their places. The modes do not depend on the rest.
ProgramVariant tallyquad()
{
    ProgramVariant v;
    v.program = Program::tallyquad;
    v.name = QStringLiteral("tallyquad");
    v.productName = QStringLiteral("Zentora");
    v.family = Family::Drill;
    v.start = drillStart(v.productName, 36, 0x000000C0, "Controllo e Stampa", Border::Sizeable, "FILE");
    titles(v.start, v.productName, nullptr, 210, 780);
    v.start.family.place.top = 1860;
    // The stored bounds are what the program works with, not the caption: the third and fourth
    // buttons read "a 99" but store 98 as their maximum.
    v.start.buttons = {button(1, "Numero max da 1 a 30", 1, 30, 1), button(2, "Numero max da 30 a 60", 30, 60, 2),
                       button(3, "Numero max da 60 a 99", 60, 98, 3), button(4, "Numero max da 1 a 99", 1, 98, 4)};
    drillOneColumn(v.start);
    // The ranges are half open and fit together: types 1 to 4, then 5 to 12, and the third mode
    // covers both, 1 to 12. A new type in one of the first two must also widen the third.
    v.modes = {mode("Calcolo del risultato", "  Calcola il risultato", 1, 5),
               mode("Calcolo del termine", "  Calcola il termine ", 5, 13),
               mode("Calcolo del risultato o del secondo casualità",
                    "  Calcola il risultato o il termine secondo richiesta", 1, 13)};
    return v;
}

// The range buttons shared by tallyupdown and tallyup; tallydown stores other bounds.
std::vector<RangeButtonRow> tenToNinetyNine(const int (&mins)[6], const int (&maxs)[6])
{
    const char *captions[] = {"NUMERO MAX DA 1 A 10",  "NUMERO MAX DA 1 A  20", "NUMERO MAX DA 10 A 30",
                              "NUMERO MAX DA 10 A 40", "NUMERO MAX DA 40 A  99", "NUMERO MAX DA 10 A 99"};
    std::vector<RangeButtonRow> rows;
    for (int i = 0; i < 6; ++i)
        rows.push_back(button(i + 1, captions[i], mins[i], maxs[i], i + 1));
    return rows;
}

// Leaves v.family alone, as do the drill builders after it: the default in ProgramVariant is
// already Drill. Worksheet builders have to set theirs.
ProgramVariant tallyupdown()
{
    ProgramVariant v;
    v.program = Program::tallyupdown;
    v.name = QStringLiteral("tallyupdown");
    v.productName = QStringLiteral("Pellumo");
    v.start = drillStart(v.productName, 36, 0x000000C0, "Controllo e stampa", Border::None, "File");
    titles(v.start, v.productName, "Label2", 420, 1020);
    v.start.family.place.top = 1710;
    v.start.buttons = tenToNinetyNine({1, 1, 10, 10, 40, 10}, {10, 20, 30, 40, 99, 99});
    drillTwoColumns(v.start);
    // Types 1 and 2, then 3 to 6, then all six together.
    v.modes = {mode("Calcolo del risultato", " Calcolo del risultato", 1, 3),
               mode("Calcolo di un termine", " Calcolo dei termini", 3, 7),
               mode("Calcolo risultato o termine secondo causalità",
                    " Calcolo di uno dei tre termini secondo casualità", 1, 7)};
    return v;
}

ProgramVariant tallyup()
{
    ProgramVariant v;
    v.program = Program::tallyup;
    v.name = QStringLiteral("tallyup");
    v.productName = QStringLiteral("Varido");
    v.start = drillStart(v.productName, 48, 0x000000C0, "Controllo e Stampa", Border::FixedSingleUnmovable, "File");
    titles(v.start, v.productName, "Label2", 300, 1200);
    v.start.family.place.top = 1710;
    v.start.buttons = tenToNinetyNine({1, 1, 10, 10, 40, 10}, {10, 20, 30, 40, 99, 99});
    drillTwoColumns(v.start);
    v.modes = {mode("Calcolo della somma", " Calcola la somma", 1, 2),
               mode("Calcolo dell' addendo", " Calcolo dell'addendo", 2, 4),
               mode("Calcolo della somma o dell'addendo secondo causalità",
                    " Calcolo della somma o dell'addendo secondo richiesta", 1, 4)};
    return v;
}

// Mind the argument order: the fourth caption comes before the third, while the third maximum
// comes before the fourth. Both pairs have matching types, so the compiler accepts them swapped.
std::vector<RangeButtonRow> thirtySixtyNinetyNine(const char *fourthCaption, const char *thirdCaption,
                                                  int thirdMax, int fourthMax)
{
    return {button(1, "NUMERO MAX DA 1 A 30", 1, 30, 1), button(2, "NUMERO MAX DA 30 A 60", 30, 60, 2),
            button(3, thirdCaption, 60, thirdMax, 3), button(4, fourthCaption, 1, fourthMax, 4)};
}

ProgramVariant tallytimesplit()
{
    ProgramVariant v;
    v.program = Program::tallytimesplit;
    v.name = QStringLiteral("tallytimesplit");
    v.productName = QStringLiteral("Tresko");
    v.start = drillStart(v.productName, 36, 0x000000FF, "Controllo e Stampa", Border::None, "File");
    titles(v.start, v.productName, "Label2", 150, 1020);
    v.start.family.place.top = 1290;
    // Both maxima are 99 here, where tallysplit and tallytimes pass 98 to the same helper.
    v.start.buttons = thirtySixtyNinetyNine("NUMERO MAX  DA 1 A 99", "NUMERO MAX DA 60 A 99", 99, 99);
    drillTwoByTwo(v.start);
    v.modes = {mode("Calcolo del prodotto", " Calcolo del termine", 1, 3),
               mode("Calcolo di un fattore", " Calcolo del termine", 3, 7),
               mode("Calcolo del prodotto e del fattore secondo casualità", " Calcolo del termine", 1, 7)};
    return v;
}

ProgramVariant tallydown()
{
    ProgramVariant v;
    v.program = Program::tallydown;
    v.name = QStringLiteral("tallydown");
    v.productName = QStringLiteral("Millaro");
    v.start = drillStart(v.productName, 48, 0x000000C0, "Stampa", Border::FixedSingle, "File");
    titles(v.start, v.productName, "Label2", 300, 1200);
    v.start.family.place.top = 1710;
    // Keeps the shared captions but not the bounds of tallyup: the second button starts at 10
    // instead of 1, the third ends at 20 instead of 30, and the last two end at 98.
    v.start.buttons = tenToNinetyNine({1, 10, 10, 10, 40, 10}, {10, 20, 20, 40, 98, 98});
    drillTwoColumns(v.start);
    v.modes = {mode("Calcolo del resto/differenza", " Calcola il resto / differenza", 1, 2),
               mode("Calcolo del minuendo o sottraendo", " Calcola il minuendo o sottraendo", 2, 4),
               mode("Calcolo del minuendo, sottraendo, resto/differ. secondo causalità",
                    " Calcola il minuen., sottr., resto/differ. secondo richiesta", 1, 4)};
    return v;
}

ProgramVariant tallysplit()
{
    ProgramVariant v;
    v.program = Program::tallysplit;
    v.name = QStringLiteral("tallysplit");
    v.productName = QStringLiteral("Quintel");
    v.start = drillStart(v.productName, 48, 0x000000FF, "Controllo e Stampa", Border::None, "File");
    titles(v.start, v.productName, "Label2", 120, 1080);
    v.start.family.place.top = 1290;
    v.start.buttons = thirtySixtyNinetyNine("NUMERO MAX DA 1 A 99", "NUMERO MAX DA 60 A  99", 98, 98);
    drillTwoByTwo(v.start);
    v.modes = {mode("Calcolo del quoto", " Calcola il quoto", 1, 2),
               mode("Calcolo del dividendo/divisore", " Calcola il dividendo/divisore", 2, 4),
               mode("Calcolo del quoto o del dividendo/divisore secondo casualità",
                    " Calcola il quoto o il dividendo/divisore", 1, 4)};
    return v;
}

ProgramVariant tallytimes()
{
    ProgramVariant v;
    v.program = Program::tallytimes;
    v.name = QStringLiteral("tallytimes");
    v.productName = QStringLiteral("Oberix");
    v.start = drillStart(v.productName, 48, 0x000000FF, "CONTROLLO E STAMPA", Border::None, "File");
    titles(v.start, v.productName, "Label2", 120, 1080);
    v.start.family.place.top = 1290;
    v.start.buttons = thirtySixtyNinetyNine("NUMERO MAX  DA 1 A 99", "NUMERO MAX DA 60 A 99", 98, 98);
    drillTwoByTwo(v.start);
    v.modes = {mode("Calcolo del prodotto", " Calcolo del termine", 1, 2),
               mode("Calcolo di un fattore", " Calcolo del termine", 2, 4),
               mode("Calcolo del prodotto e del fattore secondo casualità", " Calcolo del termine", 1, 4)};
    return v;
}

// ---- Worksheet programs -------------------------------------------------------------------

StartWindowRow sheetStart(const char *caption, Border border, std::uint32_t background, const char *fileMenu)
{
    // Like drillStart, this makes a new row and has to come first. The window caption is a fixed
    // text instead of the product name, and titleStyle is left unset, so each worksheet builder
    // must supply it.
    StartWindowRow s;
    s.caption = QString::fromUtf8(caption);
    s.border = border;
    s.background = background;
    s.fileMenu = QString::fromUtf8(fileMenu);
    s.titleText = 0x000000C0;
    s.titleBack = 0x00FFFF00;
    s.familyStyle = {arial, 15.75, QFont::Bold};
    return s;
}

// sheetquad, sheetupdown and sheettimesplit: one column of four buttons in Frame1.
void sheetColumn(StartWindowRow &s, std::vector<RangeButtonRow> buttons)
{
    // The buttons go in first because drillOneColumn writes a place into each of them. The lines
    // after it add what that layout leaves open, such as the combo's style.
    s.buttons = std::move(buttons);
    drillOneColumn(s);
    s.frameBack = 0x00C0FFC0;
    s.comboStyle = {arial, 20.25, QFont::Normal};
    s.command1IsDefault = true;
}

// Only the button texts differ between the callers; bounds, levels and range captions are common
// to all three, so an edit here changes three programs at once.
std::vector<RangeButtonRow> sheetColumnButtons(const char *c1, const char *c2, const char *c3, const char *c4)
{
    return {button(1, c1, 1, 30, 1, "Numeri da 1 a 30"), button(2, c2, 30, 60, 2, "Numeri da 30 a 60"),
            button(3, c3, 60, 98, 3, "Numeri da 60 a 99"), button(4, c4, 1, 98, 4, "Numeri da 1 a 99")};
}

// The single-operation programs place their buttons straight in the window.
void sheetLoose(StartWindowRow &s, int comboTop, int imageTop)
{
    // With no frame, button and exit places count from the window itself. This function sets
    // neither, nor the banner's place: a caller has to supply the button places and exitPlace, and
    // either turn the banner off or place it.
    s.hasFrame = false;
    s.comboPlace = {240, comboTop, 11400, 600};
    s.comboStyle = {times, 21.75, QFont::Normal};
    s.buttonStyle = {arial, 9.75, QFont::Bold};
    s.exitName = QStringLiteral("Command9");
    s.exitCaption = QStringLiteral("E S C I");
    s.exitStyle = {sansSerif, 8.25, QFont::Bold};
    bottomLabels(s, imageTop);
}

// The zeros are fillers that mixed() replaces in its copy, so these rows are not usable as they
// stand. The 1 in the first and third rows is final, since types are counted from 1.
const ModeRow mixedModes[] = {
    mode("Calcolo del risultato", " Calcola il risultato", 1, 0),
    mode("Calcolo del termine", " Calcola il termine", 0, 0),
    mode("Calcolo del risultato o del termine secondo casualità", " Calcola il risultato o il termine", 1, 0),
};

// Takes counts of types and turns them into half-open ranges. With 4 result types out of 12, the
// rows become 1 to 5, 5 to 13 and 1 to 13, the same as in tallyquad; with 2 out of 6 they become 1
// to 3, 3 to 7 and 1 to 7.
std::vector<ModeRow> mixed(int resultTypes, int allTypes, const char *thirdCaption = nullptr)
{
    std::vector<ModeRow> rows(std::begin(mixedModes), std::end(mixedModes));
    rows[0].typeEnd = resultTypes + 1;
    rows[1].typeFirst = resultTypes + 1;
    rows[1].typeEnd = allTypes + 1;
    rows[2].typeEnd = allTypes + 1;
    // Replaces only the instruction of the third mode; its entry in the list keeps the shared
    // text.
    if (thirdCaption)
        rows[2].instruction = QString::fromUtf8(thirdCaption);
    return rows;
}

ProgramVariant sheetquad()
{
    ProgramVariant v;
    v.program = Program::sheetquad;
    v.name = QStringLiteral("sheetquad");
    v.productName = QStringLiteral("Zentora");
    v.family = Family::Worksheet;
    v.start = sheetStart("     STAMPA SCHEDA", Border::Sizeable, 0x00C0FFC0, "FILE");
    v.start.titleStyle = {arial, 36, QFont::Bold};
    titles(v.start, v.productName, nullptr, 210, 780);
    family(v.start, "Label7", "Stampa schede", 1830, 15.75);
    sheetColumn(v.start, sheetColumnButtons("Numero  max da 1 a 30", "Numero max da 30 a 60", "Numero max da 60 a 99",
                                            "Numero  max da 1 a 99"));
    v.modes = mixed(4, 12);
    v.objective = QString::fromUtf8("Saper eseguire le quattro attività operative");
    return v;
}

ProgramVariant sheetupdown()
{
    ProgramVariant v;
    v.program = Program::sheetupdown;
    v.name = QStringLiteral("sheetupdown");
    v.productName = QStringLiteral("Pellumo");
    v.family = Family::Worksheet;
    v.start = sheetStart("     STAMPA SCHEDA", Border::Sizeable, 0x00C0FFC0, "FILE");
    v.start.titleStyle = {arial, 36, QFont::Bold};
    titles(v.start, v.productName, "Label2", 420, 1020);
    family(v.start, "Label7", "Stampa schede", 1830, 15.75);
    sheetColumn(v.start, sheetColumnButtons("Numero  max da 1 a 30", "Numero max da 30 a 60", "Numero max da 60 a 99",
                                            "Numero  max da 1 a 99"));
    // Two result types out of six in all, as in sheettimesplit, but with its own instruction for
    // the third mode.
    v.modes = mixed(2, 6, "Calcola il risultato o il termine.");
    v.objective = QString::fromUtf8("Addizioni e sottrazioni: saper eseguire due attività operative (+ -)");
    return v;
}

ProgramVariant sheettimesplit()
{
    ProgramVariant v;
    v.program = Program::sheettimesplit;
    v.name = QStringLiteral("sheettimesplit");
    v.productName = QStringLiteral("Tresko");
    v.family = Family::Worksheet;
    v.start = sheetStart("     STAMPA SCHEDA", Border::Sizeable, 0x00C0FFC0, "FILE");
    v.start.titleStyle = {arial, 36, QFont::Bold};
    titles(v.start, v.productName, "Label4", 420, 1020);
    family(v.start, "Label7", "Stampa schede", 1830, 15.75);
    sheetColumn(v.start, sheetColumnButtons("Numero  max da 1 a 30", "Numero  max da 30 a 60",
                                            "Numero  max da 60 a 99", "Numero max da 1 a 99"));
    v.modes = mixed(2, 6);
    v.objective = QString::fromUtf8("Moltiplicazioni e divisioni: saper eseguire due attività operative");
    return v;
}

ProgramVariant sheetup()
{
    ProgramVariant v;
    v.program = Program::sheetup;
    v.name = QStringLiteral("sheetup");
    v.productName = QStringLiteral("Varido");
    v.family = Family::Worksheet;
    v.start = sheetStart("     Presentazione degli obiettivi", Border::None, 0x00C0E0FF, "File");
    v.start.titleStyle = {arial, 27.75, QFont::Bold};
    v.start.titleText = 0x000040C0;
    // Without a banner there is no need for a bannerPlace, which sheetLoose would not set.
    v.start.banner = false;
    titles(v.start, v.productName, "Label4", 300, 840);
    family(v.start, "Label1", "Stampa schede", 1200, 12);
    v.start.buttons = {button(1, "NUMERO MAX DA 1 A 20", 1, 20, 1, "Numeri da 1 a 20"),
                       button(2, "NUMERO MAX DA 20 A 40", 20, 40, 2, "Numeri da 20 a 40"),
                       button(3, "NUMERO MAX DA 1 A 40", 1, 40, 3, "Numeri da 1 a 40"),
                       button(4, "NUMERO MAX DA 40 A 70", 40, 70, 4, "Numeri da 40 a 70"),
                       button(5, "NUMERO MAX DA 70 A 99", 70, 99, 5, "Numeri da 70 a 99"),
                       button(6, "NUMERO MAX DA 40 A 99", 40, 99, 6, "Numeri da 40 a 99")};
    const int tops[] = {2550, 3840, 5280};
    for (int i = 0; i < 6; ++i)
        v.start.buttons[i].place = {i < 3 ? 4920 : 8180, tops[i % 3], 3000, 645};
    v.start.buttonFace = 0x0080FFFF;
    sheetLoose(v.start, 1770, 2550);
    v.start.exitPlace = {4965, 6390, 6180, 495};
    v.modes = {mode("Calcolo del risultato", "Calcola ed inserisci la somma", 1, 2),
               mode("Calcolo di un addendo", "Calcola ed inserisci l'addendo", 2, 4),
               mode("Calcolo del risultato o addendo secondo causalità",
                    "Calcola ed inserisci la somma o l'addendo", 1, 4)};
    v.objective = QString::fromUtf8("Saper eseguire attività aadditive con i numeri\"");
    return v;
}

ProgramVariant sheetdown()
{
    ProgramVariant v;
    v.program = Program::sheetdown;
    v.name = QStringLiteral("sheetdown");
    v.productName = QStringLiteral("Millaro");
    v.family = Family::Worksheet;
    v.start = sheetStart("     STAMPA SCHEDE", Border::None, 0x00C0FFC0, "File");
    v.start.titleStyle = {arial, 36, QFont::Bold};
    v.start.banner = false;
    titles(v.start, v.productName, "Label4", 360, 1020);
    // The level is 0 on each button, the mark for a program that stores none; sheetsplit and
    // sheettimes do the same, while sheetup numbers its levels 1 to 6.
    v.start.buttons = {button(1, "NUMERO MAX DA 1 A 20", 1, 20, 0, "Numeri da 1 a 20"),
                       button(2, "NUMERO MAX DA 20 a 40", 20, 40, 0, "Numeri da 20 a 40"),
                       button(3, "NUMERO MAX DA 1 A 40", 10, 40, 0, "Numeri da 1 a 40"),
                       button(4, "NUMERO MAX DA 40 A 70", 40, 70, 0, "Numeri da 40 a 70"),
                       button(5, "NUMERO MAX DA 70 A 99", 70, 99, 0, "Numeri da 70 a 99"),
                       button(6, "NUMERO MAX DA 40 A 99", 40, 99, 0, "Numeri da 40 a 99")};
    const int tops[] = {2570, 3980, 5420};
    for (int i = 0; i < 6; ++i)
        v.start.buttons[i].place = {i < 3 ? 5510 : 8695, tops[i % 3], 2700, 645};
    v.start.buttonFace = 0x0080FFFF;
    sheetLoose(v.start, 1770, 2570);
    v.start.exitPlace = {5535, 6375, 5895, 495};
    v.modes = {mode("Calcolo del resto/differenza", "Calcola ed inserisci il risultato", 1, 2),
               mode("Calcolo del minuendo o sottraendo", "Calcola ed inserisci il minuendo o l'addendo", 2, 4),
               mode("Calcolo del minuendo, sottraendo  o resto/differenza causalità",
                    "Calcola ed inserisci il minuendo, l'addendo o il resto/differenza", 1, 4)};
    v.objective = QString::fromUtf8("Saper eseguire attività sottrattive con i numeri");
    return v;
}

ProgramVariant sheetsplit()
{
    ProgramVariant v;
    v.program = Program::sheetsplit;
    v.name = QStringLiteral("sheetsplit");
    v.productName = QStringLiteral("Quintel");
    v.family = Family::Worksheet;
    v.start = sheetStart("     STAMPA SCHEDE", Border::None, 0x00C0FFC0, "File");
    v.start.titleStyle = {arial, 36, QFont::Bold};
    v.start.titleBack = 0x00FFFF80;
    // Set by hand because this program keeps the banner, which is on by default, and sheetLoose
    // gives it no place.
    v.start.bannerPlace = {1080, 120, 9720, 1320};
    titles(v.start, v.productName, "Label2", 300, 1020);
    family(v.start, "Label7", "Stampa schede", 1380, 15.75);
    v.start.buttons = {button(1, "NUMERO MAX DA 1 A 30", 1, 30, 0, "Numeri da 1 a 30"),
                       button(2, "NUMERO MAX DA 30 A 60", 30, 60, 0, "Numeri da 30 a 60"),
                       button(3, "NUMERO MAX DA 60 A 99", 60, 90, 0, "Numeri da 60 a 90"),
                       button(4, "NUMERO MAX DA 1 a 99", 1, 9, 0, "Numeri da 1 a 9")};
    v.start.buttons[0].place = {5130, 2565, 2640, 645};
    v.start.buttons[1].place = {5130, 3975, 2640, 645};
    // Here the fourth button heads the right column and the third stands below it, the reverse of
    // sheettimes. The places are tied to the indexes, so reordering the list above would move the
    // buttons.
    v.start.buttons[3].place = {8000, 2565, 2640, 645};
    v.start.buttons[2].place = {8000, 3975, 2640, 645};
    v.start.buttonFace = 0x0000FFFF;
    sheetLoose(v.start, 1800, 2565);
    v.start.exitPlace = {5025, 6375, 5610, 495};
    v.start.command1IsDefault = true;
    v.modes = {mode("Calcolo del quoto", "Calcola ed inserisci il quoto", 1, 2),
               mode("Calcolo del dividendo o divisore", "Calcola ed inserisci  il dividendo o il divisore", 2, 4),
               mode("Calcolo del dividendo , divisore, quoto secondo causalità",
                    "Calcola ed inserisci il quoto, il dividendo o il divisore ", 1, 4)};
    v.objective = QString::fromUtf8("Saper eseguire attività partitive con i numeri");
    return v;
}

ProgramVariant sheettimes()
{
    ProgramVariant v;
    v.program = Program::sheettimes;
    v.name = QStringLiteral("sheettimes");
    v.productName = QStringLiteral("Oberix");
    v.family = Family::Worksheet;
    v.start = sheetStart("     STAMPA SCHEDE", Border::None, 0x00C0FFC0, "File");
    v.start.titleStyle = {arial, 26.25, QFont::Bold};
    v.start.banner = false;
    titles(v.start, v.productName, "Label4", 420, 840);
    v.start.buttons = {button(1, "NUMERO MAX DA 1 A 30", 1, 30, 0, "Numeri da 1 a 30"),
                       button(2, "NUMERO MAX DA 30 A 60", 30, 60, 0, "Numeri da 30 a 60"),
                       button(3, "NUMERO MAX DA 60 A 99", 60, 98, 0, "Numeri da 60 a 99"),
                       button(4, "NUMERO MAX DA 1 a 99", 1, 98, 0, "Numeri da 1 a 99")};
    v.start.buttons[0].place = {4815, 2580, 2850, 645};
    v.start.buttons[1].place = {4815, 3885, 2850, 645};
    v.start.buttons[2].place = {7990, 2580, 2850, 645};
    v.start.buttons[3].place = {7990, 3855, 2850, 645};
    v.start.buttonFace = 0x0000FFFF;
    sheetLoose(v.start, 1800, 2580);
    v.start.exitPlace = {4815, 6375, 6015, 495};
    v.modes = {mode("Calcolo del prodotto", "Calcola ed inserisci il  prodotto", 1, 2),
               mode("Calcolo di un fattore", "Calcola ed inserisci il fattore", 2, 4),
               mode("Calcolo del prodotto o fattore secondo causalità",
                    "Calcola ed inserisci il prodotto o il fattore ", 1, 4)};
    v.objective = QString::fromUtf8("Saper eseguire attività replicative con i numeri");
    return v;
}

} // namespace

const ProgramVariant &variant(Program program)
{
    // Built once, on the first call, with all fourteen builders run then; later calls only look
    // up. The rows live until the program ends, which is why Session can keep a plain reference to
    // one. Their order here does not matter, but a program listed twice makes this first call
    // throw std::logic_error.
    static const ProgramTable<ProgramVariant> rows{
        {Program::tallyquad, tallyquad()},     {Program::tallyupdown, tallyupdown()},
        {Program::tallyup, tallyup()},         {Program::tallytimesplit, tallytimesplit()},
        {Program::tallydown, tallydown()},     {Program::tallysplit, tallysplit()},
        {Program::tallytimes, tallytimes()},   {Program::sheetquad, sheetquad()},
        {Program::sheetup, sheetup()},         {Program::sheetupdown, sheetupdown()},
        {Program::sheettimesplit, sheettimesplit()}, {Program::sheetdown, sheetdown()},
        {Program::sheetsplit, sheetsplit()},   {Program::sheettimes, sheettimes()},
    };
    // A program left out of the list goes unnoticed while the table is built and throws
    // std::out_of_range only here, when it is asked for. The table does not compare its key with
    // the row's own program field, so the two must be kept equal by hand.
    return rows[program];
}

DrillTheme drillTheme(int modeIndex)
{
    static const DrillTheme themes[] = {
        {QColor(250, 250, 200), QColor(240, 220, 150)},
        {QColor(200, 255, 255), QColor(200, 200, 255)},
        {QColor(255, 215, 220), QColor(240, 180, 220)},
    };
    // The check comes before the array is indexed, as a plain array would not catch a bad index.
    // The limit is written out as a number, so adding a theme means raising it too.
    if (modeIndex < 0 || modeIndex > 2)
        throw std::out_of_range("drillTheme: mode index");
    return themes[modeIndex];
}

} // namespace shell
