// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmStampa.h"

#include "AccessibleNames.h"
#include "ResultsLayout.h"
#include "ResultsPage.h"
#include "ResultsText.h"

#include "platform/ActivationWatch.h"
#include "platform/Colours.h"
#include "platform/Controls.h"
#include "platform/Palettes.h"
#include "platform/ScaledTwips.h"
#include "platform/TextStyle.h"
#include "shell/Session.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace results {

using platform::bgr;

namespace {

// In twips, like the places below. The rightmost column of the widest labels ends at 8850 + 2835 =
// 11685, inside this width.
constexpr int clientWidth = 11910;
constexpr int clientHeight = 8340;
constexpr std::uint32_t windowBack = 0x00FFFF80;
constexpr std::uint32_t lineBack = 0x00FFFFC0;

// The window's font; the padded columns of the lines only line up in a fixed pitch, so a
// system without Courier falls back to its own typewriter face.
QFont fixedPitchFont()
{
    QFont font = platform::pointFont(QStringLiteral("Courier"), 9.75);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

const platform::TextStyle headingStyle{QStringLiteral("Arial"), 15.75, QFont::Bold};
const platform::TextStyle timeStyle{QStringLiteral("Arial"), 8.25, QFont::Bold};
const platform::TextStyle buttonStyle{QStringLiteral("Arial"), 11.25, QFont::Bold};

} // namespace

QList<QFont> FrmStampa::fonts()
{
    // The texts' own fonts lie on the client area's, and take from it what they leave unset.
    const QFont area = fixedPitchFont().resolve(QApplication::font());
    QList<QFont> fonts{area};
    // The client area's font stays first in the list, followed by the heading's, the times' and
    // the buttons'.
    for (const platform::TextStyle &style : {headingStyle, timeStyle, buttonStyle})
        fonts << platform::pointFont(style.family, style.points, style.weight).resolve(area);
    return fonts;
}

// build() has to come before fill(), which writes through the label pointers set there, and the
// accessible names come last, when the widgets they name exist. The session and the records are
// held by reference and must outlive the window. A program without a results layout throws before
// the form itself is constructed.
FrmStampa::FrmStampa(shell::Session &session, drill::DrillRecords &records, QWidget *returnTo)
    : platform::Form(resultsLayout(session.variant().program).windowName), m_session(session), m_records(records),
      m_returnTo(returnTo)
{
    build();
    fill();
    makeResultsWindowAccessible(this);
}

QString FrmStampa::lineLabelName(int index)
{
    return QStringLiteral("LblOp(%1)").arg(index);
}

void FrmStampa::build()
{
    const ResultsLayout &layout = resultsLayout(m_session.variant().program);
    QWidget *area = client();

    setWindowTitle(QStringLiteral("STAMPA DELLE OPERAZIONI"));
    setBorder(platform::Border::FixedSingleUnmovable);
    setClientTwips(clientWidth, clientHeight);
    platform::setBackground(this, bgr(windowBack));
    platform::setBackground(area, bgr(windowBack));
    platform::setPointFont(area, fixedPitchFont());

    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    QAction *esci = file->addAction(QStringLiteral("Esci"));
    esci->setObjectName(QStringLiteral("MnuEsci"));
    // The menu's way out closes directly and leaves the exercise times as they are; only the ESCI
    // button goes through leave(), which empties them.
    connect(esci, &QAction::triggered, this, &FrmStampa::close);

    QLabel *heading = platform::makeLabel(area, QStringLiteral("Label5"),
                                          QStringLiteral("E S E R C I Z I   E S E G U I T I "),
                                          {660, 120, 10725, 525});
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platform::applyTextStyle(heading, headingStyle);
    platform::setForeground(heading, bgr(0x000000C0));

    // Labels are numbered from 1, as in their names, while the array starts at 0: LblOp(1) is
    // m_lines[0].
    for (int i = 1; i <= lineLabelCount; ++i) {
        QLabel *line = platform::makeLabel(area, lineLabelName(i), QString(), lineLabelPlace(layout, i));
        platform::setBackground(line, bgr(lineBack));
        m_lines[i - 1] = line;
    }

    // Just below the line labels: the tenth row starts at most at 930 + 9 * 450 = 4980 and ends at
    // 5415. Moving the first row or changing the pitch in ResultsLayout.h has to respect this top
    // of 5520.
    const platform::Place timePlaces[4] = {
        {450, 5520, 2535, 525}, {3210, 5520, 2565, 525}, {6000, 5520, 2535, 525}, {8850, 5520, 2535, 525}};
    for (int k = 0; k < 4; ++k) {
        QLabel *time = platform::makeBoxedLabel(area, QStringLiteral("Label%1").arg(k + 1), QString(), timePlaces[k]);
        platform::applyTextStyle(time, timeStyle);
        platform::setBackground(time, bgr(lineBack));
        platform::setForeground(time, bgr(0x80000008));
        m_times[k] = time;
    }

    QPushButton *exit = platform::makeButton(area, QStringLiteral("Command1"), QStringLiteral("ESCI"),
                                             {2670, 6390, 2955, 585});
    QPushButton *print = platform::makeButton(area, QStringLiteral("cmdStampaS"),
                                              QStringLiteral("STAMPA LE OPERAZIONI"), {5970, 6390, 2955, 585});
    for (QPushButton *button : {exit, print}) {
        platform::applyTextStyle(button, buttonStyle);
        platform::setButtonFace(button, bgr(windowBack));
    }
    connect(exit, &QPushButton::clicked, this, &FrmStampa::leave);
    connect(print, &QPushButton::clicked, this, &FrmStampa::printPage);
}

void FrmStampa::fill()
{
    // The log is read from index 1, like the labels. With a progress of 12, LblOp(1) to LblOp(12)
    // are filled and the other 28 keep the empty text they were made with.
    const int lines = listedLines(m_records.progress);
    for (int i = 1; i <= lines; ++i)
        m_lines[i - 1]->setText(m_records.log.records.at(std::size_t(i)));
    // All four times are written however far the series went; an empty one leaves only the fixed
    // words around it.
    for (int k = 1; k <= 4; ++k)
        m_times[k - 1]->setText(timeLabelText(m_records.log.exerciseTimes.at(std::size_t(k))));
}

void FrmStampa::printPage()
{
    // Prints from the records as they stand at the click, not from the labels, which were filled
    // once when the window was made.
    printResults(m_session.platform(), m_records, this, m_session.variant().productName);
}

// Empties the times in the caller's own records, not in a copy, so they stay empty after the
// window has gone. The lines of the log are not touched.
void FrmStampa::leave()
{
    for (int k = 1; k <= 4; ++k)
        m_records.log.exerciseTimes.at(std::size_t(k)).clear();
    close();
}

// Runs for each way of closing: the button, the menu and the window's frame. The window to return
// to is held by a QPointer, which turns null if that window is destroyed first; then, or when it
// is hidden, nothing is brought back.
void FrmStampa::closeEvent(QCloseEvent *event)
{
    // Hand the activation over while this window still has it, so the window beneath sees it
    // come from another of the program's windows.
    if (m_returnTo && m_returnTo->isVisible())
        platform::bringBack(m_returnTo);
    event->accept();
    platform::Form::closeEvent(event);
}

} // namespace results
