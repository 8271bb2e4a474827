// The results page through the real print path: Qt Print Support, a CUPS print service of the
// test's own with a PDF queue as its default printer, and the PDF that comes out read back with
// poppler. Also the machine with no printer at all, which prints into a PDF file.

#include "PageCheck.h"
#include "PrivateCups.h"
#include "SeriesFixture.h"

#include "platform/FontChoice.h"
#include "results/ResultsPage.h"
#include "results/ResultsView.h"

#include "drill/DrillFlow.h"
#include "drill/DrillVariant.h"
#include "platform/Form.h"
#include "platform/QtPrinter.h"
#include "platform/testing/Fakes.h"
#include "shell/Session.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using platform::testing::FakePlatform;
using shell::Program;

namespace {

const QString printerProblem = QStringLiteral("Problema di stampa nella stampante utilizzata.");

class DrillWindowStandIn final : public shell::WorkingWindow
{
public:
    void applyMode(int) override {}
    void open() override
    {
        if (!m_window)
            m_window = new platform::Form(QStringLiteral("FrmMolSegno"));
        m_window->show();
    }
    QWidget *window() const override { return m_window.data(); }

private:
    QPointer<platform::Form> m_window;
};

// The fake platform with the machine's printer in place of the recording one.
struct Machine
{
    explicit Machine(platform::PdfFileQuestion askForFile)
        : printers(platform::makeQtPrinterProvider(
              [this, ask = std::move(askForFile)] {
                  ++filesAsked;
                  return ask ? ask() : QString();
              })),
          platform{fake.clock, fake.random, fake.messages, fake.beeper, fake.launcher, *printers}
    {
    }

    FakePlatform fake;
    int filesAsked = 0;
    std::unique_ptr<platform::PrinterProvider> printers;
    platform::Platform platform;
};

// A series of tallyquad played through to its fortieth answer, a few of them wrong, a few
// seconds each.
drill::DrillRecords playSeries(platform::Platform &platform, platform::testing::FakeClock &clock)
{
    const shell::ProgramVariant &program = shell::variant(Program::tallyquad);
    shell::PracticeSettings settings;
    settings.rangeMin = 1;
    settings.rangeMax = 30;
    settings.level = 1;
    settings.typeFirst = 1;
    settings.typeEnd = 5;
    drill::DrillRecords records;
    drill::CurrentOperation current;
    drill::DrillFlow flow(program, drill::drillVariant(Program::tallyquad), settings, platform, records, current);
    flow.newSeries();
    for (int operation = 1; operation <= 40; ++operation) {
        const int answer = current.expectedAnswer + (operation % 7 == 3 ? 1 : 0);
        const QString text = QString::number(answer);
        flow.answerChanged(text);
        clock.now += 2 + operation % 9;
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
    void noPrinterPrintsIntoAPdfFile();
    void noPrinterCancelPrintsNothing();
    void noPrinterFileThatCannotBeWrittenIsReported();
    void saveDialogProposesTheDocumentsFolder();

    // The default queue of the print service.
    void playedSeriesFromTheResultsWindow();
    void queueRejectingJobsIsReported();

private:
    QString title() const { return QCoreApplication::applicationName(); }
    QString addQueue();

    results::testing::PrivateCups m_cups;
    bool m_queue = false;
};

void TestRealPrinter::initTestCase()
{
    const QString missing = results::testing::PrivateCups::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (!results::testing::havePdfTools())
        QSKIP("pdftotext, pdftohtml and pdftocairo are not installed (package poppler-utils)");
    // The job title names the PDF that cups-pdf writes: one of this run's own.
    QCoreApplication::setApplicationName(QStringLiteral("tstrealprinter-%1").arg(getpid()));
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

void TestRealPrinter::noPrinterPrintsIntoAPdfFile()
{
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("risultati.pdf"));
    Machine machine([&file] { return file; });
    const drill::DrillRecords records = results::testing::fixtureSeries(23, true);

    results::printResults(machine.platform, records, nullptr, QStringLiteral("Zentora"));

    QVERIFY(machine.fake.messages.calls.empty());
    QCOMPARE(machine.filesAsked, 1);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const QString problem = results::testing::checkResultsPage(
        results::testing::readPdfText(file), records, pdf.pageLayout().paintRect(QPageLayout::Point).topLeft(),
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

void TestRealPrinter::noPrinterFileThatCannotBeWrittenIsReported()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("no such folder/risultati.pdf"));
    Machine machine([&file] { return file; });
    results::printResults(machine.platform, results::testing::fixtureSeries(40), nullptr, QStringLiteral("Zentora"));
    QCOMPARE(int(machine.fake.messages.calls.size()), 1);
    QCOMPARE(machine.fake.messages.calls[0].text, printerProblem);
    QVERIFY(!QFileInfo::exists(file));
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
    const QString chosen = platform::askForPdfFileWithDialog();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    QCOMPARE(proposedFolder, QDir(documents).absolutePath());
    QVERIFY2(QFileInfo(proposedName).fileName().startsWith(title()) && proposedName.endsWith(QLatin1String(".pdf")),
             qPrintable(proposedName));
    QCOMPARE(QFileInfo(chosen).absolutePath(), QDir(dir.path()).absolutePath());
    QCOMPARE(QFileInfo(chosen).fileName(), QFileInfo(proposedName).fileName());

    answer(false);
    QCOMPARE(platform::askForPdfFileWithDialog(), QString());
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
    shell::Session session(shell::variant(Program::tallyquad), machine.platform,
                           [](shell::Session &) { return std::make_unique<DrillWindowStandIn>(); });
    std::unique_ptr<drill::ResultsView> view = results::makeResultsView(session, records);
    view->open();
    auto *print = view->window()->findChild<QPushButton *>(QStringLiteral("cmdStampaS"));
    QVERIFY(print);

    QTest::mouseClick(print, Qt::LeftButton);
    QTest::mouseClick(print, Qt::LeftButton);

    QVERIFY2(machine.fake.messages.calls.empty(), qPrintable(machine.fake.messages.calls.empty() ? QString() : machine.fake.messages.calls[0].text));
    QCOMPARE(machine.filesAsked, 0);
    QVERIFY2(m_cups.waitForJobs(), qPrintable(QStringLiteral("jobs not finished") + m_cups.errorLog()));
    const QStringList pdfs = m_cups.finishedPdfs(title());
    QVERIFY2(pdfs.size() == (m_cups.keepsEveryJob() ? 2 : 1),
             qPrintable(QStringLiteral("%1 PDF files came out").arg(pdfs.size()) + m_cups.errorLog()));

    QPrinter queue(QPrinterInfo::printerInfo(QStringLiteral("PDF")), QPrinter::HighResolution);
    const QPointF origin = queue.pageLayout().paintRect(QPageLayout::Point).topLeft();
    for (const QString &pdf : pdfs) {
        const QString problem = results::testing::checkResultsPage(results::testing::readPdfText(pdf), records,
                                                                   origin, printingCourier(), &queue);
        QVERIFY2(problem.isEmpty(), qPrintable(pdf + QStringLiteral(": ") + problem));
    }
    m_cups.removeOutput(title());
}

// A queue that takes no jobs: Qt hands the page over and drops the answer; the teacher must be told.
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
    QCOMPARE(machine.fake.messages.calls[0].text, printerProblem);
    QCOMPARE(machine.fake.messages.calls[0].title, QStringLiteral("Zentora"));
    QCOMPARE(records.log.records, before.log.records);
    QCOMPARE(jobCount(), jobsBefore);
}

QTEST_MAIN(TestRealPrinter)
#include "tst_realprinter.moc"
