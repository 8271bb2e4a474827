// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Program.h"

#include "platform/Border.h"
#include "platform/TextStyle.h"
#include "platform/Twips.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace shell {

struct ModeRow
{
    QString listText;    // entry of Combo1
    QString instruction; // drill: Label1 of the drill window; worksheet: modeCaption
    int typeFirst = 0;
    int typeEnd = 0;     // exclusive
};

struct RangeButtonRow
{
    QString name;
    QString caption;
    int rangeMin = 0;
    int rangeMax = 0;
    int level = 0;        // 0 where the program stores none
    QString rangeCaption; // worksheet programs
    platform::Place place; // inside Frame1 where the layout has one, else in the window
};

struct LabelRow
{
    QString name;
    QString text;
    platform::Place place;
};

// The start window of one program.
struct StartWindowRow
{
    QString caption;
    platform::Border border = platform::Border::Sizeable;
    std::uint32_t background = 0x00C0FFC0;
    QString fileMenu;     // "FILE" or "File"

    std::vector<LabelRow> titles; // one or two title labels
    platform::TextStyle titleStyle;
    std::uint32_t titleText = 0x000000C0;
    std::uint32_t titleBack = 0x00FFFF00;
    bool banner = true;           // Shape1 and Shape2 under the titles
    platform::Place bannerPlace;

    LabelRow family;              // empty name: the program has none
    platform::TextStyle familyStyle;

    platform::Place comboPlace;
    platform::TextStyle comboStyle;

    bool hasFrame = true;
    bool frameBorder = true;
    platform::Place framePlace;
    std::uint32_t frameBack = 0x00C0FFC0;

    std::vector<RangeButtonRow> buttons;
    platform::TextStyle buttonStyle;
    std::uint32_t buttonFace = 0x0000FFFF;

    QString exitName;
    QString exitCaption;
    platform::Place exitPlace;
    bool exitInFrame = false;
    platform::TextStyle exitStyle;

    bool command1IsDefault = false;
    platform::Place imagePlace;
};

struct ProgramVariant
{
    Program program = Program::tallyquad;
    QString name;        // deliverable name, "tallyquad"
    QString productName; // the program's own title
    Family family = Family::Drill;
    StartWindowRow start;
    std::vector<ModeRow> modes; // three
    QString objective;          // worksheet programs: what the start window hands on
};

const ProgramVariant &variant(Program program);

// A title shown over two labels, cut at the blank nearest its middle; a title of one word stays
// whole in the first.
std::pair<QString, QString> splitTitle(const QString &product);

} // namespace shell
