// SPDX-License-Identifier: GPL-3.0-or-later
// When does a program window count as activated from inside the program?

#include "platform/ActivationWatch.h"
#include "platform/Form.h"

#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// Checks which focus changes run a callback registered through ActivationWatch. Each test shows
// and activates real windows with activate(), then counts callback runs in a local variable.
// Moving from one Form to another counts, while coming back from a message box or from a plain
// QWidget leaves the count at zero.
class ActivationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromAnotherProgramWindowCounts();
    void fromAMessageBoxDoesNotCount();
    void fromNoWindowDoesNotCount();

private:
    static bool activate(QWidget *window)
    {
        window->show();
        window->activateWindow();
        // Activation is asynchronous, so this waits for it and returns false on timeout; callers
        // check the result before trusting the count.
        return QTest::qWaitForWindowActive(window);
    }
};

void ActivationTest::fromAnotherProgramWindowCounts()
{
    auto *start = new platform::Form(QStringLiteral("FrmInizio"));
    auto *work = new platform::Form(QStringLiteral("FrmMolSegno"));
    int steps = 0;
    platform::ActivationWatch::onActivatedFromProgram(work, [&] { ++steps; });

    QVERIFY(activate(start));
    QVERIFY(activate(work));
    QCOMPARE(steps, 1);
    QVERIFY(activate(start));
    QCOMPARE(steps, 1);
    QVERIFY(activate(work));
    QCOMPARE(steps, 2);
    delete work;
    delete start;
}

void ActivationTest::fromAMessageBoxDoesNotCount()
{
    auto *start = new platform::Form(QStringLiteral("FrmInizio"));
    auto *work = new platform::Form(QStringLiteral("FrmMolSegno"));
    QVERIFY(activate(start));
    QVERIFY(activate(work));
    int steps = 0;
    // Registered only now because the move from start to work above would itself count; steps then
    // measures just the return from the box.
    platform::ActivationWatch::onActivatedFromProgram(work, [&] { ++steps; });

    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("distrazione"), QStringLiteral("x"),
                                QMessageBox::Ok, work);
    QVERIFY(activate(box));
    box->close();
    delete box;
    QVERIFY(activate(work));
    QCOMPARE(steps, 0);
    delete work;
    delete start;
}

void ActivationTest::fromNoWindowDoesNotCount()
{
    // Coming back from another application: nothing of ours had the focus before.
    auto *work = new platform::Form(QStringLiteral("FrmMolSegno"));
    int steps = 0;
    platform::ActivationWatch::onActivatedFromProgram(work, [&] { ++steps; });
    // It belongs to this process but is no Form, so it can take the focus away from work without
    // counting as a program window.
    auto *other = new QWidget; // a window that is not one of the program's forms
    QVERIFY(activate(other));
    QVERIFY(activate(work));
    QCOMPARE(steps, 0);
    delete other;
    delete work;
}

QTEST_MAIN(ActivationTest)
#include "tst_activation.moc"
