// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrillScreen.h"
#include "DrillVariant.h"
#include "Operation.h"
#include "Records.h"

#include "shell/PracticeSettings.h"

namespace platform {
struct Platform;
}

namespace drill {

// The steps of a series: new series, next operation, next exercise, typing, Enter and the
// check, on the program's records, with the screen they leave behind.
class DrillFlow
{
public:
    DrillFlow(const DrillVariant &variant, const shell::PracticeSettings &settings,
              platform::Platform &platform, DrillRecords &records, CurrentOperation &current);

    const DrillScreen &screen() const { return m_screen; }
    DrillScreen &screen() { return m_screen; }
    const DrillVariant &variant() const { return m_variant; }
    const DrillRecords &records() const { return m_records; }
    const CurrentOperation &current() const { return m_current; }

    // The start window's theme step for a mode index.
    void applyTheme(int modeIndex);

    void newSeries();
    void nextOperation();
    void nextExercise();
    // The answer box's text changed (typing, pasting, deleting).
    void answerChanged(const QString &text);

    enum class Outcome {
        Ignored,      // the box is locked: the answer was judged already
        EmptyRefused, // nothing to judge: the pupil is told, the operation goes on
        Judged,
        SeriesDone,   // judged, and the end-of-series question is due
    };
    // Enter in the answer box.
    Outcome enter(const QString &boxText);
    // The "V e r i f i c a " button.
    Outcome verify(const QString &boxText);

    struct AfterQuestion
    {
        bool openResults = false;
        bool closeWindow = false;
    };
    AfterQuestion answerEndOfSeries(bool yes);

    // Draws and shows the next operation (the pair first where the caller draws it).
    void showNextOperation();
    // The presentation routine itself.
    void visualizza();

private:
    Outcome check(const QString &answer);
    void readyForAnswer();
    const GeneratorTable &tableFor(Operator op) const;

    const DrillVariant &m_variant;
    const shell::PracticeSettings &m_settings;
    platform::Platform &m_platform;
    DrillRecords &m_records;
    CurrentOperation &m_current;
    DrillScreen m_screen;
};

} // namespace drill
