// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

namespace drill {

// Everything the drill window shows, as the flow leaves it after each step. The window only
// copies it onto its controls.
struct DrillScreen
{
    // Theme (start window) and header colours (new series).
    QColor windowBack;
    QColor panelBack; // frmNumero and the answer box
    QColor frameBack; // frmValutazione, frmElaborazione and the painted buttons
    QColor paintedButtonFace;
    bool paintsExerciseAndView = true;
    QColor headerBack, headerText;           // Label2
    QColor instructionBack, instructionText; // Label1

    QString header; // Label2
    QString number1, number2, sign, equals;
    int left1 = 180, left2 = 8100, leftAnswer = 4050, leftSign = 3180, leftEquals = 7140;
    QString answer;
    bool answerLocked = false;
    QColor answerText;

    QString verdict, prompt;
    QString rightStars, wrongStars;
    QString exerciseNo, operationNo, partialTime, totalTime;

    bool verificaVisible = false;
    bool operazioneVisible = false;
    bool esercizioVisible = false;
    bool fineVisible = true;
    bool viewVisible = true;
    bool promptVisible = true;

    enum class Focus { Keep, Answer, NextOperation, NextExercise };
    Focus focus = Focus::Keep; // where the step puts the focus; the window consumes it
};

} // namespace drill
