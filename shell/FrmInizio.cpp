// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmInizio.h"

#include "AccessibleNames.h"
#include "FrmSfondo.h"
#include "Pictures.h"
#include "Session.h"

#include "platform/Colours.h"
#include "platform/Controls.h"
#include "platform/Palettes.h"
#include "platform/ScaledTwips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace shell {

using platform::bgr;

namespace {

// Builds the start window from the variant's start row and turns a press of a range button into
// the settings of the working window. A press stores the bounds and level, then the selected mode,
// and only then opens the working window. The mode list is read at that moment, so changing the
// selection has no effect by itself. The settings and both other windows are reached through the
// session, which must outlive this one. Closing this window closes the background too.
constexpr int clientWidth = 11880;
constexpr int clientHeight = 8310;

const char *creditsText = "Programma per esercitarsi nelle quattro operazioni - scuola primaria";

QString catalogueText(const ProgramVariant &v)
{
    // A drill program named "abc" gives "Cod. catalogo ES-ABC"; a worksheet program has SC in
    // place of ES.
    return QStringLiteral("Cod. catalogo %1-%2").arg(v.family == Family::Drill ? "ES" : "SC").arg(v.name.toUpper());
}

// The start window's picture, drawn to fit whatever size and pixel density it is given.
class OperationsPicture : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintOperations(painter, rect());
    }
};

} // namespace

FrmInizio::FrmInizio(Session &session) : platform::Form(QStringLiteral("FrmInizio")), m_session(session)
{
    // Comes first, because it creates the m_combo that the loop fills and the controls that are
    // given accessible names.
    build();
    // Load step: the three modes, the first one selected.
    for (const ModeRow &mode : m_session.variant().modes)
        m_combo->addItem(mode.listText);
    // Nothing is connected to the list's signals, so this only shows the choice; applyModeStep()
    // reads it at the press of a range button.
    m_combo->setCurrentIndex(0);
    makeStartWindowAccessible(this, m_session.variant().family);
}

void FrmInizio::build()
{
    const ProgramVariant &v = m_session.variant();
    const StartWindowRow &row = v.start;
    QWidget *area = client();

    setWindowTitle(row.caption);
    setBorder(row.border);
    // At 96 dots per inch a pixel is 15 twips, so 11880 by 8310 comes to 792 by 554 pixels.
    setClientTwips(clientWidth, clientHeight);
    platform::setBackground(this, bgr(row.background));
    // The client area is a widget of its own and takes the same colour as the form around it.
    platform::setBackground(area, bgr(row.background));

    QMenu *file = menuBar()->addMenu(row.fileMenu);
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *esci = file->addAction(QStringLiteral("Esci"));
    esci->setObjectName(QStringLiteral("mnuEsci"));
    connect(esci, &QAction::triggered, this, &FrmInizio::exit);
    QAction *info = menuBar()->addAction(QStringLiteral("?"));
    info->setObjectName(QStringLiteral("mnuInfo"));
    connect(info, &QAction::triggered, this, &FrmInizio::showInformation);

    // The banner is made before the titles because Qt stacks later siblings on top: made
    // afterwards, it would cover them. The inner shape is inset by 180 on the left and right and
    // 90 above and below, hence the 360 and 180 taken from its size: a banner 3000 by 900 gets an
    // inner shape 2640 by 720.
    if (row.banner) {
        const platform::Place b = row.bannerPlace;
        new platform::Shape(area, QStringLiteral("Shape1"), b, bgr(0x00C0C000), bgr(0x00C0C000), 2);
        new platform::Shape(area, QStringLiteral("Shape2"), {b.left + 180, b.top + 90, b.width - 360, b.height - 180},
                            bgr(0x00FFFF80), QColor(), 0);
    }
    for (const LabelRow &title : row.titles) {
        QLabel *label = platform::makeLabel(area, title.name, title.text, title.place);
        label->setAlignment(Qt::AlignCenter);
        // A title of one word fills the first label; the second has nothing to show.
        label->setVisible(!title.text.isEmpty());
        platform::applyTextStyle(label, row.titleStyle);
        platform::setBackground(label, bgr(row.titleBack));
        platform::setForeground(label, bgr(row.titleText));
    }
    // An empty name means that this program has no family label, so none is created.
    if (!row.family.name.isEmpty()) {
        QLabel *label = platform::makeLabel(area, row.family.name, row.family.text, row.family.place);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        platform::applyTextStyle(label, row.familyStyle);
        platform::setForeground(label, bgr(0x000000FF));
    }

    m_combo = new platform::ComboBox(area);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setEditable(false);
    platform::placeTwips(m_combo, row.comboPlace.left, row.comboPlace.top, row.comboPlace.width,
                         row.comboPlace.height);
    platform::applyTextStyle(m_combo, row.comboStyle);
    QPalette comboPalette = m_combo->palette();
    // Both roles take the same colour, since a style may paint the closed box from one and the
    // list from the other.
    comboPalette.setColor(QPalette::Button, bgr(0x00C0FFFF));
    comboPalette.setColor(QPalette::Base, bgr(0x00C0FFFF));
    m_combo->setPalette(comboPalette);

    auto *image = new OperationsPicture(area);
    image->setObjectName(QStringLiteral("Image1"));
    platform::placeTwips(image, row.imagePlace.left, row.imagePlace.top, row.imagePlace.width,
                         row.imagePlace.height);

    // Child positions count from the parent's corner, so the button places in a row with a frame
    // are relative to the frame, not to the client area.
    QWidget *buttonParent = area;
    if (row.hasFrame) {
        QGroupBox *frame = platform::makeFrame(area, QStringLiteral("Frame1"), QString(), row.framePlace,
                                               row.frameBorder);
        platform::setBackground(frame, bgr(row.frameBack));
        buttonParent = frame;
    }
    for (std::size_t k = 0; k < row.buttons.size(); ++k) {
        const RangeButtonRow &b = row.buttons[k];
        QPushButton *button = platform::makeButton(buttonParent, b.name, b.caption, b.place);
        platform::applyTextStyle(button, row.buttonStyle);
        platform::setButtonFace(button, bgr(row.buttonFace));
        // k is captured by value: the click comes long after the loop has ended. It is the
        // position in row.buttons, which pressRange() looks up again.
        connect(button, &QPushButton::clicked, this, [this, k] { pressRange(int(k)); });
        m_rangeButtons.push_back(button);
    }
    // Enter presses the focused button. The default button takes Enter as it is: auto-default as
    // well, it would stop being the default as soon as the focus left it.
    for (QPushButton *button : m_rangeButtons)
        button->setAutoDefault(true);
    // front() needs at least one button, so a row with this flag set must list one.
    if (row.command1IsDefault) {
        m_rangeButtons.front()->setAutoDefault(false);
        m_rangeButtons.front()->setDefault(true);
    }

    // Without a frame buttonParent is still the client area, so exitInFrame then makes no
    // difference.
    QPushButton *exitButton = platform::makeButton(row.exitInFrame ? buttonParent : area, row.exitName,
                                                   row.exitCaption, row.exitPlace);
    platform::applyTextStyle(exitButton, row.exitStyle);
    platform::setButtonFace(exitButton, bgr(0x00C0E0FF));
    exitButton->setAutoDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &FrmInizio::exit);

    QLabel *credits = platform::makeLabel(area, QStringLiteral("LblCrediti"), QString::fromUtf8(creditsText),
                                          {120, 7590, 11640, 300});
    credits->setAlignment(Qt::AlignCenter);
    platform::applyTextStyle(credits, {QStringLiteral("Arial"), 9, QFont::Bold});
    platform::setForeground(credits, bgr(0x00800000));
    QLabel *catalogue = platform::makeLabel(area, QStringLiteral("LblCatalogo"), catalogueText(v),
                                            {120, 7920, 11640, 300});
    catalogue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::applyTextStyle(catalogue, {QStringLiteral("Arial"), 8, QFont::Normal});

    // The list starts with the focus, so the arrow keys choose a mode straight away.
    m_combo->setFocus();
}

// The index counts from 0 and must be a position in start.buttons. All the settings are written
// before open() is called, so the working window opens with the complete choice.
void FrmInizio::pressRange(int index)
{
    const RangeButtonRow &b = m_session.variant().start.buttons.at(std::size_t(index));
    PracticeSettings &settings = m_session.settings();
    settings.rangeMin = b.rangeMin;
    settings.rangeMax = b.rangeMax;
    settings.level = b.level;
    // Drill programs leave rangeCaption as it was, which is empty.
    if (m_session.variant().family == Family::Worksheet)
        settings.rangeCaption = b.rangeCaption;
    applyModeStep();
    m_session.working().open();
}

// Copies the selected mode into the settings, then tells the working window its index.
// pressRange() calls it before open().
void FrmInizio::applyModeStep()
{
    const ProgramVariant &v = m_session.variant();
    // A combo box with no selection reports -1; the first mode is used then.
    const int index = qMax(0, m_combo->currentIndex());
    const ModeRow &mode = v.modes.at(std::size_t(index));
    PracticeSettings &settings = m_session.settings();
    // typeEnd is one past the last type: 3 and 6 stand for types 3, 4 and 5.
    settings.typeFirst = mode.typeFirst;
    settings.typeEnd = mode.typeEnd;
    // Each family fills only its own fields: the panel colour for drills, the two texts for
    // worksheets.
    if (v.family == Family::Drill) {
        settings.panelColour = drillTheme(index).panel;
    } else {
        settings.modeCaption = mode.instruction;
        settings.objective = v.objective;
    }
    m_session.working().applyMode(index);
}

void FrmInizio::showInformation()
{
    platform::Platform &p = m_session.platform();
    // The message appears only when the launcher reports failure; the start window stays open
    // either way.
    if (!p.launcher.start(QStringLiteral("qolbex.exe")))
        p.messages.show(this, QStringLiteral(" File mancante"), m_session.variant().productName,
                        platform::MessageButtons::Ok);
}

// The menu item and the exit button both come here, and close() leads to closeEvent(), so they end
// the program just as the window's own close button does.
void FrmInizio::exit()
{
    close();
}

void FrmInizio::closeEvent(QCloseEvent *event)
{
    // Every way out closes the background first, then this window; working windows stay.
    if (FrmSfondo *background = m_session.background())
        background->close();
    // Accepted without a question to the pupil, even when there was no background left to close.
    event->accept();
    platform::Form::closeEvent(event);
}

void FrmInizio::keyPressEvent(QKeyEvent *event)
{
    // Keys nobody else took reach the window: Enter then presses the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // click() emits the same signal as the mouse, so the press goes through pressRange(0).
    // Returning here keeps the base class from handling the key as well.
    if (enter && m_session.variant().start.command1IsDefault) {
        m_rangeButtons.front()->click();
        return;
    }
    platform::Form::keyPressEvent(event);
}

} // namespace shell
