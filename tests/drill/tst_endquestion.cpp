// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-series question on the real message box: Escape and the close box answer nothing,
// and the forty lines of the series stay until the pupil presses one of the two buttons.

#include "tests/support/ProgramRun.h"

#include "drill/DrillWindow.h"

#include <QApplication>
#include <QtTest>

#include "drill/DrillVariant.h"
#include "platform/QtPlatform.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>

using shell::Program;
using support::ProgramRun;

Q_DECLARE_METATYPE(Program)

namespace {

// What the box looked like while it was open, and what the drill had then.
struct WhileAsked
{
    QString title;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    bool openAfterWindowClose = false;
    bool drillShown = false;
    int progressive = 0;
    QStringList lines; // slots 1 to 40
};

QStringList lines(ProgramRun &run)
{
    QStringList all;
    for (int slot = 1; slot <= 40; ++slot)
        all.append(run.logLine(slot));
    return all;
}

// Answers the forty operations with "1", from the keyboard; the last Enter brings the question,
// which `inside` handles while it is open.
void playSeries(ProgramRun &run, const std::function<void(QMessageBox *)> &inside)
{
    for (int i = 0; i < 40; ++i) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        if (i == 39) {
            auto *poll = new QTimer(run.drillWindow());
            QObject::connect(poll, &QTimer::timeout, poll, [poll, inside] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || !box->isVisible())
                    return;
                poll->stop();
                poll->deleteLater();
                inside(box);
            });
            poll->start(5);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the check
        if (i < 39)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // on to the next
    }
}

} // namespace

class EndQuestionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeAndCloseBoxAnswerNothing_data();
    void escapeAndCloseBoxAnswerNothing();
};

void EndQuestionTest::escapeAndCloseBoxAnswerNothing_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("yes"); // the button pressed at last
    for (Program program : support::programsOf(shell::Family::Drill)) {
        if (!drill::drillVariant(program).endOfSeriesQuestion)
            continue;
        const QByteArray name = shell::variant(program).name.toUtf8();
        QTest::newRow(name + ", then Sì") << program << true;
        QTest::newRow(name + ", then No") << program << false;
    }
}

void EndQuestionTest::escapeAndCloseBoxAnswerNothing()
{
    QFETCH(Program, program);
    QFETCH(bool, yes);
    platform::QtMessageBoxes boxes;
    ProgramRun run(program, support::RunOptions().recordedResults().use(boxes));
    QVERIFY(run.pressRange(1, 0));

    WhileAsked seen;
    playSeries(run, [&run, &seen, yes](QMessageBox *box) {
        seen.title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Escape);
        QCoreApplication::processEvents();
        seen.openAfterEscape = box->isVisible();
        box->close();
        QCoreApplication::processEvents();
        seen.openAfterClose = box->isVisible();
        // The close box of the title bar, as the window system delivers it.
        if (QWindow *handle = box->windowHandle()) {
            QCloseEvent closing;
            QCoreApplication::sendEvent(handle, &closing);
        }
        QCoreApplication::processEvents();
        seen.openAfterWindowClose = box->isVisible();
        seen.drillShown = run.drillWindow() && run.drillWindow()->isVisible();
        seen.progressive = run.drillWindow() ? run.drillRecords().progress.progressive : 0;
        seen.lines = run.drillWindow() ? lines(run) : QStringList();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });

    QCOMPARE(seen.title, QStringLiteral("FINE ESERCITAZIONE"));
    QVERIFY2(seen.openAfterEscape, "Escape answered the question");
    QVERIFY2(seen.openAfterClose, "closing the box answered the question");
    QVERIFY2(seen.openAfterWindowClose, "the close box answered the question");
    QVERIFY(seen.drillShown);
    QCOMPARE(seen.progressive, 40);
    QCOMPARE(seen.lines.size(), 40);
    for (int slot = 1; slot <= 40; ++slot)
        QVERIFY2(seen.lines.at(slot - 1).contains(QLatin1Char('(')), qPrintable(QString::number(slot)));

    // The buttons still answer, each its own way.
    const drill::DrillVariant &v = drill::drillVariant(program);
    if (yes) {
        QCOMPARE(run.resultsOpened, 1);
        if (v.yesClosesDrillWindow) {
            QTRY_VERIFY(!run.drillWindow());
        } else {
            QCOMPARE(run.drillRecords().progress.progressive, 40);
            QCOMPARE(lines(run), seen.lines);
        }
        return;
    }
    QCOMPARE(run.resultsOpened, 0);
    if (v.noClosesDrillWindow) {
        QTRY_VERIFY(!run.drillWindow());
        return;
    }
    QCOMPARE(run.drillRecords().progress.progressive, 1);
    for (int slot = 2; slot <= 40; ++slot)
        QCOMPARE(run.logLine(slot), QString());
}

QTEST_MAIN(EndQuestionTest)
#include "tst_endquestion.moc"
