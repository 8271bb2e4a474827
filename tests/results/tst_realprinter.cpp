// SPDX-License-Identifier: GPL-3.0-or-later
// The results page through the real print path: Qt Print Support, a CUPS print service of the
// test's own with a PDF queue as its default printer, and the PDF that comes out read back with
// poppler. Also the machine with no printer at all, which prints into a PDF file.

#include "tests/support/PageCheck.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/SeriesFixture.h"

#include "platform/FontChoice.h"
#include "results/ResultsPage.h"
#include "results/ResultsWindow.h"

#include "drill/DrillFlow.h"
#include "drill/DrillVariant.h"
#include "platform/Form.h"
#include "platform/CupsJob.h"
#include "platform/PrintMessages.h"
#include "platform/QtPrinter.h"
#include "tests/support/Fakes.h"
#include "shell/Session.h"
#include "tests/support/MachinePrinter.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QFileDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::testing::FakePlatform;
using shell::Program;

namespace {

namespace msg = platform::printMessages;

using Machine = support::MachinePrinter;

// A series of tallyquad played through to its fortieth answer, a few of them wrong, a few
// seconds each.
drill::DrillRecords playSeries(platform::Platform &platform, platform::testing::FakeClock &clock)
{
    shell::PracticeSettings settings;
    settings.rangeMin = 1;
    settings.rangeMax = 30;
    settings.level = 1;
    settings.typeFirst = 1;
    settings.typeEnd = 5;
    drill::DrillRecords records;
    drill::CurrentOperation current;
    drill::DrillFlow flow(drill::drillVariant(Program::tallyquad), settings, platform, records, current);
    flow.newSeries();
    for (int operation = 1; operation <= 40; ++operation) {
        const int answer = current.expectedAnswer + (operation % 7 == 3 ? 1 : 0);
        const QString text = QString::number(answer);
        flow.answerChanged(text);
        clock.advance(2 + operation % 9);
        flow.enter(text);
        if (operation == 40)
            break;
        if (operation % 10 == 0)
            flow.nextExercise();
        else
            flow.nextOperation();
    }
    return records;
}

// A small file system of the test's own (root only): full but for one page, or read-only.
class ScratchFileSystem
{
public:
    enum Kind { Full, ReadOnly };

    // Mounts over dir, with file (its content given) already in place; empty when it works.
    QString mount(const QString &dir, Kind kind, const QString &file, const QByteArray &content)
    {
        if (getuid() != 0)
            return QStringLiteral("mounting a file system needs root");
        const QByteArray where = dir.toLocal8Bit();
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
            return QStringLiteral("tmpfs could not be mounted: ") + QString::fromLocal8Bit(strerror(errno));
        m_where = where;
        QFile older(file);
        if (!older.open(QIODevice::WriteOnly) || older.write(content) != content.size() || !older.flush())
            return QStringLiteral("the older file could not be written");
        older.close();
        if (kind == ReadOnly) {
            if (::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
                return QStringLiteral("tmpfs could not be made read-only: ") + QString::fromLocal8Bit(strerror(errno));
            return {};
        }
        // Filled to its last page: a page of PDF runs out of room on its way.
        QFile filler(dir + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return QStringLiteral("no filler file");
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush() && filler.size() < 56 * 1024) {
        }
        return {};
    }

    ~ScratchFileSystem()
    {
        if (!m_where.isEmpty())
            ::umount2(m_where.constData(), MNT_DETACH);
    }

private:
    QByteArray m_where;
};

// The Courier font the page takes from this machine's list.
QString printingCourier()
{
    platform::PainterPrinter fonts(platform::printableFontFamilies());
    return platform::findCourier(fonts).value_or(QString());
}

} // namespace

class TestRealPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    // No queue yet: the machine without a printer.
    void noPrinterPrintsIntoAPdfFile_data();
    void noPrinterPrintsIntoAPdfFile();
    void noPrinterCancelPrintsNothing();
    void noPrinterFileThatCannotBeWrittenIsReported_data();
    void noPrinterFileThatCannotBeWrittenIsReported();
    void saveDialogProposesTheDocumentsFolder();
    void pdfGoesOnlyIntoARegularFile_data();
    void pdfGoesOnlyIntoARegularFile();
    void savingAsPdfLeavesNothingButThePdf();

    // The default queue of the print service.
    void playedSeriesFromTheResultsWindow();
    void queueRejectingJobsIsReported();
    void pausedQueueKeepsThePageAndSaysSo();
    void stalledServiceIsReportedWhileTheWindowPaints();

private:
    QString title() const { return QCoreApplication::applicationName(); }
    QString addQueue();

    support::PrivateCups m_cups;
    bool m_queue = false;
    QTemporaryDir m_home; // the user's home of this run: nothing is ever written in the real one
};

void TestRealPrinter::initTestCase()
{
    const QString missing = support::PrivateCups::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (!support::havePdfTools())
        QSKIP("pdftotext, pdftohtml and pdftocairo are not installed (package poppler-utils)");
    // A job title of this run's own, told apart from any other test's.
    QCoreApplication::setApplicationName(QStringLiteral("tstrealprinter-%1").arg(getpid()));
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    for (const char *xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(xdg);
    const QString error = m_cups.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestRealPrinter::cleanupTestCase()
{
    m_cups.stop();
    m_cups.removeOutput(title());
}

QString TestRealPrinter::addQueue()
{
    if (m_queue)
        return {};
    const QString error = m_cups.addPdfQueue();
    m_queue = error.isEmpty();
    return error;
}

void TestRealPrinter::noPrinterPrintsIntoAPdfFile_data()
{
    QTest::addColumn<bool>("serviceRuns");
    QTest::newRow("print service without printers") << true;
    QTest::newRow("no print service at all") << false;
}

void TestRealPrinter::noPrinterPrintsIntoAPdfFile()
{
    QFETCH(bool, serviceRuns);
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
    const QByteArray server = qgetenv("CUPS_SERVER");
    QTemporaryDir dir;
    if (!serviceRuns)
        qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("nobody-listens.sock")).toLocal8Bit());
    const auto restore = qScopeGuard([&server] { qputenv("CUPS_SERVER", server); });
    const QString file = dir.filePath(QStringLiteral("risultati.pdf"));
    Machine machine([&file] { return file; });
    const drill::DrillRecords records = results::testing::fixtureSeries(23, true);

    results::printResults(machine.platform, records, nullptr, QStringLiteral("Zentora"));

    QVERIFY(machine.fake.messages.calls.empty());
    QCOMPARE(machine.filesAsked, 1);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const QString problem = support::checkResultsPage(
        support::readPdfText(file), records, pdf.pageLayout().paintRect(QPageLayout::Point).topLeft(),
        printingCourier(), &pdf);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestRealPrinter::noPrinterCancelPrintsNothing()
{
    Machine machine([] { return QString(); });
    results::printResults(machine.platform, results::testing::fixtureSeries(40), nullptr, QStringLiteral("Zentora"));
    QCOMPARE(machine.filesAsked, 1);
    QVERIFY(machine.fake.messages.calls.empty());
}

void TestRealPrinter::noPrinterFileThatCannotBeWrittenIsReported_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << QStringLiteral("missing") << msg::reasonNoFolder();
    QTest::newRow("read-only file system") << QStringLiteral("read-only") << msg::reasonReadOnly();
    QTest::newRow("full file system") << QStringLiteral("full") << msg::reasonDiskFull();
    QTest::newRow("file size limit reached") << QStringLiteral("size limit") << msg::reasonTooLarge();
}

// The page is never reported as saved when it was not, the teacher is told which file and why
// (not a printer's failure), and no truncated file is left behind: an older file of the same
// name stays as it was.
void TestRealPrinter::noPrinterFileThatCannotBeWrittenIsReported()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QByteArray older("an older page, to be kept");
    QString folder = dir.path();
    ScratchFileSystem scratch;
    if (where == QLatin1String("missing")) {
        folder = dir.filePath(QStringLiteral("no such folder"));
    } else if (where == QLatin1String("size limit")) {
        QFile file(dir.filePath(QStringLiteral("risultati.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(older) == older.size());
    } else {
        const QString error =
            scratch.mount(folder, where == QLatin1String("full") ? ScratchFileSystem::Full : ScratchFileSystem::ReadOnly,
                          dir.filePath(QStringLiteral("risultati.pdf")), older);
        if (!error.isEmpty())
            QSKIP(qPrintable(error));
    }
    const QString file = QDir(folder).filePath(QStringLiteral("risultati.pdf"));
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    Machine machine([&file] { return file; });

    struct rlimit saved {};
    if (where == QLatin1String("size limit")) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit limited = saved;
        limited.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    results::printResults(machine.platform, results::testing::fixtureSeries(40), nullptr, QStringLiteral("Zentora"));
    if (where == QLatin1String("size limit"))
        setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(machine.filesAsked, 1);
    QCOMPARE(int(machine.fake.messages.calls.size()), 1);
    QCOMPARE(machine.fake.messages.calls[0].text, msg::pdfNotWritten(file, reason));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    if (where != QLatin1String("missing")) {
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), older);
    }
}

// The standard save dialog, answered as a teacher would: once keeping the name it proposes in a
// folder of her own, once cancelled.
void TestRealPrinter::saveDialogProposesTheDocumentsFolder()
{
    QTemporaryDir dir;
    QString proposedFolder, proposedName;
    const auto answer = [&](bool accept) {
        QTimer::singleShot(0, [&, accept] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            proposedFolder = dialog->directory().absolutePath();
            proposedName = dialog->selectedFiles().value(0);
            if (!accept) {
                dialog->reject();
                return;
            }
            // As typed into the name box and confirmed with Enter.
            dialog->setDirectory(dir.path());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QFileInfo(proposedName).fileName());
            QTest::keyClick(name, Qt::Key_Return);
        });
    };

    answer(true);
    const QString chosen = platform::askForPdfFileWithDialog(QStringLiteral("Salva"));
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    QCOMPARE(proposedFolder, QDir(documents).absolutePath());
    QVERIFY2(QFileInfo(proposedName).fileName().startsWith(title()) && proposedName.endsWith(QLatin1String(".pdf")),
             qPrintable(proposedName));
    QCOMPARE(QFileInfo(chosen).absolutePath(), QDir(dir.path()).absolutePath());
    QCOMPARE(QFileInfo(chosen).fileName(), QFileInfo(proposedName).fileName());

    answer(false);
    QCOMPARE(platform::askForPdfFileWithDialog(QStringLiteral("Salva")), QString());
}

namespace {

// Every file and folder under a folder, hidden ones too.
QStringList treeOf(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// With no print service at all: the page goes straight to the PDF question.
struct NoPrintService
{
    NoPrintService() : server(qgetenv("CUPS_SERVER"))
    {
        qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("nobody-listens.sock")).toLocal8Bit());
    }
    ~NoPrintService() { qputenv("CUPS_SERVER", server); }
    QByteArray server;
    QTemporaryDir dir;
};

} // namespace

void TestRealPrinter::pdfGoesOnlyIntoARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: written
    QTest::newRow("link to a device") << QStringLiteral("device link") << msg::reasonDevice();
    QTest::newRow("FIFO") << QStringLiteral("fifo") << msg::reasonFifo();
    QTest::newRow("socket") << QStringLiteral("socket") << msg::reasonSocket();
    QTest::newRow("folder") << QStringLiteral("folder") << msg::reasonFolder();
    QTest::newRow("link to a regular file") << QStringLiteral("file link") << QString();
}

// A name that is, or links to, something other than a regular file is refused with its name and
// left as it was; a link to a regular file writes that file, the link staying a link; nothing
// half-written is left beside either.
void TestRealPrinter::pdfGoesOnlyIntoARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    NoPrintService noService;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("risultati.pdf"));
    const QString target = dir.filePath(QStringLiteral("older.pdf"));
    int socketFd = -1;
    const auto closeSocket = qScopeGuard([&socketFd] {
        if (socketFd >= 0)
            ::close(socketFd);
    });
    if (kind == QLatin1String("device link")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), name));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (kind == QLatin1String("socket")) {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        QVERIFY(socketFd >= 0 && size_t(path.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("risultati.pdf")));
    } else {
        QFile older(target);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("an older page") > 0);
        older.close();
        QVERIFY(QFile::link(target, name));
    }
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(name).constData(), &before), 0);
    const QStringList entriesBefore = treeOf(dir.path());
    Machine machine([&name] { return name; });

    results::printResults(machine.platform, results::testing::fixtureSeries(40), nullptr, QStringLiteral("Zentora"));

    QCOMPARE(machine.filesAsked, 1);
    QCOMPARE(machine.dialogTitle, msg::noPrinterSaveTitle());
    QCOMPARE(treeOf(dir.path()), entriesBefore);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(name).constData(), &after), 0);
    if (reason.isEmpty()) {
        QVERIFY(machine.fake.messages.calls.empty());
        QVERIFY(QFileInfo(name).isSymLink());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
        return;
    }
    QCOMPARE(int(machine.fake.messages.calls.size()), 1);
    QCOMPARE(machine.fake.messages.calls[0].text, msg::pdfNotWritten(name, reason));
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
}

// Saved through the real dialog, the page leaves the user's home as it was but for the PDF: the
// dialog's history is not kept in the user's settings.
void TestRealPrinter::savingAsPdfLeavesNothingButThePdf()
{
    NoPrintService noService;
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    Machine machine([] {
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QTest::keyClick(name, Qt::Key_Return);
        });
        return platform::askForPdfFileWithDialog(msg::noPrinterSaveTitle());
    });
    const QStringList before = treeOf(m_home.path());

    results::printResults(machine.platform, results::testing::fixtureSeries(40), nullptr, QStringLiteral("Zentora"));

    QVERIFY(machine.fake.messages.calls.empty());
    QStringList added = treeOf(m_home.path());
    for (const QString &entry : before)
        added.removeAll(entry);
    QCOMPARE(added.size(), 1);
    QVERIFY2(added.first().startsWith(QStringLiteral("Documents/") + title()) && added.first().endsWith(".pdf"),
             qPrintable(added.join(QStringLiteral(", "))));
    QFile::remove(m_home.filePath(added.first()));
}

// Pressing the print button twice after a played series: two jobs, one page each, alike.
void TestRealPrinter::playedSeriesFromTheResultsWindow()
{
    const QString error = addQueue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("PDF"));
    m_cups.removeOutput(title());

    Machine machine(nullptr);
    drill::DrillRecords records = playSeries(machine.platform, machine.fake.clock);
    QCOMPARE(records.progress.progressive, 40);
    QVERIFY(records.log.records[40].contains(QLatin1Char('(')));
    support::ProgramRun run(Program::tallyquad, support::RunOptions().standIn().notStarted().printingOn(machine));
    run.resultsOf(records).open();
    auto *print = run.resultsWindow()->findChild<QPushButton *>(QStringLiteral("cmdStampaS"));
    QVERIFY(print);

    QTest::mouseClick(print, Qt::LeftButton);
    QTest::mouseClick(print, Qt::LeftButton);

    QVERIFY2(machine.fake.messages.calls.empty(), qPrintable(machine.fake.messages.calls.empty() ? QString() : machine.fake.messages.calls[0].text));
    QCOMPARE(machine.filesAsked, 0);
    QVERIFY2(m_cups.waitForJobs(), qPrintable(QStringLiteral("jobs not finished") + m_cups.errorLog()));
    const QStringList pdfs = m_cups.finishedPdfs(title());
    QVERIFY2(m_cups.completedJobs() == 2,
             qPrintable(QStringLiteral("%1 jobs finished").arg(m_cups.completedJobs()) + m_cups.errorLog()));
    QVERIFY2(pdfs.size() == 1, qPrintable(QStringLiteral("%1 PDF files came out").arg(pdfs.size()) + m_cups.errorLog()));

    QPrinter queue(QPrinterInfo::printerInfo(QStringLiteral("PDF")), QPrinter::HighResolution);
    const QPointF origin = queue.pageLayout().paintRect(QPageLayout::Point).topLeft();
    for (const QString &pdf : pdfs) {
        const QString problem = support::checkResultsPage(support::readPdfText(pdf), records,
                                                                   origin, printingCourier(), &queue);
        QVERIFY2(problem.isEmpty(), qPrintable(pdf + QStringLiteral(": ") + problem));
    }
    m_cups.removeOutput(title());
}

// A queue that takes no jobs: Qt hands the page over and drops the answer; the teacher must be
// told, with the printer's name.
void TestRealPrinter::queueRejectingJobsIsReported()
{
    const QString error = addQueue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(m_cups.client(QStringLiteral("cupsreject"), {QStringLiteral("PDF")}).isEmpty(), "cupsreject failed");
    const auto jobCount = [this] {
        QByteArray jobs;
        m_cups.client(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"),
                                                 QStringLiteral("PDF")},
                      &jobs);
        return jobs.count('\n');
    };
    const qsizetype jobsBefore = jobCount();
    Machine machine(nullptr);
    const drill::DrillRecords records = results::testing::fixtureSeries(40);
    const drill::DrillRecords before = records;

    results::printResults(machine.platform, records, nullptr, QStringLiteral("Zentora"));

    QVERIFY(m_cups.client(QStringLiteral("cupsaccept"), {QStringLiteral("PDF")}).isEmpty());
    QCOMPARE(int(machine.fake.messages.calls.size()), 1);
    QCOMPARE(machine.fake.messages.calls[0].text, msg::queueNotAccepting(QStringLiteral("PDF")));
    QCOMPARE(machine.fake.messages.calls[0].title, QStringLiteral("Zentora"));
    QCOMPARE(records.log.records, before.log.records);
    QCOMPARE(jobCount(), jobsBefore);
}

// A paused queue takes the page and keeps it: the teacher is told which printer holds it, and
// it comes out once the printer is resumed.
void TestRealPrinter::pausedQueueKeepsThePageAndSaysSo()
{
    const QString error = addQueue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_cups.waitForJobs());
    m_cups.removeOutput(title());
    QVERIFY2(m_cups.client(QStringLiteral("cupsdisable"), {QStringLiteral("PDF")}).isEmpty(), "cupsdisable failed");
    const auto enable = qScopeGuard([this] { m_cups.client(QStringLiteral("cupsenable"), {QStringLiteral("PDF")}); });
    Machine machine(nullptr);

    results::printResults(machine.platform, results::testing::fixtureSeries(40), nullptr, QStringLiteral("Zentora"));

    QCOMPARE(int(machine.fake.messages.calls.size()), 1);
    QCOMPARE(machine.fake.messages.calls[0].text, msg::queuePaused(QStringLiteral("PDF")));
    QByteArray jobs;
    QVERIFY(m_cups.client(QStringLiteral("lpstat"), {QStringLiteral("-o"), QStringLiteral("PDF")}, &jobs).isEmpty());
    QCOMPARE(jobs.count('\n'), 1);
    QVERIFY(m_cups.client(QStringLiteral("cupsenable"), {QStringLiteral("PDF")}).isEmpty());
    QVERIFY2(m_cups.waitForJobs(), qPrintable(m_cups.errorLog()));
    QCOMPARE(m_cups.finishedPdfs(title()).size(), 1);
    m_cups.removeOutput(title());
}

// A widget repainted at every tick: it stands for the window the teacher watches while a page
// is on its way.
class PaintCounter final : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), paints % 2 ? Qt::white : Qt::black);
    }
};

// A print service that has stopped answering (SIGSTOP): within the bound the print button offers
// the page as a PDF, saying that the print service does not answer (not that there is no
// printer); the windows go on painting meanwhile; a close asked for meanwhile waits until the
// teacher has answered. Once the service goes on, the next press prints, and nothing of the
// stalled page comes out.
void TestRealPrinter::stalledServiceIsReportedWhileTheWindowPaints()
{
    const QString error = addQueue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_cups.waitForJobs());
    m_cups.removeOutput(title());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("risultati.pdf"));
    bool windowShownAtQuestion = false;
    QPointer<QWidget> window;
    Machine machine([&] {
        windowShownAtQuestion = window && window->isVisible();
        return file;
    });
    drill::DrillRecords records = results::testing::fixtureSeries(40);
    support::ProgramRun run(Program::tallyquad, support::RunOptions().standIn().notStarted().printingOn(machine));
    run.resultsOf(records).open();
    window = run.resultsWindow();
    auto *print = window->findChild<QPushButton *>(QStringLiteral("cmdStampaS"));
    QVERIFY(print);

    PaintCounter watched;
    watched.resize(40, 40);
    watched.show();
    QVERIFY(QTest::qWaitForWindowExposed(&watched));
    QElapsedTimer clock;
    qint64 lastTick = 0, longestGap = 0;
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, this, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
        watched.update();
    });
    bool busyCursor = false;
    QSet<QRgb> shown; // the colours the screen showed of the watched window while the page waited
    connect(&tick, &QTimer::timeout, this, [&] {
        busyCursor = busyCursor || (QGuiApplication::overrideCursor()
                                    && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
        if (clock.elapsed() > 200)
            shown.insert(watched.screen()->grabWindow(watched.winId(), 10, 10, 1, 1).toImage().pixel(0, 0));
    });
    qint64 closeAskedAt = -1;
    QTimer::singleShot(500, window, [&] {
        closeAskedAt = clock.elapsed();
        window->close();
    });

    QVERIFY(m_cups.pause());
    const int paintsBefore = watched.paints;
    clock.start();
    tick.start();
    QTest::mouseClick(print, Qt::LeftButton);
    const qint64 waited = clock.elapsed();
    tick.stop();
    QVERIFY(m_cups.resume());

    QStringList told;
    for (const auto &call : machine.fake.messages.calls)
        told << call.text;
    QVERIFY2(told.isEmpty(), qPrintable(QStringLiteral("after %1 ms the teacher was told: %2; the service saw: %3")
                                            .arg(waited)
                                            .arg(told.join(QStringLiteral(" | ")), m_cups.errorLog().right(2000))));
    QCOMPARE(machine.filesAsked, 1);
    QCOMPARE(machine.dialogTitle, msg::serviceSilentSaveTitle());
    QVERIFY(QFileInfo(file).isFile());
    // The bound of a page, with room for a machine that other builds keep busy.
    QVERIFY2(waited >= platform::printBoundMs - 100 && waited < platform::printBoundMs + support::scaledMs(1500),
             qPrintable(QStringLiteral("the press took %1 ms (the close asked for at %2 ms)").arg(waited).arg(closeAskedAt)));
    QVERIFY2(longestGap < support::scaledMs(250), qPrintable(QStringLiteral("the window stood still for %1 ms").arg(longestGap)));
    QVERIFY2(watched.paints - paintsBefore >= waited / 100,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(watched.paints - paintsBefore).arg(waited)));
    QVERIFY(busyCursor);
    QVERIFY2(shown.contains(qRgb(0, 0, 0)) && shown.contains(qRgb(255, 255, 255)),
             "the screen did not show the watched window change while the page waited");
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(windowShownAtQuestion);
    QTRY_VERIFY(!window || !window->isVisible());

    QVERIFY2(m_cups.waitForJobs(), qPrintable(m_cups.errorLog()));
    QVERIFY(m_cups.finishedPdfs(title()).isEmpty());
    // The stalled page's thread gives up by itself: nothing of that print stays behind.
    QTRY_COMPARE_WITH_TIMEOUT(platform::runningPrintThreads(), 0, 5000);
    results::printResults(machine.platform, records, nullptr, QStringLiteral("Zentora"));
    QVERIFY(machine.fake.messages.calls.empty());
    QVERIFY2(m_cups.waitForJobs(), qPrintable(m_cups.errorLog()));
    QCOMPARE(m_cups.finishedPdfs(title()).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(platform::runningPrintThreads(), 0, 5000);
    m_cups.removeOutput(title());
}

QTEST_MAIN(TestRealPrinter)
#include "tst_realprinter.moc"
