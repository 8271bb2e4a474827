#include "QtPrinter.h"

#include "Looks.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#ifdef PLATFORM_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace platform {

namespace {

#ifdef PLATFORM_HAVE_CUPS
// The print client's last answer, looked up when a page is done instead of linked: linking would
// load the client and its own libraries at every start-up, and by the time a page is done Qt's
// print plugin has loaded it anyway.
struct CupsAnswer
{
    ipp_status_t (*lastError)() = nullptr;
    const char *(*lastErrorString)() = nullptr;
};

const CupsAnswer &cupsAnswer()
{
    static const CupsAnswer answer = [] {
        CupsAnswer a;
        QLibrary cups(QStringLiteral("cups"), 2);
        if (cups.load()) {
            a.lastError = reinterpret_cast<ipp_status_t (*)()>(cups.resolve("cupsLastError"));
            a.lastErrorString = reinterpret_cast<const char *(*)()>(cups.resolve("cupsLastErrorString"));
        }
        return a;
    }();
    return answer;
}
#endif


QFont pageFont(const PageText &item)
{
    QFont font = item.family.isEmpty() ? QFont() : QFont(item.family);
    font.setPointSizeF(item.points);
    font.setBold(item.bold);
    return font;
}

// The system's own print queue: one QPrinter, and so one job, per page.
class SystemPrinter final : public PainterPrinter
{
public:
    explicit SystemPrinter(const QPrinterInfo &info)
        : PainterPrinter(printableFontFamilies()), m_printer(info, QPrinter::HighResolution)
    {
        m_printer.setDocName(QCoreApplication::applicationName());
    }

protected:
    QPaintDevice *pageDevice() override
    {
        if (!m_printer.isValid())
            throw PrinterError("the printer " + m_printer.printerName().toStdString() + " is not available");
        return &m_printer;
    }

    void checkPageDone() override
    {
        if (m_printer.printerState() == QPrinter::Error || m_printer.printerState() == QPrinter::Aborted)
            throw PrinterError("the printer " + m_printer.printerName().toStdString() + " refused the page");
#ifdef PLATFORM_HAVE_CUPS
        // Qt hands the page to CUPS when the painter ends and drops the answer: a queue that
        // rejects jobs or a print service gone away would pass for a printed page.
        const CupsAnswer &cups = cupsAnswer();
        if (cups.lastError && cups.lastError() >= IPP_STATUS_ERROR_BAD_REQUEST)
            throw PrinterError("the print service refused the page: " +
                               std::string(cups.lastErrorString ? cups.lastErrorString() : ""));
#endif
    }

private:
    QPrinter m_printer;
};

// No printer installed: the page goes into a PDF file the user names when it is finished, so
// nobody is asked for a file for a page that is never completed.
class PdfFilePrinter final : public PainterPrinter
{
public:
    explicit PdfFilePrinter(PdfFileQuestion askForFile)
        : PainterPrinter(printableFontFamilies()), m_askForFile(std::move(askForFile)),
          m_printer(QPrinter::HighResolution)
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setDocName(QCoreApplication::applicationName());
    }

protected:
    QPaintDevice *pageDevice() override
    {
        const QString file = m_askForFile();
        if (file.isEmpty())
            return nullptr;
        m_printer.setOutputFileName(file);
        return &m_printer;
    }

    void checkPageDone() override
    {
        if (m_printer.printerState() == QPrinter::Error)
            throw PrinterError("the PDF file could not be written");
    }

private:
    PdfFileQuestion m_askForFile;
    QPrinter m_printer;
};

class QtPrinterProvider final : public PrinterProvider
{
public:
    explicit QtPrinterProvider(PdfFileQuestion askForFile) : m_askForFile(std::move(askForFile)) {}

    std::unique_ptr<Printer> open() override
    {
        QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty()) {
            // Printers but no default: a teacher with one printer expects it to be used.
            const QStringList names = QPrinterInfo::availablePrinterNames();
            if (!names.isEmpty())
                name = names.first();
        }
        if (name.isEmpty()) {
            if (!m_askForFile)
                throw PrinterError("no printer is installed");
            return std::make_unique<PdfFilePrinter>(m_askForFile);
        }
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull())
            throw PrinterError("the printer " + name.toStdString() + " is not available");
        return std::make_unique<SystemPrinter>(info);
    }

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
