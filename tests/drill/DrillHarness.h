// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One drill program run as a pupil meets it: the background, the start window and the drill
// window on fake platform seams, with a results window that only records that it was opened.

#include "drill/DrillWindow.h"
#include "drill/DrillWorkingWindow.h"

#include "platform/ActivationWatch.h"
#include "platform/Colours.h"
#include "platform/Form.h"
#include "platform/testing/Fakes.h"
#include "platform/Twips.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace drilltest {

using shell::Program;

// The draw r that gives x for a number drawn as lo + int((hi - lo + 1) r).
inline double drawFor(int x, int lo, int hi)
{
    return (x - lo + 0.5) / (hi - lo + 1);
}

// Closing hands the activation back to the drill window, as the results window does.
class ResultsStandIn final : public platform::Form
{
public:
    explicit ResultsStandIn(QWidget *returnTo) : platform::Form(QStringLiteral("FrmStampa")), m_returnTo(returnTo)
    {
        setClientTwips(6000, 4000);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_returnTo && m_returnTo->isVisible())
            platform::bringForward(m_returnTo);
        platform::Form::closeEvent(event);
    }

private:
    QPointer<QWidget> m_returnTo;
};

class FakeResults final : public drill::ResultsView
{
public:
    FakeResults(shell::Session &session, int &opens, int &fontLoads)
        : m_session(session), m_opens(opens), m_fontLoads(fontLoads)
    {
    }
    ~FakeResults() override { delete m_window.data(); }

    void open() override
    {
        ++m_opens;
        if (!m_window)
            m_window = new ResultsStandIn(m_session.working().window());
        platform::bringForward(m_window);
    }
    void loadFonts() override { ++m_fontLoads; }
    QWidget *window() const override { return m_window.data(); }

private:
    shell::Session &m_session;
    int &m_opens;
    int &m_fontLoads;
    QPointer<platform::Form> m_window;
};

struct Harness
{
    // boxes: real message boxes in place of the fake ones, for tests of the boxes themselves.
    explicit Harness(Program program, platform::MessageBoxes *boxes = nullptr)
        : seams{fakes.clock,    fakes.random,   boxes ? *boxes : fakes.messages,
                fakes.beeper,   fakes.launcher, fakes.printers},
          session(shell::variant(program), seams, [this](shell::Session &s) {
              return drill::makeDrillWindow(s, [this](shell::Session &s, drill::DrillRecords &) {
                  auto view = std::make_unique<FakeResults>(s, resultsOpened, resultsFontLoads);
                  results = view.get();
                  return view;
              });
          })
    {
        fakes.random.strict = false; // a missing draw shows as script left over or too short
        session.start();
    }

    shell::FrmInizio *start() const { return session.startWindow(); }
    drill::DrillWindow *window() { return qobject_cast<drill::DrillWindow *>(session.working().window()); }
    QWidget *resultsWindow() const { return results ? results->window() : nullptr; }

    template <typename T = QWidget>
    T *control(const QString &name)
    {
        drill::DrillWindow *w = window();
        if (!w)
            return nullptr;
        if (w->objectName() == name)
            return qobject_cast<T *>(w);
        return w->findChild<T *>(name);
    }
    QLabel *label(const char *name) { return control<QLabel>(QString::fromUtf8(name)); }
    QPushButton *button(const QString &name) { return control<QPushButton>(name); }
    QLineEdit *box() { return control<QLineEdit>(drill::drillVariant(session.variant().program).answerBoxName); }
    QPushButton *viewButton() { return button(drill::drillVariant(session.variant().program).viewButtonName); }
    const drill::DrillRecords &records() { return window()->flow().records(); }
    QString line(int slot) { return records().log.records[std::size_t(slot)]; }

    // Chooses the mode and presses the range button of the level, as the pupil does.
    bool choose(int modeIndex, int level)
    {
        start()->show();
        start()->activateWindow();
        if (!QTest::qWaitForWindowActive(start()))
            return false;
        start()->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(modeIndex);
        auto *range = start()->findChild<QPushButton *>(QStringLiteral("Command%1").arg(level));
        if (!range)
            return false;
        QTest::mouseClick(range, Qt::LeftButton);
        return window() && QTest::qWaitForWindowActive(window());
    }

    // Makes another window active, then the drill window again.
    bool leaveAndComeBack(QWidget *other)
    {
        other->show();
        other->activateWindow();
        if (!QTest::qWaitForWindowActive(other))
            return false;
        window()->activateWindow();
        return QTest::qWaitForWindowActive(window());
    }

    platform::testing::FakePlatform fakes;
    int resultsOpened = 0;
    int resultsFontLoads = 0;
    FakeResults *results = nullptr; // owned by the drill assembly
    platform::Platform seams;
    shell::Session session;
};

inline QColor bgr(std::uint32_t value)
{
    return platform::bgr(value);
}

inline QColor background(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

inline QColor foreground(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

inline QColor face(const QWidget *button)
{
    return button->palette().color(QPalette::Button);
}

inline int px(int twips)
{
    return platform::twipsToPixels(twips);
}

} // namespace drilltest
