// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetVariant.h"

#include "shell/ProgramTable.h"

namespace worksheet {

namespace {

using G = Generator;
using H = Hidden;
using O = Order;

// The twelve templates of the four-operation sheet; the two-operation programs take six of them.
const MixedType quadTypes[12] = {
    {G::Sums, '+', O::AsDrawn, H::Result},      // 1  A + B =  .
    {G::Sums, '-', O::Reversed, H::Result},     // 2  C - B =  .
    {G::Products, 'x', O::AsDrawn, H::Result},  // 3  A x B =  .
    {G::Products, ':', O::Reversed, H::Result}, // 4  C : B =  .
    {G::Sums, '+', O::AsDrawn, H::First},       // 5   . + B = C
    {G::Sums, '+', O::AsDrawn, H::Second},      // 6  A +  . = C
    {G::Sums, '-', O::Reversed, H::First},      // 7   . - B = A
    {G::Sums, '-', O::Reversed, H::Second},     // 8  C -  . = A
    {G::Products, 'x', O::AsDrawn, H::First},   // 9   . x B = C
    {G::Products, 'x', O::AsDrawn, H::Second},  // 10 A x  . = C
    {G::Products, ':', O::Reversed, H::First},  // 11  . : B = A
    {G::Products, ':', O::Reversed, H::Second}, // 12 C :  . = A
};

// Numbers count from 1, as in the table's comments, and must lie in 1 to 12. Their order in the
// list sets the type numbers of the settings: with {1, 2, 5, 6, 7, 8}, type 3 is template 5, a sum
// with its first number hidden.
std::vector<MixedType> quadPick(std::initializer_list<int> numbers)
{
    std::vector<MixedType> types;
    for (int n : numbers)
        types.push_back(quadTypes[n - 1]);
    return types;
}

// The row functions read these strings at the first sheetVariant call, so sheetVariant must not be
// called from another unit's global initialiser, which may run before they are built.
const QString arial = QStringLiteral("Arial");
const QString difficolta = QString::fromUtf8("Livello di difficoltà: ");
const QString cognome = QStringLiteral("Cognome e nome:");

// Places are left, top, width and height in twips. Callers vary the two tops and, for sheetquad,
// the text colour.
HeaderLook plainHeader(int rangeTop, int instructionTop, std::uint32_t text = 0x00C00000)
{
    HeaderLook h;
    h.range = {150, rangeTop, 2205, 435};
    h.instruction = {150, instructionTop, 8925, 495};
    h.style = {arial, 12, QFont::Normal};
    h.text = text;
    return h;
}

// The window's caption and the credits of the two versions, "...stampata con" the product.
void texts(SheetVariant &v, const char *caption, const char *pupilCredit, const char *teacherCredit)
{
    // The usual form name is set here too, so a program with another one must assign it after this
    // call.
    v.windowName = QStringLiteral("FrmStampa");
    v.caption = QString::fromUtf8(caption);
    v.pupilCredit = QString::fromUtf8(pupilCredit);
    v.teacherCredit = QString::fromUtf8(teacherCredit);
}

SheetVariant sheetquad()
{
    SheetVariant v;
    v.design = Design::Mixed;
    // The templates stay in table order, so type numbers here equal template numbers.
    v.types = quadPick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    v.levelLabel = QString::fromUtf8("Livello di dificoltà: ");
    v.header = plainHeader(0, 450, 0x00FF0000);
    texts(v, "VISUALIZZAZIONE SCHEDA", "Scheda per alunni stampata con Zentora",
          "Scheda per alunni stampata con Zentora");
    v.page.nameLine = QStringLiteral("Cognome e nome: ");
    return v;
}

SheetVariant sheetupdown()
{
    SheetVariant v;
    v.design = Design::Mixed;
    // These templates all use the Sums generator, so every pair comes from livello2. With six
    // types, typeEnd can be at most 7.
    v.types = quadPick({1, 2, 5, 6, 7, 8});
    v.levelLabel = QString::fromUtf8("Livello difficoltà: ");
    v.header = plainHeader(0, 420);
    texts(v, "VISUALIZZAZIONE SCHEDA", "Scheda per alunni stampata con il file: Pellumo",
          "Scheda per docenti stampata con il file: Pellumo");
    v.page.nameLine = cognome;
    v.page.courierInHeading = true;
    return v;
}

SheetVariant sheettimesplit()
{
    SheetVariant v;
    v.design = Design::Mixed;
    // Product templates only: type 1 is template 3, A x B, and typeEnd again stops at 7.
    v.types = quadPick({3, 4, 9, 10, 11, 12});
    v.levelLabel = difficolta;
    v.header = plainHeader(60, 540);
    texts(v, "VISUALIZZAZIONE SCHEDA", "Scheda per alunni stampata con Tresko", "Scheda per docenti stampata con Tresko");
    v.page.nameLine = cognome;
    v.page.courierInHeading = true;
    return v;
}

SheetVariant sheetup()
{
    SheetVariant v;
    // types stays empty, since composeSingle has its own three forms; the level picks one of the
    // six rows of sheetupLevels.
    v.design = Design::SumsLevels;
    v.shape = SingleShape::Sum;
    v.levelLabel = QString::fromUtf8("livello di difficoltà: ");
    // The header is set field by field because plainHeader would give a narrower range label and a
    // 12 point normal face.
    v.header.range = {165, 45, 9825, 435};
    v.header.instruction = {165, 435, 8925, 495};
    v.header.style = {arial, 11.25, QFont::Bold};
    v.header.text = 0x00C00000;
    texts(v, "STAMPA SCHEDE DELLE ADDIZIONI", "Scheda per alunni stampata con Varido",
          "Scheda per docenti stampata con Varido");
    v.page.nameLine = QStringLiteral("Nome e cognome");
    v.page.courierInHeading = true;
    // The page sets Courier by name a second time, after the grid and before the footer.
    v.page.courierBeforeFooter = true;
    return v;
}

SheetVariant sheetdown()
{
    SheetVariant v;
    v.design = Design::FromBounds;
    v.shape = SingleShape::Difference;
    v.levelLabel = difficolta;
    v.header = plainHeader(0, 480);
    texts(v, "VISUALIZZAZIONE SCHEDE", "Scheda per alunni stampata con Millaro",
          "Scheda per docenti stampata con Millaro");
    // This must follow texts, which would overwrite it with FrmStampa.
    v.windowName = QStringLiteral("FrmStampaMeno");
    v.page.nameLine = cognome;
    return v;
}

SheetVariant sheetsplit()
{
    SheetVariant v;
    v.design = Design::FromBounds;
    // The stored range limits the dividend, not the divisor or the answer: with 20 to 50, the pair
    // 6 and 4 gives 24 : 4.
    v.shape = SingleShape::Quotient;
    v.levelLabel = difficolta;
    v.header = plainHeader(30, 450);
    texts(v, "STAMPA SCHEDE DELLE DIVISIONI", "Scheda per alunni stampata con Quintel",
          "Scheda per alunni stampata con Quintel");
    v.page.nameLine = cognome;
    return v;
}

SheetVariant sheettimes()
{
    SheetVariant v;
    v.design = Design::FromBounds;
    v.shape = SingleShape::Product;
    v.levelLabel = QString::fromUtf8("Livello di difficoltà ");
    v.header = plainHeader(0, 450);
    texts(v, "VISUALIZZAZIONE SCHEDA", "Scheda per alunni stampata con Oberix",
          "Scheda per docenti stampata con Oberix");
    v.page.nameLine = cognome;
    v.page.courierInHeading = true;
    // The credit takes the middle line and the level the last, the reverse of PageLook's default.
    v.page.footer = {FooterLine::Objective, FooterLine::Credit, FooterLine::Level};
    return v;
}

} // namespace

const SheetVariant &sheetVariant(shell::Program program)
{
    using shell::Program;
    // The rows are built together on the first call and live to the end of the program, so callers
    // may hold the reference.
    static const shell::ProgramTable<SheetVariant> rows{
        {Program::sheetquad, sheetquad()},   {Program::sheetup, sheetup()},
        {Program::sheetupdown, sheetupdown()}, {Program::sheettimesplit, sheettimesplit()},
        {Program::sheetdown, sheetdown()},   {Program::sheetsplit, sheetsplit()},
        {Program::sheettimes, sheettimes()},
    };
    return rows[program];
}

} // namespace worksheet
