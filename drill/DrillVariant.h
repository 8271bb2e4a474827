// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Generators.h"
#include "Operation.h"

#include "platform/TextStyle.h"
#include "platform/Twips.h"
#include "shell/Program.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace drill {

// Where the window's controls sit, in twips; the rest of the arrangement is shared.
struct DrillLayout
{
    platform::Place panel;           // frmNumero
    // Tops of the number panel's controls, which never move up or down.
    int numbersTop = 390;            // LblNumero1 and LblNumero2
    int answerTop = 360;
    int signTop = 480;               // LblSegno
    int equalsTop = 540;             // LblUguale
    platform::Place verdict;         // LblEsito
    platform::Place buttonRow;       // CmdOperazione, CmdVerifica, CmdEsercizio, placeholder
    platform::Place fine;            // CmdFine
    platform::Place view;            // the view button
    platform::Place valutazione;     // frmValutazione
    platform::Place elaborazione;    // frmElaborazione
    platform::Place prompt;          // LblIstruzione
    platform::TextStyle signFont;    // LblSegno and LblUguale
    platform::TextStyle label1Font;
    platform::TextStyle promptFont;
    platform::TextStyle sideButtonFont; // CmdFine and the view button
    std::uint32_t buttonRowFace = 0x00C0E0FF; // design face before the theme paints it
};

enum class PairDrawn {
    ByVisualizza, // after the type draw, by the generator of the type's operator
    ByCaller,     // just before visualizza, by the program's one generator
};

enum class Comparison { Text, Numeric };
enum class AnswerPad { Pad2, Pad3, Pad4, Pad100 };

// How the check completes a log line after the record head.
struct LogLineForm
{
    AnswerPad pad = AnswerPad::Pad2;
    QString open = QStringLiteral("(");
    QString close = QStringLiteral(")");
    bool timePad = true;        // a blank before the seconds when below 10
    bool markBeforeTime = false;
};

enum class HeaderStyle {
    TwoBlanksPlain, // "  Operazione ... da 1 a 30"
    OneBlankPlain,  // " Operazione ... da 1 a 30"
    OneBlankSigned, // " Operazione ... da 1 a 10", bounds in sign-position text
};

// What one drill program does differently from the others, as data.
struct DrillVariant
{
    shell::Program program = shell::Program::tallyquad;

    // The drill window's names and texts.
    QString windowName;
    QString title;
    QString nextOperationCaption;
    QString nextOperationPrompt;
    QString viewCaption;
    QString fineCaption;
    QString viewMenuEntry; // empty: the entry never shows
    bool menuSeparator = true;
    QString placeholderName; // cmdSfondo or CmdSfondo
    QString viewButtonName;  // cmdStampa or CmdStampa
    QString answerBoxName;   // TxtRisultato or txtRisultato
    HeaderStyle header = HeaderStyle::OneBlankPlain;
    bool themeSetsAnswerText = false; // the theme also sets the answer box text to &H00004080
    bool themePaintsExerciseAndView = true;

    std::vector<CatalogueEntry> numbering; // index 0 is type number 1

    const GeneratorTable *sums = nullptr;     // addition and subtraction types
    const GeneratorTable *products = nullptr; // multiplication and division types
    PairDrawn pairDrawn = PairDrawn::ByVisualizza;
    bool reseedBeforeTypeDraw = false;
    bool movesSignLabels = false; // addition and subtraction types move LblSegno and LblUguale
    QString readyPrompt;          // LblIstruzione while an answer is awaited
    bool tightDivisionResultHead = false; // C4 head with " :" and " =  ."

    Comparison comparison = Comparison::Text;
    QString rightMark;
    QString wrongMark = QStringLiteral("*");
    bool capsTimeLabels = true;
    LogLineForm logLine;
    bool storesAnswerText = true;

    std::uint32_t headerDesignText = 0x00000080;     // Label2 text as designed
    std::optional<std::uint32_t> headerSeriesText;  // Label2 text set by a new series
    bool paintsLabel1Text = true;
    std::uint32_t newOperationAnswerText = 0x00004080;
    bool fineAfterNextExercise = false;
    bool viewAfterNextExercise = false;
    bool checkFocusesNextOperation = true;
    bool nextExerciseResetsPartial = false;
    bool nextExerciseEmptiesNumbers = false;

    bool endOfSeriesQuestion = true;
    bool blankBeforeQuestionBracket = false;
    bool yesClosesDrillWindow = false;
    bool noClosesDrillWindow = false;

    int answerLength = 2;
    QString number2Name = QStringLiteral("LblNumero2");
    DrillLayout layout;
};

// The row of a drill program; throws std::out_of_range for a worksheet program.
const DrillVariant &drillVariant(shell::Program program);

// Type number (1-based, inside the program's row) to its catalogue entry.
const CatalogueEntry &entryForType(const DrillVariant &variant, int typeNumber);

} // namespace drill
