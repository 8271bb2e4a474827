// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about each control of the fourteen programs, and whether the
// keyboard focus shows on each control's own face.

#include "tests/support/Equation.h"
#include "tests/support/ProgramRun.h"

#include "drill/DrillVariant.h"

#include "programs/Assembly.h"
#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"
#include "shell/ProgramVariant.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include "drill/AccessibleNames.h"
#include "platform/Accessibility.h"
#include "platform/Style.h"
#include "results/AccessibleNames.h"
#include "shell/AccessibleNames.h"
#include "worksheet/AccessibleNames.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

using support::allPrograms;
using support::ProgramRun;

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white; the three weights add up
// to 1. Alpha plays no part.
double luminance(const QColor &c)
{
    // Undoes the sRGB gamma before weighting, since the weights hold for linear light: a channel
    // of 0.5 becomes about 0.214. Values near black take the straight segment instead of the power
    // curve.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG contrast ratio, from 1 for equal colours to 21 for black on white (1.05 / 0.05). Taking max
// and min makes the argument order irrelevant, and the 0.05 keeps the division defined when one
// colour is black.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Decides which widgets the tests hold to account: enabled ones that Tab can reach. The bit test
// also accepts StrongFocus and WheelFocus, which contain TabFocus. Visibility is not considered
// here, so a caller that needs it must ask for it separately.
bool takesFocus(const QWidget *w)
{
    return !w->isWindow() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
           !w->inherits("QMenuBar") && !w->inherits("QMenu") && !w->inherits("QAbstractItemView");
}

// Asks the accessibility interface rather than the widget's own property, so text Qt derives by
// itself, such as a button's caption, counts too. A widget without an interface yields an empty
// string. Qt owns the interface; it must not be deleted here.
QString said(QWidget *w, QAccessible::Text t)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QString();
}

} // namespace

// The class keeps no fields: each test builds its own run of a program, so the tests depend on
// each other only through the application style. A slot with a matching _data slot runs once per
// row.
class tst_AccessibleNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once before the other tests, so the windows they build already have the
    // style. The application takes ownership of the style object.
    void initTestCase()
    {
        // The programs run under their own style; the focus must show there with their own faces.
        QApplication::setStyle(platform::makeProgramStyle());
    }

    void spokenText_data()
    {
        // QFETCH finds columns by name and type, so both must match those used in spokenText().
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        QTest::newRow("letter-spaced verdict") << "E s a t t o" << "Esatto";
        // Two blanks mark the gap between words, while a single blank merely separates letters of
        // one word.
        QTest::newRow("letter-spaced words") << "N u o v a  o p e r a z i o n e  " << "Nuova operazione";
        QTest::newRow("letter-spaced capitals") << "E S E R C I Z I   E S E G U I T I " << "ESERCIZI ESEGUITI";
        QTest::newRow("trailing blank") << "V e r i f i c a " << "Verifica";
        QTest::newRow("padded columns") << " Eser.    Oper.   Tempo      Tempo " << "Eser. Oper. Tempo Tempo";
        // Widely spaced digits stay separate numbers; joining them as letters are joined would
        // read as one long figure.
        QTest::newRow("counter") << "1    2    3    4    5    6    7    8    9   10" << "1 2 3 4 5 6 7 8 9 10";
        QTest::newRow("plain caption") << "Numero max da 1 a 30" << "Numero max da 1 a 30";
        // This row and the next fix the boundary: four single letters become a word, three do not.
        QTest::newRow("four letters join") << "E S C I" << "ESCI";
        QTest::newRow("three letters stay apart") << "E a b" << "E a b";
        QTest::newRow("times sign") << "x" << "per";
        QTest::newRow("division sign") << ":" << "diviso";
        QTest::newRow("minus sign") << "-" << "meno";
        QTest::newRow("equals sign") << "=" << "uguale";
        // Stars are said as their count, and the blanks between them do not add to it.
        QTest::newRow("stars") << "* * * *" << "4";
        QTest::newRow("one star") << "*" << "1";
        QTest::newRow("blank") << "   " << "";
        QTest::newRow("a number") << " 7" << "7";
    }
    void spokenText()
    {
        QFETCH(QString, shown);
        QFETCH(QString, said);
        QCOMPARE(platform::spokenText(shown), said);
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<shell::Program>("program");
        for (shell::Program p : allPrograms())
            QTest::newRow(qPrintable(shell::variant(p).name)) << p;
    }
    void everyControlIsNamed()
    {
        QFETCH(shell::Program, program);
        ProgramRun run(program);
        QVERIFY(run.openAll());
        // Matches three or more single characters in a row, as in "E s a", which a screen reader
        // would spell out. "1 a 30" passes because 30 is not a single character.
        static const QRegularExpression spelled(QStringLiteral("(?:\\b\\w ){2,}\\w\\b"));
        int controls = 0;
        for (QWidget *window : run.windows()) {
            QVERIFY(window);
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!takesFocus(w))
                    continue;
                ++controls;
                const QString where = window->objectName() + QLatin1Char('/') + w->objectName();
                const QString name = said(w, QAccessible::Name);
                const QString description = said(w, QAccessible::Description);
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where + " has no name"));
                QVERIFY2(!spelled.match(name).hasMatch(), qPrintable(where + " would be spelled out: " + name));
                QVERIFY2(!description.trimmed().isEmpty(), qPrintable(where + " does not say what it is for"));
            }
            // An empty label in a frame must not borrow the frame's title.
            for (QLabel *label : window->findChildren<QLabel *>())
                if (label->text().trimmed().isEmpty() && label->accessibleName().isEmpty())
                    QVERIFY2(said(label, QAccessible::Name).isEmpty(),
                             qPrintable(label->objectName() + " says " + said(label, QAccessible::Name)));
            // takesFocus() rejects windows, so the window's own name needs this separate check.
            QVERIFY2(!said(window, QAccessible::Name).isEmpty(), qPrintable(window->objectName()));
        }
        // Guards against an empty pass: if the search found hardly any controls, the checks in the
        // loop would prove nothing.
        QVERIFY(controls >= 8);
    }

    // Each row names a control that some program has: a misspelt name would silently name nothing.
    void everyRowNamesAControl()
    {
        // One set per kind of window, filled across all programs before anything is checked,
        // because a row needs to match a control in just one of them.
        QSet<QString> names[4];
        for (shell::Program p : allPrograms()) {
            ProgramRun run(p);
            QVERIFY(run.openAll());
            const std::vector<QWidget *> windows = run.windows();
            for (std::size_t k = 0; k < windows.size(); ++k) {
                // Relies on the order of windows(): background, start window, working window, then
                // results window. The same numbers index the tables below.
                const int kind = k < 2 ? int(k) : (k == 2 ? 2 : 3);
                // The window's own name goes in as well, so a row may describe the window itself.
                names[kind] << windows[k]->objectName();
                for (QWidget *w : windows[k]->findChildren<QWidget *>())
                    names[kind] << w->objectName();
            }
        }
        // The first index is the window kind used for the names above; nullptr fills the place
        // where a kind has a single table.
        const std::vector<platform::AccessibleText> *tables[4][2] = {
            {&shell::backgroundNames(), nullptr},
            {&shell::startWindowNames(shell::Family::Drill), &shell::startWindowNames(shell::Family::Worksheet)},
            {&drill::drillWindowNames(), &worksheet::worksheetWindowNames()},
            {&results::resultsWindowNames(), nullptr}};
        for (int kind = 0; kind < 4; ++kind)
            for (const auto *table : tables[kind])
                if (table)
                    for (const platform::AccessibleText &row : *table)
                        QVERIFY2(names[kind].contains(row.objectName), qPrintable(row.objectName));
    }

    // The answer box says the operation it belongs to and the buttons that move on say the
    // verdict, as they are when the focus reaches them.
    void liveDescriptions()
    {
        ProgramRun run(shell::Program::tallytimes);
        QVERIFY(run.openAll());
        // The results window has to go first: the drill must be the active window before its
        // answer box can hold the focus.
        run.resultsWindow()->close();
        QWidget *drill = run.session.working().window();
        QVERIFY(QTest::qWaitForWindowActive(drill));
        auto *box = drill->findChild<QLineEdit *>(drill::drillVariant(run.variant().program).answerBoxName);
        auto *panel = drill->findChild<QWidget *>(QStringLiteral("frmNumero"));
        // What the answer box says, once it says the operation the panel shows: the line said,
        // a question mark and what to do.
        auto product = [&]() -> int {
            QStringList shown;
            for (QLabel *label : panel->findChildren<QLabel *>())
                shown << label->text().trimmed();
            const QString description = said(box, QAccessible::Description);
            // With no question mark, indexOf gives -1 and left(-1) returns the whole text, so the
            // test below must reject a negative position itself.
            const qsizetype question = description.indexOf(QStringLiteral("? "));
            const support::Equation e = support::parseSpokenEquation(description.left(question));
            if (question < 0 || !e.valid || e.sign != u'x' || e.missing != 2 || !shown.contains(e.terms[0]) ||
                !shown.contains(e.terms[1]))
                return -1;
            // For terms 7 and 3, both shown on panel labels, this gives 21. The -1 above means
            // "not ready" and stays distinct from a genuine product of 0.
            return e.terms[0].toInt() * e.terms[1].toInt();
        };
        // The second round shows that the description follows the new operation instead of keeping
        // the first one's text.
        for (int operation = 1; operation <= 2; ++operation) {
            // The QTRY macros keep the event loop running while they wait, so focus and
            // description may arrive a little after the key press.
            QTRY_VERIFY(box->hasFocus());
            QTRY_VERIFY2(product() >= 0, qPrintable(said(box, QAccessible::Description)));
            QTest::keyClicks(box, QString::number(product()));
            QTest::keyClick(box, Qt::Key_Return);
            QWidget *next = QApplication::focusWidget();
            QVERIFY(next && next != box);
            const QString verdict = said(next, QAccessible::Description);
            QVERIFY2(verdict.startsWith(QStringLiteral("Esatto. ")), qPrintable(verdict));
            QCOMPARE(said(drill->findChild<QLabel *>(QStringLiteral("LblEsito")), QAccessible::Name),
                     QStringLiteral("Esatto"));
            // Return on the focused button moves on to the next operation, which the next round
            // then waits for.
            QTest::keyClick(next, Qt::Key_Return);
        }
    }

    void focusIsVisible_data() { everyControlIsNamed_data(); }
    // With the program style and each control's own face, the focused control differs from the
    // unfocused one all round its edge, in a colour that stands out from what was there.
    void focusIsVisible()
    {
        QFETCH(shell::Program, program);
        ProgramRun run(program);
        QVERIFY(run.openAll());
        int checked = 0;
        for (QWidget *window : run.windows()) {
            // A widget reports hasFocus() only in the active window, so each window is brought
            // forward before its controls are compared.
            window->show();
            window->raise();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            const QList<QWidget *> all = window->findChildren<QWidget *>();
            for (QWidget *w : all) {
                // A three-pixel band on both sides of an 8-pixel control leaves 2 pixels inside;
                // anything smaller would be nearly all edge.
                if (!takesFocus(w) || !w->isVisibleTo(window) || w->width() < 8 || w->height() < 8)
                    continue;
                // Another control holds the focus for the picture without it.
                QWidget *elsewhere = nullptr;
                // There is no break, so the last suitable control wins; which one it is does not
                // matter as long as the focus is away from w.
                for (QWidget *o : all)
                    if (o != w && takesFocus(o) && o->isVisibleTo(window) && !qobject_cast<QLineEdit *>(o))
                        elsewhere = o;
                // A control with no partner to take the focus cannot be pictured without it, so it
                // is passed over and not counted.
                if (!elsewhere)
                    continue;
                elsewhere->setFocus(Qt::OtherFocusReason);
                const QImage plain = w->grab().toImage();
                w->setFocus(Qt::OtherFocusReason);
                QVERIFY(w->hasFocus());
                const QImage focused = w->grab().toImage();
                // The pixels are compared by position, which requires both pictures to have the
                // same size.
                QCOMPARE(focused.size(), plain.size());

                // The outermost three pixels all round, where a focus ring belongs.
                int band = 0, changed = 0, strong = 0;
                for (int y = 0; y < plain.height(); ++y)
                    for (int x = 0; x < plain.width(); ++x) {
                        // Distance to the nearest edge, 0 on the outermost pixels. In a 20 by 10
                        // picture, (5, 2) gives 2 and is in the band, while (5, 3) gives 3 and is
                        // not; the band there has 200 - 14 * 4 = 144 pixels.
                        const int edge = std::min({x, y, plain.width() - 1 - x, plain.height() - 1 - y});
                        if (edge >= 3)
                            continue;
                        ++band;
                        const QColor a = plain.pixelColor(x, y), b = focused.pixelColor(x, y);
                        if (a != b) {
                            ++changed;
                            // Compares the same pixel before and after: white turning mid grey is
                            // about 4 to 1 and counts, a faint change of shade does not.
                            if (contrast(a, b) >= 3.0)
                                ++strong;
                        }
                    }
                const QString where = window->objectName() + QLatin1Char('/') + w->objectName();
                // Multiplying avoids integer division. A band of 144 needs at least 72 changed
                // pixels here and 48 strong ones in the next check.
                QVERIFY2(changed * 2 >= band,
                         qPrintable(QStringLiteral("%1: focus changes %2 of %3 edge pixels").arg(where).arg(changed).arg(band)));
                QVERIFY2(strong * 3 >= band,
                         qPrintable(QStringLiteral("%1: only %2 of %3 edge pixels change with 3:1 contrast")
                                        .arg(where).arg(strong).arg(band)));
                ++checked;
            }
        }
        // Skipped controls do not count, so a window set in which nearly everything was passed
        // over fails here.
        QVERIFY(checked >= 4);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc include after it must
// stay, because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
