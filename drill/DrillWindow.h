// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrillFlow.h"

#include "platform/Form.h"

#include <QHash>

#include <functional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace shell {
class Session;
}

namespace drill {

class AnswerBox;
class StarRow;
class TimeCell;

// The drill window (FrmMolSegno, FrmOperativoMeno, ...): one operation at a time, the answer
// box, the verdict, the buttons that move on, the tallies and the times.
class DrillWindow : public platform::Form
{
    Q_OBJECT
public:
    DrillWindow(shell::Session &session, const DrillVariant &variant, DrillRecords &records,
                CurrentOperation &current, std::function<void()> openResults);

    DrillFlow &flow() { return m_flow; }
    void setInstruction(const QString &text);
    void applyTheme(int modeIndex);

    // The steps as the window's events run them.
    void newSeries();
    void nextOperation();
    void nextExercise();
    void verify();
    void enter();
    void view();

private:
    void build();
    void buildPanel();
    void buildButtons();
    void buildFrames();
    void buildMenu();
    void render();
    void handle(DrillFlow::Outcome outcome);
    void answerClicked();
    void background(QWidget *widget, const QColor &colour);
    void foreground(QWidget *widget, const QColor &colour);
    void face(QPushButton *button, const QColor &colour);
    QLabel *label(QWidget *parent, const char *name, const QString &text, platform::Place place,
                  const platform::TextStyle &style);

    shell::Session &m_session;
    const DrillVariant &m_variant;
    DrillFlow m_flow;
    std::function<void()> m_openResults;

    QLabel *m_header = nullptr, *m_instruction = nullptr;
    QFrame *m_panel = nullptr;
    QGroupBox *m_valutazione = nullptr, *m_elaborazione = nullptr;
    QLabel *m_number1 = nullptr, *m_number2 = nullptr, *m_sign = nullptr, *m_equals = nullptr;
    AnswerBox *m_answer = nullptr;
    QLabel *m_verdict = nullptr, *m_prompt = nullptr;
    StarRow *m_right = nullptr, *m_wrong = nullptr;
    QLabel *m_exerciseNo = nullptr, *m_operationNo = nullptr;
    TimeCell *m_partial = nullptr, *m_total = nullptr;
    QPushButton *m_verifica = nullptr, *m_operazione = nullptr, *m_esercizio = nullptr, *m_placeholder = nullptr;
    QPushButton *m_fine = nullptr, *m_viewButton = nullptr;
    QAction *m_viewEntry = nullptr;
    QHash<QWidget *, platform::Place> m_designed; // the moving controls' designed places
    struct Colours
    {
        QColor back, fore, face;
    };
    QHash<const QWidget *, Colours> m_given; // what render() last gave each widget
};

} // namespace drill
