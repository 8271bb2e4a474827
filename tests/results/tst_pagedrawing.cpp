// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the Qt printer draws it, on a high-resolution PDF printer, read back with poppler:
// twips from the printable area's top-left, each string's top-left at its position, sizes in points.

#include "tests/support/PageCheck.h"
#include "tests/support/SeriesFixture.h"

#include "results/ResultsPage.h"

#include "platform/QtPrinter.h"
#include "tests/support/Fakes.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A high-resolution PDF printer with the printer's default page, as the programs use it.
struct PdfPage
{
    PdfPage() : printer(QPrinter::HighResolution)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file());
    }
    QString file() const { return dir.filePath(QStringLiteral("page.pdf")); }
    // Where twips (0, 0) lands on the page, in points from its top-left corner.
    QPointF origin() const { return printer.pageLayout().paintRect(QPageLayout::Point).topLeft(); }

    QTemporaryDir dir;
    QPrinter printer;
};

} // namespace

class TestPageDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsPageOnPdf_data();
    void resultsPageOnPdf();
    void abandonedPageLeavesNothing();

    void courierNamesResolveToInstalledFixedPitch();
    void screenFontSubstitutes();
};

void TestPageDrawing::resultsPageOnPdf_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<int>("lines");
    QTest::newRow("Courier New, full series") << "Courier New" << 40;
    QTest::newRow("Courier, partial series") << "Courier" << 13;
}

void TestPageDrawing::resultsPageOnPdf()
{
    QFETCH(QString, courier);
    QFETCH(int, lines);
    if (!support::havePdfTools())
        QSKIP("pdftotext, pdftohtml and pdftocairo are not installed (package poppler-utils)");
    if (!platform::printableFontFamilies().contains(courier))
        QFAIL(qPrintable(courier + QStringLiteral(" is not printable here: install fonts-liberation2 and fonts-urw-base35")));
    PdfPage page;
    platform::PainterPrinter printer({courier}, &page.printer);
    platform::testing::FakeMessageBoxes messages;
    const drill::DrillRecords records = results::testing::fixtureSeries(lines);

    QVERIFY(results::composeResultsPage(printer, records, messages, nullptr, QStringLiteral("Zentora")));

    const QString problem = support::checkResultsPage(support::readPdfText(page.file()), records,
                                                               page.origin(), courier, &page.printer);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A page given up half-way never reaches the device: not even an empty file is left.
void TestPageDrawing::abandonedPageLeavesNothing()
{
    PdfPage page;
    platform::PainterPrinter printer({QStringLiteral("Courier")}, &page.printer);
    printer.setFontName(QStringLiteral("Courier"));
    printer.setCurrentX(1000);
    printer.setCurrentY(1000);
    printer.print(QStringLiteral("SCUOLA ELEMENTARE DI "));
    printer.killDoc();
    printer.endDoc();
    QVERIFY(!QFileInfo::exists(page.file()));
    QVERIFY(printer.pendingPage().isEmpty());
}

// fontconfig serves these names with metric-compatible faces that Qt lists under their own names.
void TestPageDrawing::courierNamesResolveToInstalledFixedPitch()
{
    const QStringList families = platform::printableFontFamilies();
    for (const QString &name : {QStringLiteral("Courier"), QStringLiteral("Courier New")}) {
        QVERIFY2(families.contains(name), qPrintable(name + QStringLiteral(" not offered: install fonts-liberation2 and fonts-urw-base35")));
        const QFontInfo info{QFont(name)};
        QVERIFY2(info.fixedPitch(), qPrintable(info.family()));
        QVERIFY(QFontDatabase::families().contains(info.family()));
    }
    QVERIFY(families.count(QStringLiteral("Courier")) == 1);
}

void TestPageDrawing::screenFontSubstitutes()
{
    platform::installFontSubstitutes();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(12);
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(!info.fixedPitch());
}

QTEST_MAIN(TestPageDrawing)
#include "tst_pagedrawing.moc"
