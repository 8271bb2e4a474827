// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetWindow.h"

#include "AccessibleNames.h"
#include "Generation.h"
#include "SheetVariant.h"
#include "WorksheetPrintout.h"

#include "platform/ActivationWatch.h"
#include "platform/Colours.h"
#include "platform/Controls.h"
#include "platform/Palettes.h"
#include "platform/ScaledTwips.h"
#include "platform/TextStyle.h"
#include "shell/Session.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace worksheet {

using platform::bgr;

namespace {

constexpr int clientWidth = 11910;
constexpr int clientHeight = 8340;
constexpr std::uint32_t windowBack = 0x00FFC0C0;
constexpr std::uint32_t lineBack = 0x00FFFFC0;
constexpr std::uint32_t frameBack = 0x00FF8080;

const QString arial = QStringLiteral("Arial");

// An option button whose caption wraps inside its place onto the two lines it was laid out
// for. Fusion keeps a wider gap after the indicator than the designed face did, and in that
// room "10 operazioni" no longer fits a line; the caption starts closer to the indicator, and
// if a substituted face is wider still, its size comes down until the two lines hold it.
// A caption of one line does the same in a window laid out smaller than designed, where the
// indicator keeps its size and leaves the caption less room than the designer gave it.
class WrappingRadio final : public QRadioButton
{
public:
    WrappingRadio(const QString &caption, QWidget *parent, int lines) : QRadioButton(caption, parent), lines(lines) {}

    const int lines;

    QRect captionRect() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        constexpr int gap = 3;
        return QRect(QPoint(indicator.right() + 1 + gap, 0), QPoint(width() - 1, height() - 1));
    }

    QFont captionFont() const
    {
        const QRect room = captionRect();
        QFont font = this->font();
        for (qreal points = font.pointSizeF(); points > 4; points -= 0.25) {
            font.setPointSizeF(points);
            const QFontMetricsF metrics(font);
            const QRectF needed = metrics.boundingRect(QRectF(room), wrapping(), text());
            if (needed.width() <= room.width() && needed.height() <= lines * metrics.lineSpacing() + 0.5)
                break;
        }
        return font;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
        painter.setFont(captionFont());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter | wrapping(), text());
    }

private:
    int wrapping() const { return lines > 1 ? Qt::TextWordWrap : 0; }
};

QRadioButton *makeOption(QWidget *frame, const QString &name, const QString &caption, platform::Place place,
                         bool wraps)
{
    QRadioButton *option = wraps                               ? new WrappingRadio(caption, frame, 2)
                           : platform::twipsScale(frame) < 1.0 ? new WrappingRadio(caption, frame, 1)
                                                               : new QRadioButton(caption, frame);
    option->setObjectName(name);
    platform::placeTwips(option, place.left, place.top, place.width, place.height);
    platform::applyTextStyle(option, {arial, 8.25, QFont::Normal});
    platform::setBackground(option, bgr(windowBack));
    // A button fills its background with the button colour, not the window's: the whole face
    // would be grey around the indicator.
    option->setBackgroundRole(QPalette::Window);
    return option;
}

QGroupBox *makeOptionFrame(QWidget *parent, const QString &name, const QString &caption, platform::Place place)
{
    QGroupBox *frame = platform::makeFrame(parent, name, caption, place);
    platform::setBackground(frame, bgr(frameBack));
    return frame;
}

// Place of label n of the grid: its exercise's block in three bands of four, then its operation.
platform::Place linePlace(int n)
{
    const int blockTops[] = {990, 3195, 5400};
    const int blockLefts[] = {105, 2280, 4455, 6630};
    const int exercise = (n - 1) / maxOperations; // from 0
    const int operation = (n - 1) % maxOperations;
    return {blockLefts[exercise % 4], blockTops[exercise / 4] + 210 * operation, 2145, 225};
}

// The block of exercise e (from 1): its first line's place down to the bottom of its last.
platform::Place blockPlace(int exercise)
{
    const platform::Place first = linePlace(maxOperations * (exercise - 1) + 1);
    const platform::Place last = linePlace(maxOperations * exercise);
    return {first.left, first.top, first.width, last.top + last.height - first.top};
}

QRect pixels(const QWidget *context, platform::Place p)
{
    return platform::twipsRect(context, p.left, p.top, p.width, p.height);
}

QFont gridFont()
{
    // The lines of one type only line up in a fixed pitch; without Courier New the system's
    // own typewriter face stands in.
    QFont font = platform::pointFont(QStringLiteral("Courier New"), 8.25);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

WorksheetWindow::WorksheetWindow(shell::Session &session)
    : platform::Form(sheetVariant(session.variant().program).windowName), m_session(session)
{
    build();
    // Before the first sheet, whose header the screen reader is to read as the window opens.
    makeWorksheetWindowAccessible(this);
    if (sheetVariant(m_session.variant().program).design == Design::Mixed)
        platform::ActivationWatch::onActivatedFromProgram(this, [this] { startWorksheet(); });
    else
        startWorksheet();
}

QString WorksheetWindow::lineLabelName(int index)
{
    return QStringLiteral("LblOp(%1)").arg(index);
}

void WorksheetWindow::build()
{
    const shell::ProgramVariant &v = m_session.variant();
    const HeaderLook &header = sheetVariant(v.program).header;
    QWidget *area = client();

    setWindowTitle(sheetVariant(v.program).caption);
    setBorder(platform::Border::FixedSingle);
    setClientTwips(clientWidth, clientHeight);
    platform::setBackground(this, bgr(windowBack));
    platform::setBackground(area, bgr(windowBack));

    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    QAction *esci = file->addAction(QStringLiteral("Esci"));
    esci->setObjectName(QStringLiteral("MnuEsci"));
    connect(esci, &QAction::triggered, this, &WorksheetWindow::close);

    m_range = platform::makeLabel(area, QStringLiteral("Label2"), QString(), header.range);
    m_instruction = platform::makeLabel(area, QStringLiteral("Label1"), QString(), header.instruction);
    for (QLabel *label : {m_range, m_instruction}) {
        platform::applyTextStyle(label, header.style);
        platform::setForeground(label, bgr(header.text));
    }
    platform::setBackground(m_range, bgr(windowBack));

    buildGrid(area);

    QGroupBox *frame1 = platform::makeFrame(area, QStringLiteral("Frame1"), QString(), {8910, 840, 3015, 6615});
    platform::setBackground(frame1, bgr(windowBack));
    buildOptions(frame1);
    buildViews(frame1);

    QPushButton *clear = platform::makeButton(frame1, QStringLiteral("CmdRicomincia"),
                                              QStringLiteral("Cancella scheda"), {90, 5790, 2835, 540});
    platform::applyTextStyle(clear, {arial, 9.75, QFont::Bold});
    platform::setButtonFace(clear, bgr(0x008080FF));
    clear->setAutoDefault(true);
    connect(clear, &QPushButton::clicked, this, &WorksheetWindow::clearSheet);

    QPushButton *exit = platform::makeButton(area, QStringLiteral("Command1"), QStringLiteral("ESCI"),
                                             {8940, 7590, 2925, 525});
    platform::applyTextStyle(exit, {arial, 12, QFont::Bold});
    exit->setAutoDefault(true);
    connect(exit, &QPushButton::clicked, this, &WorksheetWindow::close);

    // The window opens with the focus on an option, so that no print button shows before the
    // teacher has asked for a view.
    m_opt12->setFocus();
}

void WorksheetWindow::buildGrid(QWidget *area)
{
    // Each exercise's lines sit in a container of their own, so that a screen reader finds them
    // as one group in order; the container paints nothing, and each line keeps the pixels it
    // would have at its place in the window, whatever the rounding of the container's place.
    const QFont lineFont = gridFont();
    for (int e = 1; e <= maxExercises; ++e) {
        auto *group = new QWidget(area);
        group->setObjectName(exerciseGroupName(e));
        const QRect block = pixels(area, blockPlace(e));
        group->setGeometry(block);
        platform::readAsGroup(group);
        for (int o = 1; o <= maxOperations; ++o) {
            const int n = o + maxOperations * (e - 1);
            QLabel *line = platform::makeLabel(group, lineLabelName(n), QString(), {});
            line->setGeometry(pixels(area, linePlace(n)).translated(-block.topLeft()));
            platform::setPointFont(line, lineFont);
            platform::setBackground(line, bgr(lineBack));
            line->setFocusPolicy(Qt::NoFocus);
            line->installEventFilter(this);
            m_lines[std::size_t(n - 1)] = line;
        }
    }
}

QLabel *WorksheetWindow::line(int exercise, int operation) const
{
    if (exercise < 1 || exercise > maxExercises || operation < 1 || operation > maxOperations)
        return nullptr;
    QLabel *found = m_lines[std::size_t(operation + maxOperations * (exercise - 1) - 1)];
    return found->text().isEmpty() ? nullptr : found;
}

void WorksheetWindow::setGridTabStop(QLabel *stop)
{
    for (QLabel *l : m_lines)
        l->setFocusPolicy(l == stop ? Qt::TabFocus : Qt::NoFocus);
}

// Up and Down read the lines in order, on into the next exercise and back; Left and Right go to
// the same line of the exercise beside, Home and End to the first and last line of this one.
bool WorksheetWindow::moveInGrid(QLabel *from, int key)
{
    const auto at = std::find(m_lines.begin(), m_lines.end(), from);
    if (at == m_lines.end())
        return false;
    const int index = int(at - m_lines.begin());
    const int exercise = index / maxOperations + 1;
    const int operation = index % maxOperations + 1;
    QLabel *to = nullptr;
    switch (key) {
    case Qt::Key_Down:
        to = line(exercise, operation + 1);
        for (int e = exercise + 1; !to && e <= maxExercises; ++e)
            to = line(e, 1);
        break;
    case Qt::Key_Up:
        to = line(exercise, operation - 1);
        for (int e = exercise - 1; !to && e >= 1; --e)
            for (int o = maxOperations; !to && o >= 1; --o)
                to = line(e, o);
        break;
    case Qt::Key_Right:
        for (int e = exercise + 1; !to && e <= maxExercises; ++e)
            for (int o = operation; !to && o >= 1; --o)
                to = line(e, o);
        break;
    case Qt::Key_Left:
        for (int e = exercise - 1; !to && e >= 1; --e)
            for (int o = operation; !to && o >= 1; --o)
                to = line(e, o);
        break;
    case Qt::Key_Home:
        to = line(exercise, 1);
        break;
    case Qt::Key_End:
        for (int o = maxOperations; !to && o >= 1; --o)
            to = line(exercise, o);
        break;
    default:
        return false;
    }
    if (to && to != from) {
        setGridTabStop(to);
        to->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void WorksheetWindow::buildOptions(QWidget *frame1)
{
    QGroupBox *exercises = makeOptionFrame(frame1, QStringLiteral("Frame2"), QStringLiteral("Esercizi"),
                                           {90, 330, 1365, 2115});
    const struct
    {
        const char *name;
        const char *caption;
        platform::Place place;
        int count;
    } exerciseOptions[] = {{"Opt1", "4 esercizi", {105, 510, 1155, 375}, 4},
                           {"Opt2", "8 esercizi", {150, 1020, 1155, 375}, 8},
                           {"Opt3", "12 esercizi", {150, 1530, 1155, 375}, 12}};
    for (const auto &row : exerciseOptions) {
        QRadioButton *option = makeOption(exercises, QString::fromUtf8(row.name), QString::fromUtf8(row.caption),
                                          row.place, false);
        const int count = row.count;
        connect(option, &QRadioButton::toggled, this, [this, count](bool on) {
            if (on)
                m_sheet.exerciseCount = count;
        });
        m_opt12 = option;
    }
    m_opt12->setChecked(true);

    QGroupBox *operations = makeOptionFrame(frame1, QStringLiteral("Frame5"), QStringLiteral("Operazioni"),
                                            {1500, 330, 1395, 2115});
    const struct
    {
        const char *name;
        const char *caption;
        platform::Place place;
        int count;
    } operationOptions[] = {{"Opt5", "5 operazioni per esercizio", {45, 450, 1275, 540}, 5},
                            {"Opt10", "10 operazioni per esercizio", {60, 1260, 1275, 540}, 10}};
    for (const auto &row : operationOptions) {
        QRadioButton *option = makeOption(operations, QString::fromUtf8(row.name), QString::fromUtf8(row.caption),
                                          row.place, true);
        const int count = row.count;
        connect(option, &QRadioButton::toggled, this, [this, count](bool on) {
            if (on)
                m_sheet.operationsPerExercise = count;
        });
        m_opt10 = option;
    }
    m_opt10->setChecked(true);
}

QPushButton *WorksheetWindow::viewButton(QWidget *frame, const QString &name, const QString &caption, int top)
{
    QPushButton *button = platform::makeButton(frame, name, caption, {120, top, 2655, 540});
    platform::applyTextStyle(button, {arial, 8.25, QFont::Normal});
    platform::setButtonFace(button, bgr(windowBack));
    button->setAutoDefault(true);
    // A view button that takes the focus brings its print button out.
    button->installEventFilter(this);
    return button;
}

void WorksheetWindow::buildViews(QWidget *frame1)
{
    QGroupBox *pupils = makeOptionFrame(frame1, QStringLiteral("Frame3"), QStringLiteral("ALUNNI"),
                                        {60, 2580, 2835, 1485});
    QGroupBox *teachers = makeOptionFrame(frame1, QStringLiteral("Frame4"), QStringLiteral("DOCENTI"),
                                          {90, 4200, 2835, 1485});
    for (QGroupBox *frame : {pupils, teachers})
        platform::applyTextStyle(frame, {arial, 8.25, QFont::Bold});

    m_viewPupils = viewButton(pupils, QStringLiteral("CmdSchedaAlunni"), QStringLiteral("VISUALIZZA SCHEDA ALUNNI"), 210);
    m_printPupils = viewButton(pupils, QStringLiteral("CmdStampaAlunni"), QStringLiteral("STAMPA SCHEDA "), 840);
    m_viewTeachers =
        viewButton(teachers, QStringLiteral("CmdSchedaDocenti"), QStringLiteral("VISUALIZZA SCHEDA DOCENTI"), 210);
    m_printTeachers = viewButton(teachers, QStringLiteral("CmdStampaDocenti"), QStringLiteral("STAMPA SCHEDA"), 840);
    m_printPupils->hide();
    m_printTeachers->hide();

    connect(m_viewPupils, &QPushButton::clicked, this, &WorksheetWindow::showPupils);
    connect(m_viewTeachers, &QPushButton::clicked, this, &WorksheetWindow::showTeachers);
    connect(m_printPupils, &QPushButton::clicked, this, &WorksheetWindow::printPupils);
    connect(m_printTeachers, &QPushButton::clicked, this, &WorksheetWindow::printTeachers);
}

bool WorksheetWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // A view button that gets the focus, by a click or by the keyboard, brings its print
        // button out.
        if (watched == m_viewPupils)
            m_printPupils->show();
        else if (watched == m_viewTeachers)
            m_printTeachers->show();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (auto *label = qobject_cast<QLabel *>(watched))
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
                if (moveInGrid(label, key->key()))
                    return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void WorksheetWindow::startWorksheet()
{
    m_sheet.operationsPerExercise = 10;
    m_sheet.exerciseCount = 12;
    // The marks tell the counts: an activation that resets the counts resets the marks too.
    m_opt12->setChecked(true);
    m_opt10->setChecked(true);
    drawSheet();
    // The header is read as the window opens, or as a new sheet is drawn when it comes back.
    platform::announce(focusWidget() ? focusWidget() : m_opt12, sheetDrawn(m_sheet.rangeCaption, m_sheet.modeCaption));
}

void WorksheetWindow::drawSheet()
{
    generaScheda(m_sheet, m_session.variant().program, m_session.settings(), m_session.platform());
    // The header names what the sheet was drawn for, so it never describes another range.
    m_range->setText(m_sheet.rangeCaption);
    m_instruction->setText(m_sheet.modeCaption);
}

void WorksheetWindow::emptyGrid()
{
    for (QLabel *line : m_lines) {
        line->clear();
        line->setAccessibleName(QString());
    }
    setGridTabStop(nullptr);
}

void WorksheetWindow::showLines(const LineTable &lines)
{
    emptyGrid();
    const int exercises = std::clamp(m_sheet.exerciseCount, 0, maxExercises);
    const int operations = std::clamp(m_sheet.operationsPerExercise, 0, maxOperations);
    for (int e = 1; e <= exercises; ++e)
        for (int o = 1; o <= operations; ++o) {
            const QString &line = lines[std::size_t(e)][std::size_t(o)];
            QLabel *label = m_lines[std::size_t(o + maxOperations * (e - 1) - 1)];
            label->setText(line);
            label->setAccessibleName(spokenLine(line));
            m_sheet.shownLine[std::size_t(e)][std::size_t(o)] = line;
        }
    m_sheet.shownCaptions = m_sheet.drawnCaptions();
    setGridTabStop(line(1, 1));
}

void WorksheetWindow::showPupils()
{
    showLines(m_sheet.pupilLine);
    platform::announce(m_viewPupils, sheetShown(Version::Pupils, m_sheet.exerciseCount, m_sheet.operationsPerExercise));
}

void WorksheetWindow::showTeachers()
{
    showLines(m_sheet.teacherLine);
    platform::announce(m_viewTeachers,
                       sheetShown(Version::Teachers, m_sheet.exerciseCount, m_sheet.operationsPerExercise));
}

void WorksheetWindow::clearSheet()
{
    m_printPupils->hide();
    m_printTeachers->hide();
    emptyGrid();
    drawSheet();
    if (QWidget *clear = findChild<QWidget *>(QStringLiteral("CmdRicomincia")))
        platform::announce(clear, sheetCleared());
}

void WorksheetWindow::printPupils()
{
    if (pressPrintButton(m_session.variant(), m_sheet, PrintButton::Pupils, m_session.platform(), this))
        platform::announce(m_printPupils, sheetPrinted(Version::Pupils));
}

void WorksheetWindow::printTeachers()
{
    if (pressPrintButton(m_session.variant(), m_sheet, PrintButton::Teachers, m_session.platform(), this))
        platform::announce(m_printTeachers, sheetPrinted(Version::Teachers));
}

} // namespace worksheet
