// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinter.h"

#include "Looks.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#ifdef PLATFORM_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace platform {

namespace {

// How long one answer of the print service may take, and the whole page at most, whatever part
// of it hangs: a service that has stopped answering must not hold the teacher for minutes.
constexpr int serviceAnswerMs = 3000;
constexpr int pageMs = 10000;
// A page that takes longer than this shows the busy cursor; a quick one does not flicker it.
constexpr int busyCursorAfterMs = 100;

QFont pageFont(const PageText &item)
{
    QFont font = item.family.isEmpty() ? QFont() : QFont(item.family);
    font.setPointSizeF(item.points);
    font.setBold(item.bold);
    return font;
}

// What became of a page sent off the window's thread.
struct Outcome
{
    enum Kind { Done, NoPrinter, Failed } kind = Failed;
    std::string why;
};

Outcome failed(std::string why)
{
    return {Outcome::Failed, std::move(why)};
}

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

// Close requests the program itself makes while a page is on its way (a screen reader pressing
// an exit button, say) wait until the page is done: the window the page came from must outlive it.
class CloseHoldBack final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            if (!m_held.contains(watched))
                m_held.append(QPointer<QWidget>(static_cast<QWidget *>(watched)));
            event->ignore();
            return true;
        }
        return false;
    }

    // The windows close once the page's outcome has been told: after any message box about it.
    void release()
    {
        for (const QPointer<QWidget> &window : std::exchange(m_held, {}))
            closeWhenNoBoxIsOpen(window);
    }

private:
    QList<QPointer<QWidget>> m_held;
};

// Runs work on a thread of its own and waits for it at most waitMs, while the windows go on
// painting. The user's clicks, keys and the window manager's close requests stay queued until
// the page is done (they are delivered afterwards, not lost), so nobody can press print again
// or close the window under the page. Empty when the wait ran out; work is then told, through
// its argument, that nobody waits for it any more.
std::optional<Outcome> runBesideTheWindows(std::function<Outcome(const std::atomic<bool> &givenUp)> work, int waitMs)
{
    struct Shared
    {
        std::atomic<bool> done{false};
        std::atomic<bool> givenUp{false};
        Outcome outcome;
    };
    auto shared = std::make_shared<Shared>();
    // Detached: a thread stuck in a print client call that ignores its time-outs is left behind
    // rather than waited for; it holds nothing of the window's.
    std::thread([shared, work = std::move(work)] {
        shared->outcome = work(shared->givenUp);
        shared->done = true;
    }).detach();

    QElapsedTimer clock;
    clock.start();
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        while (!shared->done && clock.elapsed() < waitMs)
            QThread::msleep(1);
    } else {
        QEventLoop loop;
        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        poll.setInterval(1);
        bool busy = false;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (shared->done || clock.elapsed() >= waitMs) {
                loop.quit();
            } else if (!busy && clock.elapsed() >= busyCursorAfterMs) {
                busy = true;
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            }
        });
        CloseHoldBack holdBack;
        qApp->installEventFilter(&holdBack);
        poll.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        qApp->removeEventFilter(&holdBack);
        if (busy)
            QGuiApplication::restoreOverrideCursor();
        holdBack.release();
    }
    if (!shared->done) {
        shared->givenUp = true;
        return std::nullopt;
    }
    return shared->outcome;
}

// The page drawn into a PDF on any device, at the printer's resolution and page layout.
bool writePdf(QIODevice &device, const QVector<PageText> &page, const QString &title, int resolution,
              const QPageLayout *layout)
{
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setResolution(resolution);
    if (layout && !writer.setPageLayout(*layout))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    drawPage(painter, page);
    return painter.end();
}

// No printer: the PDF is written beside the file the user named and takes its name only when
// complete, so a full disk or a folder without rights leaves no truncated file, nor replaces an
// older one.
Outcome savePdfFile(const QString &fileName, const QVector<PageText> &page, const QString &title,
                    const std::atomic<bool> &givenUp)
{
    // Drawn whole first: the PDF engine does not look at what its device's writes return.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // The layout a PDF printer of Qt takes: its default page, at the printers' high resolution.
    if (!writePdf(buffer, page, title, 1200, nullptr))
        return failed("the page could not be drawn into a PDF");
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed("the PDF file could not be opened: " + file.errorString().toStdString());
    // A short write, a failed flush or a failed sync all mean a file that is not whole; the
    // save file's own commit overlooks the last two.
    const bool written = file.write(pdf) == pdf.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!written) {
        const std::string why = file.errorString().toStdString();
        file.cancelWriting();
        return failed("the PDF file could not be written: " + why);
    }
    // Given up: the user was told the file was not saved, so it does not appear later.
    if (givenUp) {
        file.cancelWriting();
        return failed("given up before the PDF file was complete");
    }
    if (!file.commit())
        return failed("the PDF file could not be completed: " + file.errorString().toStdString());
    return {Outcome::Done, {}};
}

#ifdef PLATFORM_HAVE_CUPS
// The print client, opened when a page is printed instead of linked: linking would load it and
// its own libraries at every start-up.
struct CupsClient
{
    bool loaded = false;
#define PLATFORM_CUPS_CALL(name) decltype(&::name) name = nullptr;
#define PLATFORM_CUPS_CALLS                                                                                      \
    PLATFORM_CUPS_CALL(cupsServer) PLATFORM_CUPS_CALL(ippPort) PLATFORM_CUPS_CALL(cupsEncryption)               \
    PLATFORM_CUPS_CALL(httpConnect2) PLATFORM_CUPS_CALL(httpReconnect2) PLATFORM_CUPS_CALL(httpError)          \
    PLATFORM_CUPS_CALL(httpSetTimeout) PLATFORM_CUPS_CALL(httpClose)                                            \
    PLATFORM_CUPS_CALL(cupsGetDests2) PLATFORM_CUPS_CALL(cupsFreeDests) PLATFORM_CUPS_CALL(ippNewRequest)       \
    PLATFORM_CUPS_CALL(ippAddString) PLATFORM_CUPS_CALL(cupsDoRequest) PLATFORM_CUPS_CALL(ippFindAttribute)     \
    PLATFORM_CUPS_CALL(ippDelete) PLATFORM_CUPS_CALL(cupsLastError) PLATFORM_CUPS_CALL(cupsLastErrorString)     \
    PLATFORM_CUPS_CALL(cupsCreateJob) PLATFORM_CUPS_CALL(cupsStartDocument)                                     \
    PLATFORM_CUPS_CALL(cupsWriteRequestData) PLATFORM_CUPS_CALL(cupsFinishDocument)                             \
    PLATFORM_CUPS_CALL(cupsCancelJob2) PLATFORM_CUPS_CALL(cupsGetOption) PLATFORM_CUPS_CALL(cupsUser)           \
    PLATFORM_CUPS_CALL(cupsEncodeOptions2) PLATFORM_CUPS_CALL(ippGetInteger)
    PLATFORM_CUPS_CALLS
#undef PLATFORM_CUPS_CALL
};

const CupsClient &cupsClient()
{
    static const CupsClient client = [] {
        CupsClient c;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        bool all = true;
#define PLATFORM_CUPS_CALL(name)                                                                                 \
    c.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                                       \
    all = all && c.name;
        PLATFORM_CUPS_CALLS
#undef PLATFORM_CUPS_CALL
        c.loaded = all;
        return c;
    }();
    return client;
}
#undef PLATFORM_CUPS_CALLS

std::string serviceError(const CupsClient &cups)
{
    const char *text = cups.cupsLastErrorString();
    return text ? std::string(text) : std::string("no answer");
}

// A connection of our own to the print service, each wait on it bounded: the client's shared
// connection waits minutes for a service that has stopped answering.
class ServiceConnection
{
public:
    explicit ServiceConnection(const CupsClient &cups) : m_cups(cups)
    {
        const char *server = cups.cupsServer();
        m_local = server && (server[0] == '/' || qstrcmp(server, "localhost") == 0 || qstrcmp(server, "127.0.0.1") == 0
                             || qstrcmp(server, "::1") == 0);
        // Made first and connected after, to learn why a connection failed.
        m_http = cups.httpConnect2(server, cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                   0, nullptr);
        if (!m_http)
            return;
        cups.httpSetTimeout(m_http, serviceAnswerMs / 1000.0, [](http_t *, void *) { return 0; }, nullptr);
        if (cups.httpReconnect2(m_http, serviceAnswerMs, nullptr) != 0) {
            m_connectError = cups.httpError(m_http);
            cups.httpClose(m_http);
            m_http = nullptr;
        }
    }
    ~ServiceConnection()
    {
        if (m_http)
            m_cups.httpClose(m_http);
    }
    ServiceConnection(const ServiceConnection &) = delete;
    ServiceConnection &operator=(const ServiceConnection &) = delete;

    http_t *http() const { return m_http; }
    // Nothing listens where this machine's own service would be: it runs no print service at
    // all. A service that is there but silent, or one on another machine, is a print problem.
    bool noService() const { return !m_http && m_local && m_connectError != 0 && m_connectError != ETIMEDOUT; }

private:
    const CupsClient &m_cups;
    http_t *m_http = nullptr;
    bool m_local = false;
    int m_connectError = 0;
};

struct Queue
{
    QString id;       // name/instance, as Qt's printers know it
    QByteArray name;  // what jobs are sent to
    QByteArray uri;   // the service's own queue; empty for a printer found on the network
};

// The default queue, or the first one when none is default, as Qt's printers choose. NoPrinter
// only when the service answered that it has no queue.
Outcome findQueue(const CupsClient &cups, http_t *http, Queue &queue)
{
    // Asked first, and alone: a silent service costs one wait, not the several of the call below,
    // and a service without printers is told from one that does not answer.
    ipp_t *request = cups.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t *answer = cups.cupsDoRequest(http, request, "/");
    if (!answer)
        return failed("the print service did not answer: " + serviceError(cups));
    const bool listsQueues = cups.ippFindAttribute(answer, "printer-name", IPP_TAG_NAME) != nullptr;
    cups.ippDelete(answer);
    if (cups.cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cups.cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        return failed("the print service refused the list of printers: " + serviceError(cups));

    // The user's own default and the printers found on the network come with the destinations.
    cups_dest_t *dests = nullptr;
    const int count = cups.cupsGetDests2(http, &dests);
    const cups_dest_t *chosen = nullptr;
    for (int i = 0; i < count && !chosen; ++i)
        if (dests[i].is_default)
            chosen = &dests[i];
    if (!chosen && count > 0)
        chosen = &dests[0];
    if (chosen) {
        queue.name = chosen->name;
        queue.id = QString::fromLocal8Bit(chosen->name);
        if (chosen->instance)
            queue.id += QLatin1Char('/') + QString::fromLocal8Bit(chosen->instance);
        queue.uri = cups.cupsGetOption("printer-uri-supported", chosen->num_options, chosen->options);
    }
    cups.cupsFreeDests(count, dests);
    if (chosen)
        return {Outcome::Done, {}};
    if (listsQueues)
        return failed("the print service did not list its printers: " + serviceError(cups));
    return {Outcome::NoPrinter, {}};
}

// A job on one of the service's own queues, asked for directly: the client's own call first
// looks the queue up again and fetches all its attributes, three times the wait.
int createJob(const CupsClient &cups, http_t *http, const Queue &queue, const QByteArray &title,
              std::vector<cups_option_t> &options)
{
    if (queue.uri.isEmpty())
        return cups.cupsCreateJob(http, queue.name.constData(), title.constData(), int(options.size()),
                                  options.empty() ? nullptr : options.data());
    ipp_t *request = cups.ippNewRequest(IPP_OP_CREATE_JOB);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queue.uri.constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cups.cupsEncodeOptions2(request, int(options.size()), options.empty() ? nullptr : options.data(),
                            IPP_TAG_OPERATION);
    cups.cupsEncodeOptions2(request, int(options.size()), options.empty() ? nullptr : options.data(), IPP_TAG_JOB);
    ipp_t *answer = cups.cupsDoRequest(http, request, ("/printers/" + queue.name).constData());
    int job = 0;
    if (answer && cups.cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        if (ipp_attribute_t *id = cups.ippFindAttribute(answer, "job-id", IPP_TAG_INTEGER))
            job = cups.ippGetInteger(id, 0);
    if (answer)
        cups.ippDelete(answer);
    return job;
}

// One job of one document. A job the service took but could not complete is cancelled, and so
// is one completed after the window gave up on it: the teacher was told it did not print.
Outcome sendJob(const CupsClient &cups, http_t *http, const Queue &target, const QString &title,
                const QByteArray &pdf, std::vector<cups_option_t> options, const std::atomic<bool> &givenUp)
{
    if (givenUp)
        return failed("given up before the page was sent");
    const QByteArray jobTitle = title.toLocal8Bit();
    const QByteArray &queue = target.name;
    const int job = createJob(cups, http, target, jobTitle, options);
    if (job <= 0)
        return failed("the print service refused the page: " + serviceError(cups));
    bool sent = cups.cupsStartDocument(http, queue.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE;
    sent = sent && cups.cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = cups.cupsFinishDocument(http, queue.constData());
    if (sent && finished <= IPP_STATUS_OK_EVENTS_COMPLETE && !givenUp)
        return {Outcome::Done, {}};
    const std::string why = givenUp ? std::string("given up while the page was sent") : serviceError(cups);
    cups.cupsCancelJob2(http, queue.constData(), job, 0);
    return failed("the print service did not take the page: " + why);
}

// Off the window's thread: finds the queue, lays the page out as Qt's printer does for it and
// sends it, every answer of the service waited for a bounded time.
Outcome printOnTheSystemPrinter(const QVector<PageText> &page, const QString &title, const std::atomic<bool> &givenUp)
{
    const CupsClient &cups = cupsClient();
    if (!cups.loaded)
        return {Outcome::NoPrinter, {}};
    ServiceConnection connection(cups);
    if (connection.noService())
        return {Outcome::NoPrinter, {}};
    if (!connection.http())
        return failed("the print service did not answer: " + serviceError(cups));
    Queue queue;
    Outcome found = findQueue(cups, connection.http(), queue);
    if (found.kind != Outcome::Done)
        return found;

    const QPrinterInfo info = QPrinterInfo::printerInfo(queue.id);
    if (info.isNull())
        return failed("the printer " + queue.id.toStdString() + " is not available");
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return failed("the printer " + queue.id.toStdString() + " is not available");
    const QPageLayout layout = printer.pageLayout();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!writePdf(buffer, page, title, printer.resolution(), &layout))
        return failed("the page could not be drawn for the printer " + queue.id.toStdString());

    // The options Qt's own print engine sends with a page.
    const QByteArray media = layout.pageSize().key().toLocal8Bit();
    const char *sides = "one-sided";
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        break;
    case QPrinter::DuplexAuto:
        sides = portrait ? "two-sided-long-edge" : "two-sided-short-edge";
        break;
    case QPrinter::DuplexLongSide:
        sides = "two-sided-long-edge";
        break;
    case QPrinter::DuplexShortSide:
        sides = "two-sided-short-edge";
        break;
    }
    std::vector<cups_option_t> options{{const_cast<char *>("media"), const_cast<char *>(media.constData())},
                                       {const_cast<char *>("sides"), const_cast<char *>(sides)}};
    if (!portrait)
        options.push_back({const_cast<char *>("landscape"), const_cast<char *>("")});
    return sendJob(cups, connection.http(), queue, title, pdf, std::move(options), givenUp);
}
#else
// Without the print client's header: Qt's own print path, still off the window's thread.
Outcome printOnTheSystemPrinter(const QVector<PageText> &page, const QString &title, const std::atomic<bool> &givenUp)
{
    QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        name = QPrinterInfo::availablePrinterNames().value(0);
    if (name.isEmpty())
        return {Outcome::NoPrinter, {}};
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return failed("the printer " + name.toStdString() + " is not available");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    if (givenUp)
        return failed("given up before the page was sent");
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return failed("the printer " + name.toStdString() + " could not begin the page");
    drawPage(painter, page);
    if (!painter.end() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return failed("the printer " + name.toStdString() + " refused the page");
    return {Outcome::Done, {}};
}
#endif

void throwUnlessDone(const std::optional<Outcome> &outcome)
{
    if (!outcome)
        throw PrinterError("the page took longer than " + std::to_string(pageMs / 1000) + " s");
    if (outcome->kind == Outcome::Failed)
        throw PrinterError(outcome->why);
}

// The system's default printer, looked up when a page is done; with no printer installed, a PDF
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
        QVector<PageText> page = pendingPage();
        killDoc(); // the page is spent whatever happens below
        if (page.isEmpty())
            return;
        const QString title = QCoreApplication::applicationName();
        const std::optional<Outcome> printed =
            runBesideTheWindows([page, title](const std::atomic<bool> &givenUp) {
                return printOnTheSystemPrinter(page, title, givenUp);
            }, pageMs);
        throwUnlessDone(printed);
        if (printed->kind == Outcome::Done)
            return;
        if (!m_askForFile)
            throw PrinterError("no printer is installed");
        const QString file = m_askForFile();
        if (file.isEmpty())
            return;
        throwUnlessDone(runBesideTheWindows([file, page, title](const std::atomic<bool> &givenUp) {
            return savePdfFile(file, page, title, givenUp);
        }, pageMs));
    }

private:
    PdfFileQuestion m_askForFile;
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

void drawPage(QPainter &painter, const QVector<PageText> &page)
{
    const QPaintDevice *device = painter.device();
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    for (const PageText &item : page) {
        painter.setFont(pageFont(item));
        // drawText takes the baseline; the programs give the top of the string.
        const QFontMetricsF metrics(painter.font(), device);
        const QPointF baseline(twipsToDevice(item.x, dpiX), twipsToDevice(item.y, dpiY) + metrics.ascent());
        painter.drawText(baseline, item.text);
    }
}

PainterPrinter::PainterPrinter(QStringList fontNames, QPaintDevice *device)
    : m_fontNames(std::move(fontNames)), m_device(device)
{
    const double defaultPoints = QFont().pointSizeF();
    if (defaultPoints > 0)
        m_state.points = defaultPoints;
}

int PainterPrinter::fontCount()
{
    return int(m_fontNames.size());
}

QString PainterPrinter::fontName(int index)
{
    return m_fontNames.value(index);
}

void PainterPrinter::setFontName(const QString &name)
{
    m_state.family = name;
}

void PainterPrinter::setFontSize(double points)
{
    m_state.points = points;
}

void PainterPrinter::setBold(bool bold)
{
    m_state.bold = bold;
}

void PainterPrinter::setCurrentX(int twips)
{
    m_state.x = twips;
}

void PainterPrinter::setCurrentY(int twips)
{
    m_state.y = twips;
}

void PainterPrinter::print(const QString &text)
{
    PageText item = m_state;
    item.text = text;
    m_page.append(item);
}

void PainterPrinter::endDoc()
{
    if (m_page.isEmpty())
        return;
    QPaintDevice *device = pageDevice();
    QVector<PageText> page;
    page.swap(m_page); // the page is spent whatever happens below
    if (!device)
        return;
    QPainter painter;
    if (!painter.begin(device))
        throw PrinterError("the printer could not begin the page");
    drawPage(painter, page);
    if (!painter.end())
        throw PrinterError("the printer could not finish the page");
    checkPageDone();
}

void PainterPrinter::killDoc()
{
    m_page.clear();
}

QStringList printableFontFamilies()
{
    QStringList names = QFontDatabase::families();
    const QStringList installed = names;
    for (const QString &wanted : {QStringLiteral("Courier"), QStringLiteral("Courier New")}) {
        if (names.contains(wanted))
            continue;
        // fontconfig serves these names with metric-compatible fonts (Nimbus Mono PS, Liberation
        // Mono) that Qt lists under their own names only.
        const QFontInfo resolved{QFont(wanted)};
        if (resolved.fixedPitch() && installed.contains(resolved.family()))
            names.append(wanted);
    }
    return names;
}

void installFontSubstitutes()
{
    // A bitmap sans of the old desktops; its widths are close to Arial's, whose metric twin ships
    // with the programs, and the plain sans of the system comes after it.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

QString askForPdfFileWithDialog()
{
    // A fresh account may have no documents folder yet; the dialog would open anywhere.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString name = QStringLiteral("%1 %2.pdf")
                             .arg(QCoreApplication::applicationName(),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")));
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Nessuna stampante: salva la stampa in un file PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Documenti PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(folder);
    dialog.selectFile(QDir(folder).filePath(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

std::unique_ptr<PrinterProvider> makeQtPrinterProvider(PdfFileQuestion askForFile)
{
    return std::make_unique<QtPrinterProvider>(std::move(askForFile));
}

std::unique_ptr<PrinterProvider> makeQtPrinterProvider()
{
    return makeQtPrinterProvider(askForPdfFileWithDialog);
}

} // namespace platform
