// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Worksheet.h"

#include "platform/Form.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace shell {
class Session;
}

namespace worksheet {

// The worksheet window: the sheet's header, the grid of 120 lines, the options, the two views,
// the print buttons and the clear. It owns the Worksheet, which goes when the window closes.
class WorksheetWindow : public platform::Form
{
    Q_OBJECT
public:
    explicit WorksheetWindow(shell::Session &session);

    static QString lineLabelName(int index); // "LblOp(1)" to "LblOp(120)"

    const Worksheet &sheet() const { return m_sheet; }

    void startWorksheet();
    void showPupils();   // "VISUALIZZA SCHEDA ALUNNI"
    void showTeachers(); // "VISUALIZZA SCHEDA DOCENTI"
    void clearSheet();   // "Cancella scheda"
    void printPupils();
    void printTeachers();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildOptions(QWidget *frame1);
    void buildViews(QWidget *frame1);
    QPushButton *viewButton(QWidget *frame, const QString &name, const QString &caption, int top);
    void buildGrid(QWidget *area);
    void showLines(const LineTable &lines);
    void emptyGrid();
    void drawSheet();
    // The grid is one Tab stop, on this line (none while the grid shows nothing).
    void setGridTabStop(QLabel *line);
    bool moveInGrid(QLabel *from, int key);
    QLabel *line(int exercise, int operation) const;

    shell::Session &m_session;
    Worksheet m_sheet;
    QLabel *m_range = nullptr;
    QLabel *m_instruction = nullptr;
    std::array<QLabel *, maxExercises * maxOperations> m_lines{};
    QRadioButton *m_opt12 = nullptr;
    QRadioButton *m_opt10 = nullptr;
    QPushButton *m_viewPupils = nullptr;
    QPushButton *m_printPupils = nullptr;
    QPushButton *m_viewTeachers = nullptr;
    QPushButton *m_printTeachers = nullptr;
};

} // namespace worksheet
