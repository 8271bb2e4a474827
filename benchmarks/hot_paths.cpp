// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheets' and printouts' hot paths, with the real random generator and clock: a full
// sheet of every worksheet program, and the composition of both printed pages on a printer
// that only counts (the print system's own time aside). The drill's own are in bm_drill and
// drill_events.

#include "results/ResultsPage.h"
#include "worksheet/Generation.h"
#include "worksheet/WorksheetPrintout.h"

#include "platform/FastRandom.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinter.h"
#include "tests/support/Fakes.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SheetFixture.h"
#include "shell/ProgramVariant.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

using shell::Program;

// The real generator, counting its draws.
class CountingRandom final : public platform::Random
{
public:
    double next() override
    {
        ++draws;
        return m_real.next();
    }
    void reseed(double reading) override { m_real.reseed(reading); }
    long draws = 0;

private:
    platform::FastRandom m_real{20261231};
};

// Real random numbers and the real clock; the other seams stay quiet.
struct Machine
{
    platform::testing::FakePlatform fakes;
    CountingRandom random;
    platform::QtClock clock;
    platform::Platform platform = fakes.with(clock, random);
};

class CountingPrinter final : public platform::Printer
{
public:
    int fontCount() override { return 3; }
    QString fontName(int index) override
    {
        static const QString names[] = {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Courier")};
        return names[index];
    }
    void setFontName(const QString &) override { ++calls; }
    void setFontSize(double) override { ++calls; }
    void setBold(bool) override { ++calls; }
    void setCurrentX(int) override { ++calls; }
    void setCurrentY(int) override { ++calls; }
    void print(const QString &text) override { calls += text.size() > 0 ? 1 : 0; }
    void endDoc() override { ++calls; }
    void killDoc() override {}
    long calls = 0;
};

// The start window's settings for the mode that mixes the most kinds and the last range button.
shell::PracticeSettings widestSettings(Program program)
{
    const shell::ProgramVariant &v = shell::variant(program);
    int widest = 0;
    for (int m = 1; m < int(v.modes.size()); ++m)
        if (v.modes[m].typeEnd - v.modes[m].typeFirst > v.modes[widest].typeEnd - v.modes[widest].typeFirst)
            widest = m;
    return worksheet::testing::settingsFor(program, widest, int(v.start.buttons.size()) - 1);
}

void fullSheet(benchmark::State &state, Program program)
{
    Machine m;
    const shell::PracticeSettings settings = widestSettings(program);
    worksheet::Worksheet sheet;
    sheet.exerciseCount = 12;
    sheet.operationsPerExercise = 10;
    for (auto _ : state) {
        worksheet::generaScheda(sheet, program, settings, m.platform);
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["draws"] = benchmark::Counter(double(m.random.draws), benchmark::Counter::kAvgIterations);
}

// A whole series in the log: forty lines and the four totals.
drill::DrillRecords fullLog()
{
    drill::DrillRecords records;
    for (int i = 1; i <= 40; ++i)
        records.log.records[std::size_t(i)] = QStringLiteral("%1 + %2 = .    (%3)  %4").arg(i % 50, 2).arg(40 - i, 2).arg(40).arg(i % 9);
    for (int k = 1; k <= 4; ++k)
        records.log.exerciseTimes[std::size_t(k)] = QStringLiteral("Tempo esercizio %1: 123 secondi").arg(k);
    records.progress.progressive = 40;
    return records;
}

void resultsPage(benchmark::State &state)
{
    platform::testing::FakeMessageBoxes messages;
    const drill::DrillRecords records = fullLog();
    for (auto _ : state) {
        CountingPrinter printer;
        benchmark::DoNotOptimize(results::composeResultsPage(printer, records, messages, nullptr, QStringLiteral("Zentora")));
    }
}

void worksheetPage(benchmark::State &state, Program program)
{
    Machine m;
    const shell::ProgramVariant &v = shell::variant(program);
    const shell::PracticeSettings settings = widestSettings(program);
    worksheet::Worksheet sheet;
    worksheet::generaScheda(sheet, program, settings, m.platform);
    sheet.shownLine = sheet.teacherLine;
    const worksheet::PrintChoice choice = worksheet::printChoice(v, worksheet::PrintButton::Teachers);
    for (auto _ : state) {
        CountingPrinter printer;
        benchmark::DoNotOptimize(worksheet::composeWorksheetPage(printer, v, sheet, choice, m.fakes.messages, nullptr));
    }
}

// The same pages drawn for real into a high-resolution PDF: text layout, fonts and the file,
// everything but the print service.
void pdfPage(benchmark::State &state, Program program)
{
    Machine m;
    const QStringList fonts = platform::printableFontFamilies();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    const bool sheet = shell::variant(program).family == shell::Family::Worksheet;
    const shell::ProgramVariant &v = shell::variant(program);
    worksheet::Worksheet ws;
    drill::DrillRecords records;
    if (sheet) {
        worksheet::generaScheda(ws, program, widestSettings(program), m.platform);
        ws.shownLine = ws.teacherLine;
    } else {
        records = fullLog();
    }
    // Setting up the printer asks the print service for its queues: its time, not the page's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    for (auto _ : state) {
        platform::PainterPrinter page(fonts, &printer);
        const bool printed =
            sheet ? worksheet::composeWorksheetPage(page, v, ws, worksheet::printChoice(v, worksheet::PrintButton::Teachers),
                                                    m.fakes.messages, nullptr)
                  : results::composeResultsPage(page, records, m.fakes.messages, nullptr, v.productName);
        if (!printed)
            state.SkipWithError("no Courier font on this machine");
    }
}

void registerAll()
{
    for (Program p : support::programsOf(shell::Family::Worksheet)) {
        const std::string name = shell::variant(p).name.toStdString();
        benchmark::RegisterBenchmark(("generaScheda/" + name).c_str(), fullSheet, p);
        benchmark::RegisterBenchmark(("worksheetPage/" + name).c_str(), worksheetPage, p);
    }
    benchmark::RegisterBenchmark("resultsPage", resultsPage);
    benchmark::RegisterBenchmark("pdfPage/results", pdfPage, Program::tallyquad)->Unit(benchmark::kMillisecond);
    for (Program p : {Program::sheetquad, Program::sheetup})
        benchmark::RegisterBenchmark(("pdfPage/" + shell::variant(p).name.toStdString()).c_str(), pdfPage, p)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts and printing need one
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
