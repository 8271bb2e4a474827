// SPDX-License-Identifier: GPL-3.0-or-later
// What a print adds to a program's resident memory, against the floor: the text window (one line
// of text and a menu bar) printing the same page of forty lines through Qt Print Support to the
// same queue, on a print service of its own (a private cupsd with a PDF queue as default). Also
// what a finished print leaves behind: threads and open sockets.
//
//   print_memory [RUNS]      each run a fresh process per printer, as a teacher's program is
//
// One line per printer: "print-memory NAME added-first F kB added-second S kB threads +T sockets +K runs R",
// medians over the runs, then "print-memory ratio NAME R" for each program against the floor.

#include "tests/support/MachinePrinter.h"
#include "tests/support/OpenPrintout.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/SeriesFixture.h"

#include "platform/PageDrawing.h"
#include "tests/support/Fakes.h"
#include "results/ResultsPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include <unistd.h>

namespace {

constexpr int settleMs = 1500;

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

int threads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

int sockets()
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t length = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
        count += length > 0 && qstrncmp(target, "socket:", 7) == 0;
    }
    return count;
}

using Machine = support::MachinePrinter;

// Before a print, after it, and after a second one, each once the window has settled.
int measure(const std::function<bool()> &print)
{
    QTest::qWait(500);
    const long before = residentKb();
    const int threadsBefore = threads(), socketsBefore = sockets();
    if (!print())
        return 1;
    QTest::qWait(settleMs);
    const long first = residentKb();
    const int threadsAfter = threads(), socketsAfter = sockets();
    if (!print())
        return 1;
    QTest::qWait(settleMs);
    const long second = residentKb();
    std::printf("%ld %ld %d %d\n", first - before, second - first, threadsAfter - threadsBefore,
                socketsAfter - socketsBefore);
    return 0;
}

// The page of forty lines, as the results printout composes it.
QVector<platform::PageText> fortyLines()
{
    platform::testing::FakeMessageBoxes messages;
    platform::PainterPrinter page(platform::printableFontFamilies());
    const drill::DrillRecords records = results::testing::fixtureSeries(40);
    // Kept before the end of the document, which spends it.
    struct Keeper final : platform::PainterPrinter
    {
        using PainterPrinter::PainterPrinter;
        QVector<platform::PageText> kept;
        void endDoc() override { kept = pendingPage(); }
    } keeper(platform::printableFontFamilies());
    results::composeResultsPage(keeper, records, messages, nullptr, QStringLiteral("floor"));
    return keeper.kept;
}

int floorChild()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("text"));
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("File"));
    layout->setMenuBar(bar);
    layout->addWidget(new QLabel(QStringLiteral("Testo"), &window));
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    window.resize(int(11880 * dpi / 1440), int(8310 * dpi / 1440));
    window.show();
    const QVector<platform::PageText> page = fortyLines();
    return measure([&page] {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer.setDocName(QCoreApplication::applicationName());
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        platform::drawPage(painter, page);
        return painter.end();
    });
}

int programChild(const QString &page)
{
    Machine machine;
    const bool results = page == QLatin1String("results");
    support::OpenPrintout open(results ? shell::Program::tallyquad : shell::Program::sheetquad,
                               results ? support::OpenPrintout::Page::Results : support::OpenPrintout::Page::Pupils,
                               machine.platform);
    QAbstractButton *print = open.print;
    if (!print) {
        std::fprintf(stderr, "print_memory: no print button for %s\n", qPrintable(page));
        return 1;
    }
    return measure([&] {
        QTest::mouseClick(print, Qt::LeftButton);
        if (machine.fake.messages.calls.empty())
            return true;
        std::fprintf(stderr, "print_memory: %s: %s\n", qPrintable(page),
                     qPrintable(machine.fake.messages.calls.front().text));
        return false;
    });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("printmemory-%1").arg(QCoreApplication::applicationPid()));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2 && arguments.at(1) == QLatin1String("--child"))
        return arguments.at(2) == QLatin1String("floor") ? floorChild() : programChild(arguments.at(2));

    const int runs = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 5;
    const QString missing = support::PrivateCups::missingTools();
    if (!missing.isEmpty()) {
        std::printf("print-memory: skipped, %s\n", qPrintable(missing));
        return 0;
    }
    support::PrivateCups cups;
    QString error = cups.startWithPdfQueue();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "print_memory: %s\n", qPrintable(error));
        return 1;
    }

    int failures = 0;
    std::map<QString, double> addedFirst;
    const QStringList printers{QStringLiteral("floor"), QStringLiteral("results"), QStringLiteral("pupils")};
    std::map<QString, std::vector<double>> first, second, threadCount, socketCount;
    // Interleaved, so that a machine busy for a while weighs on every printer alike.
    for (int run = 0; run < runs; ++run) {
        for (const QString &name : printers) {
            QProcess process;
            process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), name});
            if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                std::fprintf(stderr, "%s", process.readAllStandardError().constData());
                ++failures;
                continue;
            }
            const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
            if (fields.size() == 4) {
                first[name].push_back(fields[0].toDouble());
                second[name].push_back(fields[1].toDouble());
                threadCount[name].push_back(fields[2].toDouble());
                socketCount[name].push_back(fields[3].toDouble());
            }
            cups.waitForJobs();
        }
    }
    for (const QString &name : printers) {
        if (first[name].empty())
            continue;
        addedFirst[name] = median(first[name]);
        std::printf("print-memory %s added-first %.0f kB added-second %.0f kB threads %+.0f sockets %+.0f runs %zu\n",
                    qPrintable(name), addedFirst[name], median(second[name]),
                    *std::max_element(threadCount[name].begin(), threadCount[name].end()),
                    *std::max_element(socketCount[name].begin(), socketCount[name].end()), first[name].size());
    }
    for (const QString &name : printers)
        if (name != QLatin1String("floor") && addedFirst.count(name) && addedFirst[QStringLiteral("floor")] > 0)
            std::printf("print-memory ratio %s %.3f\n", qPrintable(name),
                        addedFirst[name] / addedFirst[QStringLiteral("floor")]);
    std::fflush(stdout);
    cups.stop();
    cups.removeOutput(QStringLiteral("printmemory"));
    return failures ? 1 : 0;
}
