// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet page through the real print path: Qt Print Support, a CUPS print service of the
// test's own with a PDF queue as its default printer, and the PDF that comes out read back with
// poppler: every line at its place, in its size, regular weight.

#include "tests/support/SheetFixture.h"

#include "tests/support/PdfText.h"
#include "tests/support/PrivateCups.h"

#include "worksheet/Generation.h"
#include "worksheet/WorksheetPrintout.h"

#include "platform/FontChoice.h"
#include "platform/QtPrinter.h"
#include "tests/support/MachinePrinter.h"
#include "platform/TextStyle.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

#include <unistd.h>

using support::PdfText;
using support::PdfWord;
using shell::Program;
using worksheet::PrintButton;
using worksheet::Worksheet;

Q_DECLARE_METATYPE(shell::Program)
Q_DECLARE_METATYPE(worksheet::PrintButton)

namespace {

using Machine = support::MachinePrinter;

struct Item
{
    QString text;
    int x;
    int y;
    double points;
};

// The page written out as the teacher reads it, independently of the code that prints it.
QList<Item> expectedItems(const Worksheet &sheet, const QString &nameLine, double gridPoints,
                          const QStringList &footer)
{
    QList<Item> items{{nameLine, 1000, 1000, 14}, {sheet.modeCaption, 1000, 1500, 12}};
    const int columnX[4] = {1000, 3500, 6000, 8500};
    const int bandTop[3] = {2000, 6500, 11000};
    for (int e = 1; e <= sheet.exerciseCount; ++e)
        for (int o = 1; o <= sheet.operationsPerExercise; ++o)
            items.append({sheet.shownLine[e][o], columnX[(e - 1) % 4], bandTop[(e - 1) / 4] + 400 * (o - 1),
                          gridPoints});
    const int footerY[3] = {15100, 15300, 15500};
    for (int i = 0; i < 3; ++i)
        items.append({footer[i], 1000, footerY[i], 8});
    return items;
}

int wordCount(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return int(text.split(blanks, Qt::SkipEmptyParts).size());
}

// One page, every word of every item where the item's top-left at its twips puts it, nothing else
// on the page, in a Courier pitch, and no bold face. Returns the first thing wrong, or empty.
QString checkPage(const PdfText &pdf, const QList<Item> &items, const QString &family, QPrinter &device)
{
    if (!pdf.error.isEmpty())
        return pdf.error;
    if (pdf.pages != 1)
        return QStringLiteral("%1 pages").arg(pdf.pages);
    const QPointF origin = device.pageLayout().paintRect(QPageLayout::Point).topLeft();
    int words = 0;
    for (const Item &item : items) {
        const QFontMetricsF metrics(platform::pointFont(family, item.points), &device);
        const double baseline = origin.y() + item.y / 20.0 + metrics.ascent() * 72.0 / device.logicalDpiY();
        // The pitch as the device lays the font out; about 0.6 em, a hair less in small hinted sizes.
        const double advance = metrics.horizontalAdvance(QLatin1Char('0')) * 72.0 / device.logicalDpiX();
        if (std::abs(advance - 0.6 * item.points) > 0.02 * item.points)
            return QStringLiteral("\"%1\": %2 points a character, not a Courier of %3 points")
                .arg(item.text)
                .arg(advance)
                .arg(item.points);
        const QString problem = support::checkStringAt(pdf, pdf.words, item.text, origin.x() + item.x / 20.0,
                                                                baseline, item.points, advance);
        if (!problem.isEmpty())
            return problem;
        words += wordCount(item.text);
    }
    if (pdf.words.size() != words)
        return QStringLiteral("%1 words on the page, %2 printed").arg(pdf.words.size()).arg(words);
    for (const support::PdfRun &run : pdf.runs)
        if (run.bold)
            return QStringLiteral("\"%1\" is bold (%2)").arg(run.text, run.family);
    return {};
}

// The font the page takes from this machine's list by the font choice.
QString chosenCourier()
{
    platform::PainterPrinter fonts(platform::printableFontFamilies());
    return platform::findCourier(fonts).value_or(QString());
}

} // namespace

class TestSheetPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void printedSheet_data();
    void printedSheet();

private:
    QString title() const { return QCoreApplication::applicationName(); }

    support::PrivateCups m_cups;
};

void TestSheetPrinter::initTestCase()
{
    const QString missing = support::PrivateCups::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (!support::havePdfTools())
        QSKIP("pdftotext and pdftohtml are not installed (package poppler-utils)");
    // A job title of this run's own, told apart from any other test's.
    QCoreApplication::setApplicationName(QStringLiteral("tstsheetprinter-%1").arg(getpid()));
    const QString error = m_cups.startWithPdfQueue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("PDF"));
    QVERIFY2(!chosenCourier().isEmpty(), "this machine has no Courier font to print with");
}

void TestSheetPrinter::cleanupTestCase()
{
    m_cups.stop();
    m_cups.removeOutput(title());
}

void TestSheetPrinter::printedSheet_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<PrintButton>("shown");
    QTest::addColumn<PrintButton>("button");
    QTest::addColumn<QString>("family"); // empty: the font choice's
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<double>("gridPoints");
    QTest::addColumn<QStringList>("footer");

    QTest::newRow("sheetquad, teachers' sheet")
        << Program::sheetquad << PrintButton::Teachers << PrintButton::Teachers << QString() << "Cognome e nome: "
        << 10.0
        << QStringList{QString::fromUtf8("Saper eseguire le quattro attività operative"),
                       QString::fromUtf8("Livello di dificoltà: Numeri da 1 a 30"),
                       "Scheda per alunni stampata con Zentora"};
    QTest::newRow("sheettimes, pupils' sheet")
        << Program::sheettimes << PrintButton::Pupils << PrintButton::Pupils << "Courier" << "Cognome e nome:" << 12.0
        << QStringList{QString::fromUtf8("Saper eseguire attività replicative con i numeri"),
                       "Scheda per alunni stampata con Oberix", QString::fromUtf8("Livello di difficoltà Numeri da 1 a 30")};
}

void TestSheetPrinter::printedSheet()
{
    QFETCH(Program, program);
    QFETCH(PrintButton, shown);
    QFETCH(PrintButton, button);
    QFETCH(QString, family);
    QFETCH(QString, nameLine);
    QFETCH(double, gridPoints);
    QFETCH(QStringList, footer);
    m_cups.removeOutput(title());

    Machine machine;
    Worksheet sheet;
    worksheet::generaScheda(sheet, program, worksheet::testing::settingsFor(program, 2, 0), machine.platform);
    const worksheet::LineTable &lines = shown == PrintButton::Pupils ? sheet.pupilLine : sheet.teacherLine;
    for (int e = 1; e <= 12; ++e)
        for (int o = 1; o <= 10; ++o)
            sheet.shownLine[e][o] = lines[e][o];

    worksheet::pressPrintButton(shell::variant(program), sheet, button, machine.platform);

    QVERIFY2(machine.fake.messages.calls.empty(),
             qPrintable(machine.fake.messages.calls.empty() ? QString() : machine.fake.messages.calls[0].text));
    QVERIFY2(m_cups.waitForJobs(), qPrintable(QStringLiteral("jobs not finished") + m_cups.errorLog()));
    const QStringList pdfs = m_cups.finishedPdfs(title());
    QVERIFY2(pdfs.size() == 1, qPrintable(QStringLiteral("%1 PDF files came out").arg(pdfs.size()) + m_cups.errorLog()));

    QPrinter queue(QPrinterInfo::printerInfo(QStringLiteral("PDF")), QPrinter::HighResolution);
    const QString problem = checkPage(support::readPdfText(pdfs.first()),
                                      expectedItems(sheet, nameLine, gridPoints, footer),
                                      family.isEmpty() ? chosenCourier() : family, queue);
    QVERIFY2(problem.isEmpty(), qPrintable(pdfs.first() + QStringLiteral(": ") + problem));
    m_cups.removeOutput(title());
}

QTEST_MAIN(TestSheetPrinter)
#include "tst_sheetprinter.moc"
