// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillWindow.h"

#include "AccessibleNames.h"
#include "AnswerBox.h"
#include "Formatting.h"
#include "StarRow.h"

#include "platform/ActivationWatch.h"
#include "platform/Colours.h"
#include "platform/Controls.h"
#include "platform/Palettes.h"
#include "platform/ScaledTwips.h"
#include "platform/TextStyle.h"
#include "shell/Session.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace drill {

using platform::bgr;
using platform::Place;
using platform::TextStyle;

namespace {

constexpr int clientWidth = 11880;
constexpr int clientHeight = 8310;

const QString arial = QStringLiteral("Arial");
const QString sansSerif = QStringLiteral("MS Sans Serif");
const TextStyle big{arial, 72, QFont::Bold};
const TextStyle buttonFont{arial, 12, QFont::Bold};
const TextStyle timesFont{arial, 14.25, QFont::Bold};

void moveTo(QWidget *widget, const Place &designed, int left)
{
    platform::placeTwips(widget, left, designed.top, designed.width, designed.height);
}

// The tallies and times are laid out for MS Sans Serif, which Linux systems lack; the usual
// substitute there (DejaVu Sans) is so much wider that the counter loses its 10 and the
// stars their last column. A face of the same width as Arial comes next instead.
void applyStyle(QWidget *widget, const TextStyle &style)
{
    platform::applyTextStyle(widget, style);
    if (style.family == sansSerif) {
        QFont font = widget->font();
        font.setFamilies({sansSerif, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                          QStringLiteral("Liberation Sans")});
        widget->setFont(font);
    }
}

// A heading line of the times table ("Eser.", "Oper.", "Tempo" ...), whose words the designed
// blanks placed each in one column between the table's rules. A substituted face has other
// widths for a blank and a letter, and the rules ran through "Tempo parziale" and "Tempo
// totale": each word is drawn centred in the column its place in the text falls in, and where a
// word is wider than its column the heading's size comes down until every word fits.
class ColumnHeading final : public QLabel
{
public:
    // Column edges in twips, from the frame's left: the label's own ends and the rules.
    ColumnHeading(QWidget *parent, const char *name, const QString &text, Place place, std::vector<int> rules)
        : QLabel(parent), m_place(place), m_rules(std::move(rules))
    {
        setObjectName(QString::fromUtf8(name));
        setTextFormat(Qt::PlainText);
        setText(text);
        platform::placeTwips(this, place.left, place.top, place.width, place.height);
    }

    struct Word
    {
        QString text;
        QRect column; // in this label's coordinates, the rules' pixels left out
    };

    std::vector<Word> words() const
    {
        std::vector<int> edges{0};
        for (int rule : m_rules)
            edges.push_back(platform::twipsToPixels(this, rule) - platform::twipsToPixels(this, m_place.left));
        edges.push_back(width());
        std::vector<Word> found;
        const QString line = text();
        static const QRegularExpression word(QStringLiteral("\\S+"));
        for (auto it = word.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Where the designer's blanks put the word's middle, each character one step wide.
            const double middle = (m.capturedStart() + m.capturedLength() / 2.0) / line.size() * width();
            std::size_t column = 0;
            while (column + 2 < edges.size() && middle >= edges[column + 1])
                ++column;
            const int left = edges[column] + (column > 0 ? 1 : 0), right = edges[column + 1];
            found.push_back({m.captured(), QRect(left, 0, right - left, height())});
        }
        return found;
    }

    QFont fittedFont() const
    {
        QFont fitted = font();
        const std::vector<Word> all = words();
        for (qreal points = fitted.pointSizeF(); points > 4; points -= 0.25) {
            fitted.setPointSizeF(points);
            const QFontMetricsF metrics(fitted);
            constexpr qreal margin = 2; // clear of the rule on either side
            if (std::all_of(all.begin(), all.end(), [&](const Word &w) {
                    return metrics.boundingRect(w.text).width() + 2 * margin <= w.column.width();
                }))
                break;
        }
        return fitted;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(fittedFont());
        painter.setPen(palette().color(QPalette::WindowText));
        for (const Word &w : words())
            painter.drawText(w.column, Qt::AlignHCenter | Qt::AlignTop, w.text);
    }

private:
    Place m_place;
    std::vector<int> m_rules;
};

// A button whose caption, too wide for one line at its type, is drawn on as many lines as it
// needs rather than cut at both ends. Its text stays the caption, for the screen reader too.
class CaptionButton final : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                             QPalette::ButtonText);
    }
};

// Qt resolves a widget's whole palette again at every setting, changed or not, and the window
// renders at every key: a fifth of a key's time went there. Only a changed colour is set.
bool changes(QColor &given, const QColor &colour)
{
    if (given == colour)
        return false;
    given = colour;
    return true;
}

} // namespace

// A time of the ELABORAZIONE table. Laid out three digits wide, it cut " 104" to "10" and half a
// "4": it reaches right as far as the room beside it (the next rule, the frame's edge), and a
// time wider still is drawn smaller, by just enough to show whole.
class TimeCell final : public QLabel
{
public:
    // Placed at `left` and reaching to `reach`, in twips from the frame's left.
    TimeCell(QWidget *parent, const QString &name, int left, int reach) : QLabel(parent)
    {
        setObjectName(name);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        platform::placeTwips(this, left, 960, reach - left, 480);
    }

    void setDesignedStyle(const TextStyle &style)
    {
        platform::applyTextStyle(this, style);
        m_designed = font();
    }

    void showTime(const QString &time)
    {
        if (time == text())
            return;
        QFont fitted = m_designed;
        const qreal room = contentsRect().width() - 1;
        while (fitted.pointSizeF() > 6 && QFontMetricsF(fitted).horizontalAdvance(time) > room)
            fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
        if (fitted != font())
            setFont(fitted);
        setText(time);
    }

private:
    QFont m_designed;
};

DrillWindow::DrillWindow(shell::Session &session, const DrillVariant &variant, DrillRecords &records,
                         CurrentOperation &current, std::function<void()> openResults)
    : platform::Form(variant.windowName), m_session(session), m_variant(variant),
      m_flow(variant, session.settings(), session.platform(), records, current),
      m_openResults(std::move(openResults))
{
    build();
    render();
    platform::ActivationWatch::onActivatedFromProgram(this, [this] { newSeries(); });
    makeDrillWindowAccessible(this);
}

QLabel *DrillWindow::label(QWidget *parent, const char *name, const QString &text, Place place,
                           const TextStyle &style)
{
    QLabel *l = platform::makeLabel(parent, QString::fromUtf8(name), text, place);
    applyStyle(l, style);
    return l;
}

void DrillWindow::build()
{
    const DrillVariant &row = m_variant;
    setWindowTitle(row.title);
    setBorder(platform::Border::FixedSingle);
    setClientTwips(clientWidth, clientHeight);
    QWidget *area = client();

    m_header = label(area, "Label2", QString(), {0, 0, 11955, 555}, {QStringLiteral("Times New Roman"), 21.75, QFont::Bold});
    m_header->setAutoFillBackground(true);
    m_instruction = label(area, "Label1", QString(), {0, 540, 11955, 555}, m_variant.layout.label1Font);
    m_instruction->setAutoFillBackground(true);

    buildPanel();

    m_verdict = label(area, "LblEsito", QString(), m_variant.layout.verdict, {arial, 48, QFont::Bold});
    m_verdict->setAlignment(Qt::AlignCenter);
    platform::setForeground(m_verdict, bgr(0x000000FF));

    buildButtons();
    buildFrames();

    m_prompt = label(area, "LblIstruzione", QString(), m_variant.layout.prompt, m_variant.layout.promptFont);
    platform::setBackground(m_prompt, bgr(0x00FFFFC0));
    platform::setForeground(m_prompt, bgr(0x00C00000));

    buildMenu();

    // The answer box comes first when tabbing, then the buttons that move on.
    setTabOrder(m_answer, m_verifica);
    setTabOrder(m_verifica, m_operazione);
    setTabOrder(m_operazione, m_esercizio);
    setTabOrder(m_esercizio, m_fine);
    setTabOrder(m_fine, m_viewButton);
}

void DrillWindow::buildPanel()
{
    // A plain frame: a style sheet on the panel (as a borderless box gets) would paint the
    // answer box white whatever the theme.
    m_panel = new QFrame(client());
    m_panel->setObjectName(QStringLiteral("frmNumero"));
    m_panel->setFrameShape(QFrame::NoFrame);
    const Place &panel = m_variant.layout.panel;
    platform::placeTwips(m_panel, panel.left, panel.top, panel.width, panel.height);

    auto number = [this](const QString &name, Place place) {
        QLabel *l = platform::makeBoxedLabel(m_panel, name, QString(), place);
        platform::applyTextStyle(l, big);
        l->setAlignment(Qt::AlignCenter);
        platform::setForeground(l, bgr(0x000000FF));
        m_designed.insert(l, place);
        return l;
    };
    auto sign = [this](const char *name, Place place) {
        QLabel *l = label(m_panel, name, QString(), place, m_variant.layout.signFont);
        l->setAlignment(Qt::AlignCenter);
        platform::setForeground(l, bgr(0x000000FF));
        m_designed.insert(l, place);
        return l;
    };

    const DrillLayout &l = m_variant.layout;
    m_number1 = number(QStringLiteral("LblNumero1"), {180, l.numbersTop, 3015, 1845});
    m_sign = sign("LblSegno", {3180, l.signTop, 855, 1815});
    const Place answerPlace{4050, l.answerTop, 3015, 1845};
    platform::Platform &machine = m_session.platform();
    m_answer = new AnswerBox(m_panel, m_variant.answerBoxName, m_variant.answerLength,
                             [&machine] { machine.beeper.beep(); });
    platform::placeTwips(m_answer, answerPlace.left, answerPlace.top, answerPlace.width, answerPlace.height);
    platform::applyTextStyle(m_answer, big);
    m_answer->setFrame(false);
    m_designed.insert(m_answer, answerPlace);
    m_equals = sign("LblUguale", {7140, l.equalsTop, 855, 1815});
    m_number2 = number(m_variant.number2Name, {8100, l.numbersTop, 3015, 1845});

    connect(m_answer, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_flow.answerChanged(text);
        render();
    });
    connect(m_answer, &AnswerBox::enterPressed, this, &DrillWindow::enter);
    connect(m_answer, &AnswerBox::clicked, this, &DrillWindow::answerClicked);
}

void DrillWindow::buildButtons()
{
    const DrillVariant &row = m_variant;
    const DrillLayout &l = m_variant.layout;
    QWidget *area = client();
    auto button = [&](const QString &name, const QString &caption, Place place, const TextStyle &style) {
        QPushButton *b = platform::makeButton(area, name, caption, place);
        platform::applyTextStyle(b, style);
        // Enter on a focused button presses it, so the drill runs from the keyboard alone.
        b->setAutoDefault(true);
        return b;
    };
    // The placeholder lies under the three buttons that share its place.
    m_placeholder = button(row.placeholderName, QString(), l.buttonRow, buttonFont);
    m_placeholder->setEnabled(false);
    m_placeholder->setAutoDefault(false);
    m_operazione = button(QStringLiteral("CmdOperazione"), row.nextOperationCaption, l.buttonRow, buttonFont);
    m_verifica = button(QStringLiteral("CmdVerifica"), QStringLiteral("V e r i f i c a "), l.buttonRow, buttonFont);
    m_esercizio = button(QStringLiteral("CmdEsercizio"), QStringLiteral("Nuovo esercizio"), l.buttonRow, buttonFont);
    auto sideButton = [&](const QString &name, const QString &caption, Place place) {
        QPushButton *b = new CaptionButton(caption, area);
        b->setObjectName(name);
        platform::placeTwips(b, place.left, place.top, place.width, place.height);
        platform::applyTextStyle(b, l.sideButtonFont);
        b->setAutoDefault(true);
        return b;
    };
    m_fine = sideButton(QStringLiteral("CmdFine"), row.fineCaption, l.fine);
    m_viewButton = sideButton(row.viewButtonName, row.viewCaption, l.view);

    connect(m_operazione, &QPushButton::clicked, this, &DrillWindow::nextOperation);
    connect(m_verifica, &QPushButton::clicked, this, &DrillWindow::verify);
    connect(m_esercizio, &QPushButton::clicked, this, &DrillWindow::nextExercise);
    connect(m_fine, &QPushButton::clicked, this, &QWidget::close);
    connect(m_viewButton, &QPushButton::clicked, this, &DrillWindow::view);
}

void DrillWindow::buildFrames()
{
    const DrillLayout &l = m_variant.layout;
    m_valutazione = platform::makeFrame(client(), QStringLiteral("frmValutazione"), QStringLiteral("VALUTAZIONE"),
                                        l.valutazione);
    const QColor blue = bgr(0x00800000);
    platform::setForeground(label(m_valutazione, "Label7", QStringLiteral("Risp. esatte"), {120, 240, 1575, 375},
                                  {sansSerif, 12, QFont::Bold}),
                            blue);
    label(m_valutazione, "Label8", QStringLiteral("Esercizio n."), {120, 600, 1215, 375}, {sansSerif, 12, QFont::Bold});
    QLabel *counter = label(m_valutazione, "LblContatore",
                            QStringLiteral("1    2    3    4    5    6    7    8    9   10"), {1920, 720, 3585, 375},
                            {sansSerif, 9.75, QFont::Bold});
    platform::setForeground(label(m_valutazione, "Label6", QStringLiteral("Risp. errate"), {120, 1080, 1455, 375},
                                  {sansSerif, 12, QFont::Bold}),
                            blue);
    m_right = new StarRow(m_valutazione, QStringLiteral("LblSi"), counter);
    platform::placeTwips(m_right, 1920, 240, 3495, 255);
    m_wrong = new StarRow(m_valutazione, QStringLiteral("LblNo"), counter);
    platform::placeTwips(m_wrong, 1860, 1170, 3495, 255);
    for (StarRow *row : {m_right, m_wrong}) {
        applyStyle(row, {sansSerif, 24, QFont::Bold});
        row->reachEveryColumn();
    }
    platform::setForeground(m_right, blue);
    // A substituted face may be wider than the designed one: a caption grows rather than
    // lose its end ("Esercizio r"); there is room up to the counter.
    for (const char *name : {"Label7", "Label8", "Label6"}) {
        QLabel *caption = m_valutazione->findChild<QLabel *>(QString::fromUtf8(name));
        caption->resize(qMax(caption->width(), caption->sizeHint().width()), caption->height());
    }

    m_elaborazione = platform::makeFrame(client(), QStringLiteral("frmElaborazione"), QStringLiteral("ELABORAZIONE"),
                                         l.elaborazione);
    const TextStyle small{sansSerif, 8.25, QFont::Bold};
    // The column rules between the four columns of the table.
    const std::vector<int> rules = {840, 1560, 2400};
    applyStyle(new ColumnHeading(m_elaborazione, "Label5", QStringLiteral(" Eser.    Oper.   Tempo      Tempo "),
                                 {240, 360, 3015, 255}, rules),
               small);
    applyStyle(new ColumnHeading(m_elaborazione, "Label4", QStringLiteral("                        parziale    totale"),
                                 {240, 600, 3015, 255}, rules),
               small);
    auto cell = [&](const char *name, int left, std::uint32_t colour) {
        QLabel *c = label(m_elaborazione, name, QString(), {left, 960, 480, 480}, timesFont);
        platform::setForeground(c, bgr(colour));
        return c;
    };
    m_exerciseNo = cell("LblEsercizio", 255, 0x0000C000);
    m_operationNo = cell("LblOperazione", 975, 0x0000C000);
    // Centred across, at the top like the times beside them: centred down too, the counters
    // sat lower than the times, though all four share their top and type.
    m_exerciseNo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_operationNo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto time = [&](const char *name, int left, int reach, const QString &tip) {
        auto *t = new TimeCell(m_elaborazione, QString::fromUtf8(name), left, reach);
        t->setDesignedStyle(timesFont);
        platform::setForeground(t, bgr(0x000000FF));
        t->setToolTip(tip);
        return t;
    };
    // Clear of the rule on its right, and of the frame's edge.
    m_partial = time("LblTempoParziale", 1695, rules[2] - 45, QStringLiteral("Secondi impiegati per ogni risposta"));
    m_total = time("LblTempoTotale", 2535, l.elaborazione.width - 60, QStringLiteral("Secondi impiegati per ogni esercizio"));

    for (std::size_t i = 0; i < rules.size(); ++i) {
        auto *line = new QFrame(m_elaborazione);
        line->setObjectName(QStringLiteral("Line%1").arg(int(i) + 1));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        // The line is drawn down the middle of a widget a pixel wider each side: one pixel wide at a
        // fractional scale, the widget began between device pixels and the line fell outside it.
        const QRect r = platform::twipsRect(m_elaborazione, rules[i], 360, 0, 840);
        line->setGeometry(r.left() - 1, r.top(), 3, r.height());
    }
}

void DrillWindow::buildMenu()
{
    const shell::ProgramVariant &v = m_session.variant();
    QMenu *file = menuBar()->addMenu(v.start.fileMenu);
    file->setObjectName(QStringLiteral("mnuFile"));
    const QString entry = m_variant.viewMenuEntry;
    m_viewEntry = file->addAction(entry.isEmpty() ? QStringLiteral("Visualizza") : entry);
    m_viewEntry->setObjectName(QStringLiteral("mnuVisualizza"));
    m_viewEntry->setVisible(!entry.isEmpty());
    connect(m_viewEntry, &QAction::triggered, this, &DrillWindow::view);
    if (m_variant.menuSeparator)
        file->addSeparator()->setObjectName(QStringLiteral("mnuSeparatore"));
    QAction *esci = file->addAction(QStringLiteral("Esci"));
    esci->setObjectName(QStringLiteral("mnuEsci"));
    connect(esci, &QAction::triggered, this, &QWidget::close);
}

void DrillWindow::setInstruction(const QString &text)
{
    m_instruction->setText(text);
}

void DrillWindow::applyTheme(int modeIndex)
{
    m_flow.applyTheme(modeIndex);
    render();
}

void DrillWindow::newSeries()
{
    m_flow.newSeries();
    render();
}

void DrillWindow::nextOperation()
{
    m_flow.nextOperation();
    render();
}

void DrillWindow::nextExercise()
{
    m_flow.nextExercise();
    render();
}

void DrillWindow::verify()
{
    handle(m_flow.verify(m_answer->text()));
}

void DrillWindow::enter()
{
    handle(m_flow.enter(m_answer->text()));
}

void DrillWindow::view()
{
    if (m_openResults)
        m_openResults();
}

void DrillWindow::handle(DrillFlow::Outcome outcome)
{
    platform::MessageBoxes &boxes = m_session.platform().messages;
    switch (outcome) {
    case DrillFlow::Outcome::Ignored:
        return;
    case DrillFlow::Outcome::EmptyRefused:
        boxes.show(this, QStringLiteral("Hai dimenticato il risultato"), QStringLiteral("distrazione"),
                   platform::MessageButtons::Ok);
        render();
        return;
    case DrillFlow::Outcome::Judged:
        render();
        return;
    case DrillFlow::Outcome::SeriesDone: {
        render();
        const platform::MessageAnswer answer =
            boxes.show(this, endOfSeriesText(m_variant), endOfSeriesTitle(), platform::MessageButtons::YesNo,
                       platform::MessageIcon::Information);
        const DrillFlow::AfterQuestion after = m_flow.answerEndOfSeries(answer == platform::MessageAnswer::Yes);
        render();
        if (after.openResults)
            view();
        if (after.closeWindow)
            close();
        return;
    }
    }
}

void DrillWindow::answerClicked()
{
    // After the judgement a click in the box moves on to the next-operation button.
    if (m_operazione->isVisible() && m_operazione->isEnabled())
        m_operazione->setFocus(Qt::MouseFocusReason);
}

void DrillWindow::background(QWidget *widget, const QColor &colour)
{
    if (changes(m_given[widget].back, colour))
        platform::setBackground(widget, colour);
}

void DrillWindow::foreground(QWidget *widget, const QColor &colour)
{
    if (changes(m_given[widget].fore, colour))
        platform::setForeground(widget, colour);
}

void DrillWindow::face(QPushButton *button, const QColor &colour)
{
    // No colour keeps the face the theme gives.
    if (colour.isValid() && changes(m_given[button].face, colour))
        platform::setButtonFace(button, colour);
}

void DrillWindow::render()
{
    DrillScreen &s = m_flow.screen();

    background(this, s.windowBack);
    background(client(), s.windowBack);
    background(m_panel, s.panelBack);
    background(m_answer, s.panelBack);
    background(m_valutazione, s.frameBack);
    background(m_elaborazione, s.frameBack);
    for (QPushButton *b : {m_verifica, m_operazione, m_fine, m_placeholder})
        face(b, s.paintedButtonFace);
    const std::uint32_t design = m_variant.layout.buttonRowFace;
    const QColor otherFace = s.paintsExerciseAndView ? s.paintedButtonFace
                                                     : ((design & 0x80000000u) ? QColor() : bgr(design));
    face(m_esercizio, otherFace);
    face(m_viewButton, otherFace);

    m_header->setText(s.header);
    background(m_header, s.headerBack);
    foreground(m_header, s.headerText);
    background(m_instruction, s.instructionBack);
    foreground(m_instruction, s.instructionText);

    m_number1->setText(s.number1);
    m_number2->setText(s.number2);
    m_sign->setText(s.sign);
    m_equals->setText(s.equals);
    moveTo(m_number1, m_designed.value(m_number1), s.left1);
    moveTo(m_number2, m_designed.value(m_number2), s.left2);
    moveTo(m_answer, m_designed.value(m_answer), s.leftAnswer);
    moveTo(m_sign, m_designed.value(m_sign), s.leftSign);
    moveTo(m_equals, m_designed.value(m_equals), s.leftEquals);

    if (m_answer->text() != s.answer)
        m_answer->setText(s.answer);
    m_answer->setReadOnly(s.answerLocked);
    foreground(m_answer, s.answerText);

    m_verdict->setText(s.verdict);
    m_prompt->setText(s.prompt);
    m_right->setText(s.rightStars);
    m_wrong->setText(s.wrongStars);
    m_exerciseNo->setText(s.exerciseNo);
    m_operationNo->setText(s.operationNo);
    m_partial->showTime(s.partialTime);
    m_total->showTime(s.totalTime);

    // What shows comes out before what goes: a focused button that hides hands the focus on
    // to the next one in the tab order, and that must already be there (after a click on
    // CmdVerifica, CmdOperazione), or the focus falls back into the locked answer box.
    const std::pair<QWidget *, bool> shown[] = {{m_verifica, s.verificaVisible}, {m_operazione, s.operazioneVisible},
                                                {m_esercizio, s.esercizioVisible}, {m_fine, s.fineVisible},
                                                {m_viewButton, s.viewVisible},     {m_prompt, s.promptVisible}};
    for (bool showing : {true, false})
        for (const auto &[widget, visible] : shown)
            if (visible == showing)
                widget->setVisible(visible);

    switch (s.focus) {
    case DrillScreen::Focus::Keep: break;
    case DrillScreen::Focus::Answer: m_answer->setFocus(Qt::OtherFocusReason); break;
    case DrillScreen::Focus::NextOperation: m_operazione->setFocus(Qt::OtherFocusReason); break;
    case DrillScreen::Focus::NextExercise: m_esercizio->setFocus(Qt::OtherFocusReason); break;
    }
    s.focus = DrillScreen::Focus::Keep;
}

} // namespace drill
