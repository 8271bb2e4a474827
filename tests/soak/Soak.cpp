// SPDX-License-Identifier: GPL-3.0-or-later
#include "Soak.h"

#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

#include <cmath>

namespace soak {

namespace {

// Plays random input, drawn from one seeded generator, into a running session through its real
// widgets. play() repeats oneEvent(), settle(), genericInvariants() and the family's own check,
// and stops at the first rule broken. oneEvent() sets up the fake clock, printers and message
// answers before it touches a window, because the program may use them while the action is still
// running. m_pressed, m_stallsSeen and m_messagesSeen carry what happened from one event to the
// check after it. An event that finds no window left ends the session and starts a new one with
// the same fakes.
bool showing(const QWidget *w) { return w && w->isVisible() && !w->isHidden(); }

// A nameless window is passed over, which keeps m_otherApplication out of the list. Minimised
// windows stay in it.
QList<QWidget *> programWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (showing(w) && !w->objectName().isEmpty() && !qobject_cast<QMenu *>(w))
            windows.append(w);
    return windows;
}

// Qt still calls a minimised window visible, so showing() does not tell the two apart and callers
// ask this as well.
bool minimised(const QWidget *w)
{
    return w->windowState() & Qt::WindowMinimized;
}

// The windows a person can reach: not the ones minimised to the task bar.
QList<QWidget *> reachable(const QList<QWidget *> &windows)
{
    QList<QWidget *> kept;
    for (QWidget *w : windows)
        if (!minimised(w))
            kept.append(w);
    return kept;
}

// isVisibleTo() looks at the widget within its window and says nothing of the window itself, hence
// the two further tests on the window.
bool usable(const QWidget *w)
{
    return w->isVisibleTo(w->window()) && w->isEnabled() && w->window()->isVisible() && !minimised(w->window());
}

// genericInvariants() compares whole message texts with this, so it must match the program's
// wording letter for letter.
const QString printProblem = QStringLiteral("Problema di stampa nella stampante utilizzata.");

// The list must not be empty: the upper bound would be -1, below the lower one. Callers test for
// that first.
template <typename T> T pick(std::mt19937_64 &rng, const QList<T> &list)
{
    return list.at(int(std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(rng)));
}

// "ESCI", "E S C I", "Esci": the ways out of a window.
bool leaves(QString text)
{
    // The ampersand marks a menu or button shortcut, so "&Esci" and "E S C I" both come down to
    // the same four letters.
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('&'));
    return text.compare(QLatin1String("ESCI"), Qt::CaseInsensitive) == 0;
}

// Serves buttons and menu actions alike, as both have text() and objectName(). The list can come
// out empty, so callers test it again before pick().
template <typename T> void dropLeaving(QList<T *> &list)
{
    QList<T *> kept;
    for (T *item : list)
        if (!leaves(item->text()) && item->objectName() != QLatin1String("CmdFine"))
            kept.append(item);
    list = kept;
}

void settle()
{
    // processEvents() leaves deferred deletions queued when no event loop is running, so they are
    // sent by hand. The second round handles what the first round's deletions and handlers posted.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

Player::Player(shell::Program program, Family family, std::uint64_t seed)
    : m_program(program), m_family(std::move(family)), m_rng(seed)
{
    m_fakes.random.strict = false;
    // As the real printer waits for a stalled service: the windows paint, the person's input waits.
    m_fakes.printers.whileWaiting = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    m_otherApplication = std::make_unique<QWidget>();
    m_otherApplication->resize(200, 100);
    // Comes last because the session starts at once and uses the fakes set up above.
    startProgram();
}

// Windows are closed and the session dropped while the other members still exist, instead of
// leaving it to their destruction in turn.
Player::~Player()
{
    endProgram();
}

// Also called by oneEvent() after endProgram(). The fakes are not reset, so the clock and the
// counts of calls and stalls run on from one session to the next.
void Player::startProgram()
{
    m_session = std::make_unique<shell::Session>(shell::variant(m_program), m_fakes.platform, m_family.windows);
    m_session->start();
    settle();
    watchRangeButtons();
}

// The start window is the context of each connection, so the connections go with it and a new
// session needs this call again. A click by mouse or by keyboard sets the mark.
void Player::watchRangeButtons()
{
    shell::FrmInizio *start = m_session->startWindow();
    if (!start)
        return;
    for (QAbstractButton *b : start->findChildren<QAbstractButton *>())
        if (b->objectName().startsWith(QLatin1String("Command")) && !leaves(b->text()))
            QObject::connect(b, &QAbstractButton::clicked, start, [this] { m_pressed = Press::Range; });
}

void Player::endProgram()
{
    for (QWidget *w : programWindows())
        w->close();
    // Deletions the closing windows asked for are carried out while the session still exists; the
    // second settle() clears what its destruction queued.
    settle();
    m_session.reset();
    settle();
}

QString Player::genericInvariants()
{
    // A name may show once. A second copy of a window, even a minimised one, is a broken rule.
    QMap<QString, int> count;
    for (QWidget *w : programWindows())
        ++count[w->objectName()];
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > 1)
            return QStringLiteral("%1 windows named %2").arg(it.value()).arg(it.key());

    // What a background click or a range button brings forward is there to be seen.
    const Press pressed = std::exchange(m_pressed, Press::None);
    // The mark was taken and cleared just above, so it is judged in this one check. A background
    // click must bring the start window forward, a range button the working window.
    if (pressed != Press::None && m_session) {
        QWidget *forward = pressed == Press::Background ? m_session->startWindow() : m_session->working().window();
        const char *what = pressed == Press::Background ? "the background click" : "the range button";
        if (!forward)
            return QStringLiteral("%1 brought no window forward").arg(QLatin1String(what));
        if (!forward->isVisible())
            return QStringLiteral("%1 left %2 hidden").arg(QLatin1String(what), forward->objectName());
        if (minimised(forward))
            return QStringLiteral("%1 left %2 minimised").arg(QLatin1String(what), forward->objectName());
    }

    // A print service that stalled is reported, never taken for a page printed.
    const int stalls = m_fakes.printers.stalls - std::exchange(m_stallsSeen, m_fakes.printers.stalls);
    // Counts the print problem messages added since the last check. With 3 stalls in all and 1
    // seen before, 2 are new, and a single message among the new calls breaks the rule. More
    // messages than stalls are accepted.
    int problems = 0;
    const std::vector<platform::testing::MessageCall> &calls = m_fakes.messages.calls;
    for (std::size_t i = m_messagesSeen; i < calls.size(); ++i)
        problems += calls[i].text == printProblem;
    m_messagesSeen = calls.size();
    if (problems < stalls)
        return QStringLiteral("%1 stalled print services, %2 print problems told").arg(stalls).arg(problems);
    return {};
}

// The window manager's minimise button, "show desktop", and the task bar bringing a window back.
QString Player::minimiseOrRestore()
{
    const QList<QWidget *> windows = programWindows();
    QList<QWidget *> down;
    for (QWidget *w : windows)
        if (minimised(w))
            down.append(w);
    const QList<QWidget *> up = reachable(windows);
    // With windows both up and down a coin decides; with none up it has to be a restore. The coin
    // is drawn in the mixed case alone.
    const bool restore = !down.isEmpty() && (up.isEmpty() || std::uniform_int_distribution<int>(0, 1)(m_rng));
    if (restore) {
        QWidget *w = pick(m_rng, down);
        // Clears this one bit, so a window that was maximised comes back maximised.
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
        w->activateWindow();
        return QStringLiteral("restore %1 from the task bar").arg(w->objectName());
    }
    // Windows that are down with none up were dealt with above, so this is reached when there are
    // no windows at all.
    if (up.isEmpty())
        return QStringLiteral("nothing to minimise");
    const bool everything = std::uniform_int_distribution<int>(0, 9)(m_rng) == 0;
    const QList<QWidget *> going = everything ? up : QList<QWidget *>{pick(m_rng, up)};
    for (QWidget *w : going)
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
    // Counts windows, not events: showing the desktop with three windows up adds three.
    m_minimised += going.size();
    // The window manager hands the focus on: to a window of the program still up, or elsewhere.
    const QList<QWidget *> left = reachable(windows);
    // Minimising through setWindowState() may leave the active window unset or pointing at a
    // window now down. Focus is then given to a window still up or, with none left, to the other
    // application.
    if (QWidget *active = QApplication::activeWindow(); !active || minimised(active)) {
        if (!left.isEmpty()) {
            pick(m_rng, left)->activateWindow();
        } else {
            m_otherApplication->show();
            m_otherApplication->activateWindow();
        }
    }
    return everything ? QStringLiteral("show the desktop") : QStringLiteral("minimise %1").arg(going.front()->objectName());
}

QString Player::oneEvent()
{
    // Draws from 0 to 99, so chance(100) is always true and chance(5) holds for 0 to 4. number()
    // includes both its bounds.
    auto chance = [this](int percent) { return std::uniform_int_distribution<int>(0, 99)(m_rng) < percent; };
    auto number = [this](int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); };

    // Time passes by a little or a lot, now and then across midnight, and the system's time is
    // now and then set back or forward.
    if (chance(40))
        m_fakes.clock.advance(std::uniform_real_distribution<double>(0.0, chance(5) ? 4000.0 : 30.0)(m_rng));
    if (chance(2))
        m_fakes.clock.stepWall(std::uniform_real_distribution<double>(-7200.0, 7200.0)(m_rng));
    // The printer fails now and then, and its print service stops answering.
    if (chance(3))
        m_fakes.printers.failAtCall = chance(50) ? 0 : m_fakes.printers.calls + number(1, 40);
    // Drawn afresh at each event, unlike the failure and stall settings, which stand until a later
    // draw changes them.
    m_fakes.printers.missing = chance(1);
    if (chance(3)) {
        m_fakes.printers.lookupStalls = chance(10);
        m_fakes.printers.sendingStalls = chance(10);
    }
    // Every question is answered, one way or the other, now and then after an Escape or a
    // click on its close box, which it refuses.
    while (m_fakes.messages.answers.size() < 4) {
        // An empty optional is the Escape or the close box. The queue is filled before anything is
        // clicked because a question can come up while the click is still being handled.
        if (chance(15))
            m_fakes.messages.answers.push_back(std::nullopt);
        else
            m_fakes.messages.answers.push_back(chance(50) ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
    }

    // Minimised windows count here, so a program wholly on the task bar is not taken for one that
    // has ended.
    const QList<QWidget *> all = programWindows();
    if (all.isEmpty()) {
        endProgram();
        startProgram();
        // play() compares this exact text to count restarts, so both must change together.
        return QStringLiteral("program ended, started again");
    }
    // When every window is down, minimiseOrRestore() is sure to restore one, and the events below
    // always have a reachable window to work on.
    if (chance(2) || reachable(all).isEmpty())
        return minimiseOrRestore();
    const QList<QWidget *> windows = reachable(all);
    QWidget *active = QApplication::activeWindow();
    if (!active || !windows.contains(active))
        active = pick(m_rng, windows);

    // A pupil at work stays in one window for a while, then wanders off.
    if (std::uniform_int_distribution<int>(0, 999)(m_rng) < (m_focused ? 3 : 20))
        m_focused = !m_focused;
    // The mode above flips with 3 chances in 1000 while focused and 20 in 1000 otherwise, so
    // focused stretches run to some 333 events and the others to some 50. In them three events in
    // ten try the right answer, which random digits would seldom hit. A family without an answer
    // function skips this.
    if (m_focused && chance(30) && m_family.answer) {
        const QString answer = m_family.answer(*m_session);
        if (!answer.isEmpty() && active == m_session->working().window() && active->focusWidget()) {
            // Kept in one pointer so that Return goes to the box that got the digits, even if
            // typing moved the focus.
            QWidget *box = active->focusWidget();
            QTest::keyClicks(box, answer);
            QTest::keyClick(box, Qt::Key_Return);
            return QStringLiteral("answer %1 in %2").arg(answer, box->objectName());
        }
    }
    // Focused play draws clicks (0 to 29) and keys (30 to 64) and nothing else. Unfocused play
    // adds pasting, lists, menus, the background, activation and closing, so no window is closed
    // by the last branch in a focused stretch.
    const int kind = m_focused ? number(0, 64) : number(0, 99);
    if (kind < 30) {
        // Mostly the window in front, as a person works in one window at a time.
        QList<QAbstractButton *> buttons;
        // The range is evaluated once, so a single draw settles it for the whole click: the active
        // window, or in one unfocused click out of five all reachable windows.
        for (QWidget *w : m_focused || chance(80) ? QList<QWidget *>{active} : windows)
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                if (usable(b))
                    buttons.append(b);
        if (buttons.isEmpty())
            return QStringLiteral("no button to click");
        // Leaving ends the run and starts it afresh; keep it rare enough for whole series to happen.
        if (!chance(10))
            dropLeaving(buttons);
        if (buttons.isEmpty())
            return QStringLiteral("no button to click");
        // Activating the window below can delete the button, and QPointer then turns null instead
        // of dangling.
        QPointer<QAbstractButton> b = pick(m_rng, buttons);
        // Built before the click, which may destroy the button and its window.
        const QString what = QStringLiteral("click %1/%2").arg(b->window()->objectName(), b->objectName());
        // A press on a window behind activates it first, and the program answers the activation
        // (a drill window coming back starts a new series) before the press arrives. Clicked at
        // once, the activation came after the click and undid what the click had just done.
        if (QWidget *window = b->window(); window != QApplication::activeWindow()) {
            window->activateWindow();
            settle();
            if (!b || !usable(b))
                return what + QStringLiteral(", gone as its window came forward");
        }
        QTest::mouseClick(b, Qt::LeftButton);
        return what;
    }
    if (kind < 65) {
        // The order matters: the common draw below takes indexes 0 to 11, the ten digits and the
        // two Enter keys. Other draws use the whole list.
        static const QList<int> keys{Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,      Qt::Key_5,
                                     Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_Return, Qt::Key_Enter,
                                     Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape,
                                     Qt::Key_Space, Qt::Key_A, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Delete};
        // Digits and Enter most of the time, as a pupil answering.
        const int key = chance(70) ? keys.at(number(0, 11)) : pick(m_rng, keys);
        QWidget *target = active->focusWidget() ? active->focusWidget() : active;
        const QString what = QStringLiteral("key %1 to %2/%3").arg(key, 0, 16).arg(active->objectName(), target->objectName());
        QTest::keyClick(target, Qt::Key(key));
        return what;
    }
    if (kind < 70) {
        // Pasted text arrives in one piece and not key by key: too long, mixed with letters, in
        // another script's digits, with a minus or a leading space.
        static const QStringList pasted{QStringLiteral("12"), QStringLiteral("123456789"), QStringLiteral("ab3"),
                                        QStringLiteral("٣٤"), QStringLiteral("-5"), QStringLiteral(" 7")};
        const QString text = pick(m_rng, pasted);
        QApplication::clipboard()->setText(text);
        QWidget *target = active->focusWidget() ? active->focusWidget() : active;
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste \"%1\" to %2").arg(text, target->objectName());
    }
    if (kind < 75) {
        QList<QComboBox *> combos;
        for (QWidget *w : windows)
            for (QComboBox *c : w->findChildren<QComboBox *>())
                if (usable(c) && c->count() > 0)
                    combos.append(c);
        if (combos.isEmpty())
            return QStringLiteral("no list to change");
        QComboBox *c = pick(m_rng, combos);
        // Boxes without entries were left out above, so the upper bound is at least 0.
        const int index = number(0, int(c->count() - 1));
        c->setCurrentIndex(index);
        return QStringLiteral("choose %1 in %2").arg(index).arg(c->objectName());
    }
    if (kind < 80) {
        // Goes one level down from each menu bar and triggers entries directly, without opening
        // the menu.
        QList<QAction *> actions;
        for (QWidget *w : windows)
            for (QMenuBar *bar : w->findChildren<QMenuBar *>())
                for (QAction *menu : bar->actions())
                    if (menu->isVisible() && menu->isEnabled() && menu->menu())
                        for (QAction *a : menu->menu()->actions())
                            if (a->isVisible() && a->isEnabled() && !a->isSeparator())
                                actions.append(a);
        if (actions.isEmpty())
            return QStringLiteral("no menu entry");
        if (!chance(10))
            dropLeaving(actions);
        if (actions.isEmpty())
            return QStringLiteral("no menu entry");
        QAction *a = pick(m_rng, actions);
        const QString what = QStringLiteral("menu %1").arg(a->objectName());
        a->trigger();
        return what;
    }
    if (kind < 85) {
        if (shell::FrmSfondo *background = m_session->background(); showing(background) && !minimised(background)) {
            if (chance(50))
                QTest::mouseDClick(background, Qt::LeftButton, {}, QPoint(3, 3));
            else
                QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(3, 3));
            // Tells genericInvariants() to expect the start window visible and not minimised after
            // this event.
            m_pressed = Press::Background;
            return QStringLiteral("click the background");
        }
        return QStringLiteral("no background");
    }
    if (kind < 93) {
        if (chance(25)) {
            m_otherApplication->show();
            m_otherApplication->activateWindow();
            // Lets the program handle losing the focus before it gets it back; otherwise the two
            // changes could run into one.
            settle();
            QWidget *back = pick(m_rng, windows);
            back->activateWindow();
            return QStringLiteral("another application, then back to %1").arg(back->objectName());
        }
        QWidget *w = pick(m_rng, windows);
        w->raise();
        w->activateWindow();
        return QStringLiteral("activate %1").arg(w->objectName());
    }
    // Closing the start window or the background ends the program; keep that rarer.
    QList<QWidget *> closable;
    // With a start window, a background and a drill window up, the drill window is in the list for
    // certain and each of the others one time in twenty. With just the start window up, mostly
    // nothing is closed.
    for (QWidget *w : windows)
        if (chance(w == m_session->startWindow() || w == m_session->background() ? 5 : 100))
            closable.append(w);
    if (closable.isEmpty())
        return QStringLiteral("nothing closed");
    QWidget *w = pick(m_rng, closable);
    const QString what = QStringLiteral("close %1").arg(w->objectName());
    w->close();
    return what;
}

// Event numbers start at 0 in each call, while the totals for minimised windows and stalls belong
// to the player and are filled in when the run gets to its end.
Outcome Player::play(long events)
{
    Outcome outcome;
    QStringList recent;
    for (long i = 0; i < events; ++i) {
        const QString what = oneEvent();
        if (what == QLatin1String("program ended, started again")) {
            ++outcome.restarts;
            // The restart is noticed one event late, so the last entry in recent is the event
            // before it, after which no window was left.
            if (qEnvironmentVariableIsSet("SOAK_DEBUG") && !recent.isEmpty())
                qInfo("%s", qPrintable(recent.last()));
        }
        // Checks must see the program at rest, with queued repaints, activations and deletions
        // done.
        settle();
        recent.append(QStringLiteral("%1: %2").arg(i).arg(what));
        if (recent.size() > 12)
            recent.removeFirst();
        // The family's check runs only if the general rules hold, so the first break is the one
        // reported. A failure at event 57 lists events 46 to 57.
        QString broken = genericInvariants();
        if (broken.isEmpty() && m_session && m_family.invariants)
            broken = m_family.invariants(*m_session);
        if (!broken.isEmpty()) {
            outcome.passed = false;
            outcome.failedAt = i;
            outcome.what = broken + QStringLiteral("\nlast events:\n  ") + recent.join(QStringLiteral("\n  "));
            return outcome;
        }
    }
    outcome.minimised = m_minimised;
    outcome.stalls = m_fakes.printers.stalls;
    return outcome;
}

} // namespace soak
