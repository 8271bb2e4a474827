// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinter.h"

#include "PrintMessages.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

#ifdef PLATFORM_HAVE_CUPS
#include "CupsJob.h"
#endif

namespace platform {

namespace {

namespace msg = printMessages;
using Clock = std::chrono::steady_clock;

// A page that takes longer than this shows the busy cursor; a quick one does not flicker it.
constexpr int busyCursorAfterMs = 100;
// The resolution of the PDF a page is sent as; positions are rounded to it.
constexpr int pdfResolution = 1200;

void closeWhenNoBoxIsOpen(const QPointer<QWidget> &window)
{
    QTimer::singleShot(0, qApp, [window] {
        if (!window)
            return;
        if (QApplication::activeModalWidget())
            QTimer::singleShot(50, qApp, [window] { closeWhenNoBoxIsOpen(window); });
        else
            window->close();
    });
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// While a page is on its way: the windows go on painting, the user's clicks and keys are
// dropped (a print pressed again would print twice), and a close asked for, by the program or
// by the window system, is kept and carried out once the teacher has been told about the page.
class PrintWait final : public QObject
{
public:
    explicit PrintWait(Clock::time_point deadline) : m_deadline(deadline)
    {
        if (!onTheWindowsThread())
            return;
        qApp->installEventFilter(this);
        m_busy.setSingleShot(true);
        connect(&m_busy, &QTimer::timeout, this, [this] {
            m_busyCursor = true;
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        });
        m_busy.start(busyCursorAfterMs);
        m_bound.setSingleShot(true);
        m_bound.setTimerType(Qt::PreciseTimer);
        connect(&m_bound, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    }

    ~PrintWait() override
    {
        if (!onTheWindowsThread())
            return;
        qApp->removeEventFilter(this);
        if (m_busyCursor)
            QGuiApplication::restoreOverrideCursor();
        for (const QPointer<QWidget> &window : std::exchange(m_held, {}))
            closeWhenNoBoxIsOpen(window);
    }

    // A call the print thread makes to say it has news; queued to the windows' thread.
    std::function<void()> waker()
    {
        return [this] { QMetaObject::invokeMethod(this, [this] { m_loop.quit(); }, Qt::QueuedConnection); };
    }

    // Runs the windows until ready() holds; false when the bound came first.
    bool until(const std::function<bool()> &ready)
    {
        while (!ready()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
            if (left <= 0)
                return ready();
            if (!onTheWindowsThread()) {
                QThread::msleep(1);
                continue;
            }
            m_bound.start(int(left));
            m_loop.exec();
            m_bound.stop();
        }
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            auto *window = static_cast<QWidget *>(watched);
            if (!m_held.contains(window))
                m_held.append(QPointer<QWidget>(window));
            event->ignore();
            return true;
        }
        return event->spontaneous() && isUserInput(event->type());
    }

private:
    static bool onTheWindowsThread() { return qApp && QThread::currentThread() == qApp->thread(); }

    Clock::time_point m_deadline;
    QEventLoop m_loop;
    QTimer m_bound;
    QTimer m_busy;
    bool m_busyCursor = false;
    QList<QPointer<QWidget>> m_held;
};

// Where the page goes when no printer takes it.
enum class PdfOffer { None, NoPrinter, ServiceSilent };

#ifdef PLATFORM_HAVE_CUPS
QPageLayout queueLayout(const std::optional<QueuePaper> &paper)
{
    if (!paper)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const QPageSize size(QSizeF(paper->width, paper->height), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(paper->left, paper->top, paper->right, paper->bottom),
                       QPageLayout::Millimeter);
}

// The paper a Qt program lays a page out on when the queue has it: that of the user's country.
QByteArray localPaper()
{
    const QLocale::MeasurementSystem system = QLocale::system().measurementSystem();
    return system == QLocale::ImperialUSSystem ? QByteArrayLiteral("na_letter_8.5x11in")
                                               : QByteArrayLiteral("iso_a4_210x297mm");
}

// The page on the print service's default queue, composed here on the windows' thread and sent
// by the job's own thread; the notice is set for a queue that took the page but holds it.
PdfOffer printOnTheSystemPrinter(const QVector<PageText> &page, const QString &title, Clock::time_point deadline,
                                 QString &notice)
{
    PrintWait wait(deadline);
    CupsJob job(deadline, localPaper(), wait.waker());
    if (!wait.until([&job] { return job.lookUp().has_value(); }))
        return PdfOffer::ServiceSilent;
    const QueueLookUp found = *job.lookUp();
    switch (found.kind) {
    case QueueLookUp::NoPrinter:
        return PdfOffer::NoPrinter;
    case QueueLookUp::Silent:
        return PdfOffer::ServiceSilent;
    case QueueLookUp::Failed:
        throw PrinterError(found.why);
    case QueueLookUp::Found:
        break;
    }
    if (!found.accepting)
        throw PrinterError("the queue does not accept jobs", msg::queueNotAccepting(found.queue));
    const QPageLayout layout = queueLayout(found.paper);
    QByteArray pdf = renderPdf(page, title, pdfResolution, &layout);
    if (pdf.isEmpty())
        throw PrinterError("the page could not be drawn for the printer " + found.queue.toStdString());
    job.send(std::move(pdf), title.toUtf8());
    if (!wait.until([&job] { return job.outcome().has_value(); }))
        throw PrinterError("no answer from the print service within the bound");
    const JobOutcome outcome = *job.outcome();
    if (outcome.notAccepting)
        throw PrinterError(outcome.why, msg::queueNotAccepting(found.queue));
    if (!outcome.sent)
        throw PrinterError(outcome.why);
    if (found.paused)
        notice = msg::queuePaused(found.queue);
    return PdfOffer::None;
}
#else
// Without the print client: Qt's own print path, on the windows' thread, as Qt expects.
PdfOffer printOnTheSystemPrinter(const QVector<PageText> &page, const QString &title, Clock::time_point,
                                 QString &)
{
    QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        name = QPrinterInfo::availablePrinterNames().value(0);
    if (name.isEmpty())
        return PdfOffer::NoPrinter;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        throw PrinterError("the printer " + name.toStdString() + " is not available");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        throw PrinterError("the printer " + name.toStdString() + " could not begin the page");
    drawPage(painter, page);
    if (!painter.end() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw PrinterError("the printer " + name.toStdString() + " refused the page");
    return PdfOffer::None;
}
#endif

// The system's default printer, looked up when a page is done; when no printer takes it, a PDF
// file the user names then, so nobody is asked for a file for a page that is never completed.
// The page is composed in full before the print service is asked anything.
class SystemPrinter final : public PainterPrinter
{
public:
    explicit SystemPrinter(PdfFileQuestion askForFile)
        : PainterPrinter(printableFontFamilies()), m_askForFile(std::move(askForFile))
    {
    }

    void endDoc() override
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(printBoundMs);
        QVector<PageText> page = pendingPage();
        killDoc(); // the page is spent whatever happens below
        m_notice.clear();
        if (page.isEmpty())
            return;
        const QString title = QCoreApplication::applicationName();
        const PdfOffer offer = printOnTheSystemPrinter(page, title, deadline, m_notice);
        if (offer == PdfOffer::None)
            return;
        if (!m_askForFile)
            throw PrinterError("no printer takes the page");
        const QString file =
            m_askForFile(offer == PdfOffer::NoPrinter ? msg::noPrinterSaveTitle() : msg::serviceSilentSaveTitle());
        if (file.isEmpty())
            return;
        const QString problem = savePdfFile(file, renderPdf(page, title, pdfResolution));
        if (!problem.isEmpty())
            throw PrinterError("the PDF file was not saved", problem);
    }

    QString notice() const override { return m_notice; }

private:
    PdfFileQuestion m_askForFile;
    QString m_notice;
};

class QtPrinterProvider final : public PrinterProvider
{
public:
    explicit QtPrinterProvider(PdfFileQuestion askForFile) : m_askForFile(std::move(askForFile)) {}

    std::unique_ptr<Printer> open() override { return std::make_unique<SystemPrinter>(m_askForFile); }

private:
    PdfFileQuestion m_askForFile;
};

} // namespace

std::unique_ptr<PrinterProvider> makeQtPrinterProvider(PdfFileQuestion askForFile)
{
    return std::make_unique<QtPrinterProvider>(std::move(askForFile));
}

std::unique_ptr<PrinterProvider> makeQtPrinterProvider()
{
    return makeQtPrinterProvider(askForPdfFileWithDialog);
}

} // namespace platform
