// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the fourteen programs at scale 1 and at scale 2 (QT_SCALE_FACTOR): the test
// runs itself once at each scale, each run lays out every window as the programs do and
// records each control's place in device pixels, whether its text fits, and a picture of the
// drill's large digits; the comparison then wants every place doubled, nothing cut off and the
// digits drawn at the finer resolution rather than enlarged.

#include "tests/support/ProgramRun.h"

#include "programs/Assembly.h"
#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"
#include "shell/ProgramVariant.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include "platform/QtPrinter.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cmath>

using support::allPrograms;
using support::ProgramRun;

namespace {

// The text a control shows on one line, or empty where it paints its own or wraps.
QString shownText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->wordWrap() ? QString() : label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return w->inherits("QRadioButton") ? QString() : button->text();
    return QString();
}

// Measures width alone: the widest line in the control's own font against the room inside its
// contents rectangle. A control for which shownText gives nothing, or just blanks, counts as
// fitting, so wrapped labels and radio buttons pass here whatever they show.
bool textFits(const QWidget *w)
{
    const QString text = shownText(w);
    if (text.trimmed().isEmpty())
        return true;
    // The metrics are taken for the control as paint device, so they follow its resolution; the
    // constructor wants a non-const device, hence the cast.
    const QFontMetricsF metrics(w->font(), const_cast<QWidget *>(w));
    qreal widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
    int room = w->contentsRect().width();
    if (qobject_cast<const QAbstractButton *>(w))
        room -= 4; // the button's bevel
    // Half a logical pixel of tolerance for fractional advances: with 60 pixels of room a line of
    // 60.4 fits and one of 60.6 does not.
    return widest <= room + 0.5;
}

QJsonObject control(const QWidget *window, const QWidget *w, qreal ratio)
{
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    // Both rectangles are brought into the window's coordinates before they are compared. A direct
    // child is held against the window's own rectangle, a deeper one against its parent's place;
    // touching the parent's edge still counts as inside.
    const QRect parent = w->parentWidget() == window
                             ? window->rect()
                             : QRect(w->parentWidget()->mapTo(window, QPoint(0, 0)), w->parentWidget()->size());
    QJsonObject o;
    o[QStringLiteral("name")] = w->objectName();
    o[QStringLiteral("x")] = int(std::lround(r.x() * ratio));
    o[QStringLiteral("y")] = int(std::lround(r.y() * ratio));
    o[QStringLiteral("w")] = int(std::lround(r.width() * ratio));
    o[QStringLiteral("h")] = int(std::lround(r.height() * ratio));
    o[QStringLiteral("inside")] = parent.contains(r);
    o[QStringLiteral("fits")] = textFits(w);
    return o;
}

// One run at the scale the environment sets: every window of every program, in device pixels.
int dump(int argc, char *argv[], const QString &out)
{
    // The application object is made here, in the child process, because Qt reads QT_SCALE_FACTOR
    // while it starts up. The exit code tells runAt how it went: 0 for done, 2 when a program's
    // windows did not open, 3 when the geometry could not be written.
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QJsonObject programs;
    for (shell::Program p : allPrograms()) {
        ProgramRun run(p);
        if (!run.openAll())
            return 2;
        QJsonObject windows;
        for (QWidget *window : run.windows()) {
            if (window == run.session.background())
                continue;
            const qreal ratio = window->devicePixelRatioF();
            QJsonArray controls;
            // isVisibleTo asks whether the control would show with its window, so the window need
            // not be on screen. Controls without a name and Qt's internal "qt_" children are left
            // out. The order of this list matters, since windows() pairs the controls of the two
            // runs by index.
            for (QWidget *w : window->findChildren<QWidget *>())
                if (w->isVisibleTo(window) && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                    controls.append(control(window, w, ratio));
            QJsonObject o;
            o[QStringLiteral("ratio")] = ratio;
            o[QStringLiteral("w")] = int(std::lround(window->width() * ratio));
            o[QStringLiteral("h")] = int(std::lround(window->height() * ratio));
            o[QStringLiteral("controls")] = controls;
            // Windows are keyed by object name, so two windows of one program sharing a name would
            // leave just the later one in the record.
            windows[window->objectName()] = o;
        }
        if (run.variant().family == shell::Family::Drill) {
            QWidget *drill = run.session.working().window();
            auto *digits = drill->findChild<QLabel *>(QStringLiteral("LblNumero1"));
            // Set after the geometry was recorded, so it cannot disturb the places. The same two
            // digits in both runs make their pixel counts comparable, whatever numbers the
            // exercise drew.
            digits->setText(QStringLiteral("48"));
            digits->grab().toImage().save(out + QStringLiteral("/%1-digits.png").arg(run.variant().name));
            drill->grab().save(out + QStringLiteral("/%1-drill.png").arg(run.variant().name));
        } else {
            run.session.working().window()->grab().save(out + QStringLiteral("/%1-sheet.png").arg(run.variant().name));
        }
        programs[run.variant().name] = windows;
    }
    // Written last, after every program went through, so a run that stopped early leaves no
    // geometry.json behind.
    QFile file(out + QStringLiteral("/geometry.json"));
    if (!file.open(QIODevice::WriteOnly))
        return 3;
    file.write(QJsonDocument(programs).toJson());
    return 0;
}

struct Ink
{
    int ink = 0;  // pixels of the digits
    int soft = 0; // of which neither background nor full text colour: the glyphs' blurred edge
};

// Works in two passes: the first takes the colour furthest from the background as the full text
// colour, the second counts the pixels against both. On a blank image the text colour stays the
// background and both counts are zero.
Ink inkOf(const QImage &image)
{
    auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // Inside the label's border, which is no part of the digits.
    const int margin = image.width() / 40 + 2;
    const QColor back = image.pixelColor(margin, margin);
    QColor text = back;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            if (distance(image.pixelColor(x, y), back) > distance(text, back))
                text = image.pixelColor(x, y);
    Ink result;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The distance is the sum of the three channel differences, 0 to 765. On a background
            // of (250, 250, 200) a pixel of (240, 240, 190) is 30 away and still background; 40 or
            // more is ink.
            if (distance(c, back) < 40)
                continue;
            ++result.ink;
            if (distance(c, text) >= 40)
                ++result.soft;
        }
    return result;
}

} // namespace

// This process has a QCoreApplication and shows no window itself; the windows live in the two
// child runs. The tests compare what initTestCase read back from them.
class tst_HiDpi : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Indexed by scale minus one: [0] holds the run at scale 1, [1] the run at scale 2.
    QJsonObject m_geometry[2];

    // Starts this same executable again with three variables added to the environment; HIDPI_DUMP
    // makes its main() go to dump() instead of the tests. Returns the folder the child wrote to,
    // or an empty string if it failed.
    QString runAt(int scale)
    {
        const QString out = m_dir.filePath(QStringLiteral("scale%1").arg(scale));
        QDir().mkpath(out);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        // HIDPI_SCREEN is a string literal defined by the build and joined to the text before it
        // by the preprocessed source, so it must stay a macro.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=" HIDPI_SCREEN));
        env.insert(QStringLiteral("HIDPI_DUMP"), out);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        // Four minutes for all the programs. The exit code means something only after a normal
        // exit, so that is tested first; a child still running at the time limit is killed when
        // the QProcess is destroyed.
        if (!child.waitForFinished(240000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            qWarning().noquote() << child.readAll();
            return QString();
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (int scale : {1, 2}) {
            const QString out = runAt(scale);
            // A failed check in initTestCase makes Qt Test leave out the test functions, so none
            // of them runs on missing geometry.
            QVERIFY2(!out.isEmpty(), qPrintable(QStringLiteral("the run at scale %1 failed").arg(scale)));
            QFile file(out + QStringLiteral("/geometry.json"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            m_geometry[scale - 1] = QJsonDocument::fromJson(file.readAll()).object();
        }
        // Where a person can look at them.
        const QString keep = QStringLiteral(HIDPI_SHOTS);
        QDir().mkpath(keep);
        for (int scale : {1, 2})
            for (const QFileInfo &f : QDir(m_dir.filePath(QStringLiteral("scale%1").arg(scale))).entryInfoList({"*.png"})) {
                // QFile::copy does not overwrite, so the picture of an earlier run has to go
                // first.
                QFile::remove(keep + QStringLiteral("/scale%1-").arg(scale) + f.fileName());
                QFile::copy(f.filePath(), keep + QStringLiteral("/scale%1-").arg(scale) + f.fileName());
            }
    }

    void windows_data()
    {
        QTest::addColumn<QString>("program");
        for (shell::Program p : allPrograms())
            QTest::newRow(qPrintable(shell::variant(p).name)) << shell::variant(p).name;
    }

    // Every window and control twice as many device pixels each way, nothing outside its frame
    // or cut off, at either scale.
    void windows()
    {
        QFETCH(QString, program);
        const QJsonObject one = m_geometry[0][program].toObject(), two = m_geometry[1][program].toObject();
        QVERIFY(!one.isEmpty());
        // QJsonObject gives its keys sorted, so this compares the sets of windows, not the order
        // in which they were opened.
        QCOMPARE(two.keys(), one.keys());
        for (const QString &window : one.keys()) {
            const QJsonObject a = one[window].toObject(), b = two[window].toObject();
            // Confirms that each run really had its scale; without it, two runs at one scale would
            // show up as wrong sizes alone.
            QCOMPARE(a[QStringLiteral("ratio")].toDouble(), 1.0);
            QCOMPARE(b[QStringLiteral("ratio")].toDouble(), 2.0);
            // Two device pixels of slack are one logical pixel at scale 2: a window 101 wide at
            // scale 1 may be 200 to 204 wide at scale 2.
            QVERIFY2(std::abs(b["w"].toInt() - 2 * a["w"].toInt()) <= 2 && std::abs(b["h"].toInt() - 2 * a["h"].toInt()) <= 2,
                     qPrintable(QStringLiteral("%1: %2x%3 at scale 1, %4x%5 at scale 2").arg(window)
                                    .arg(a["w"].toInt()).arg(a["h"].toInt()).arg(b["w"].toInt()).arg(b["h"].toInt())));
            const QJsonArray ca = a[QStringLiteral("controls")].toArray(), cb = b[QStringLiteral("controls")].toArray();
            // The counts must agree before the loop walks both arrays with one index; the name
            // check inside it then shows that each pair is the same control.
            QCOMPARE(cb.size(), ca.size());
            for (int i = 0; i < ca.size(); ++i) {
                const QJsonObject x = ca[i].toObject(), y = cb[i].toObject();
                const QString where = window + QLatin1Char('/') + x["name"].toString();
                QCOMPARE(y["name"].toString(), x["name"].toString());
                for (const char *field : {"x", "y", "w", "h"})
                    QVERIFY2(std::abs(y[field].toInt() - 2 * x[field].toInt()) <= 2,
                             qPrintable(QStringLiteral("%1 %2: %3 at scale 1, %4 at scale 2").arg(where, field)
                                            .arg(x[field].toInt()).arg(y[field].toInt())));
                // A few designed places overhang their frame by a hair; scaling adds none.
                QVERIFY2(y["inside"].toBool() == x["inside"].toBool(),
                         qPrintable(where + " reaches outside its frame at one scale only"));
                for (const QJsonObject &at : {x, y})
                    QVERIFY2(at["fits"].toBool(), qPrintable(where + " cuts its text off"));
            }
        }
    }

    void digits_data()
    {
        QTest::addColumn<QString>("program");
        for (shell::Program p : allPrograms())
            if (shell::variant(p).family == shell::Family::Drill)
                QTest::newRow(qPrintable(shell::variant(p).name)) << shell::variant(p).name;
    }

    // The large digits are there at both scales, four times the pixels at scale 2, with an edge
    // half as wide: drawn afresh for the finer screen, not a picture enlarged.
    void digits()
    {
        QFETCH(QString, program);
        const QString name = QStringLiteral("/%1-digits.png").arg(program);
        const QImage one(m_dir.filePath(QStringLiteral("scale1") + name));
        const QImage two(m_dir.filePath(QStringLiteral("scale2") + name));
        QVERIFY(!one.isNull() && !two.isNull());
        QCOMPARE(two.size(), one.size() * 2);
        const Ink a = inkOf(one), b = inkOf(two);
        // The minimum catches a blank picture and also keeps the divisions below from dividing by
        // zero.
        QVERIFY2(a.ink > 500, qPrintable(QStringLiteral("only %1 pixels of digits at scale 1").arg(a.ink)));
        QVERIFY2(b.ink > 2000, qPrintable(QStringLiteral("only %1 pixels of digits at scale 2").arg(b.ink)));
        // Doubling both directions makes four times the area; the bounds leave room for rounding
        // of the glyphs. From 1000 pixels, 4000 pass and 3300 fail.
        const double grown = double(b.ink) / a.ink;
        QVERIFY2(grown > 3.4 && grown < 4.6, qPrintable(QStringLiteral("digits grew %1 times in area").arg(grown)));
        // The edge grows with the outline, about twice, and the ink with the area, about four
        // times, so the soft share should halve. With 300 soft of 1000 at scale 1 the limit is
        // 0.225: 600 of 4000 (0.15) pass, while a mere enlargement with 1200 of 4000 (0.30) fails.
        const double softOne = double(a.soft) / a.ink, softTwo = double(b.soft) / b.ink;
        QVERIFY2(softTwo < 0.75 * softOne,
                 qPrintable(QStringLiteral("blurred edge %1 of the digits at scale 2, %2 at scale 1").arg(softTwo).arg(softOne)));
    }
};

int main(int argc, char *argv[])
{
    // Decided before any application object exists, because a process may have just one and the
    // two roles need different kinds.
    const QString out = qEnvironmentVariable("HIDPI_DUMP");
    if (!out.isEmpty())
        return dump(argc, argv, out);
    QCoreApplication app(argc, argv);
    tst_HiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
