// The worksheets' and printouts' hot paths, with the real random generator and clock: a full
// sheet of every worksheet program, and the composition of both printed pages on a printer
// that only counts (the print system's own time aside). The drill's own are in bm_drill and
// drill_events.

#include "results/ResultsPage.h"
#include "worksheet/Generation.h"
#include "worksheet/WorksheetPrintout.h"

#include "platform/MtRandom.h"
#include "platform/QtPlatform.h"
#include "platform/testing/Fakes.h"
#include "shell/ProgramVariant.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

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
    platform::MtRandom m_real{20261231};
};

// Real random numbers and the real clock; the other seams stay quiet.
struct Machine
{
    platform::testing::FakePlatform fakes;
    CountingRandom random;
    platform::QtClock clock;
    platform::Platform platform{clock, random, fakes.messages, fakes.beeper, fakes.launcher, fakes.printers};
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

// The mode that mixes the most kinds of operation.
const shell::ModeRow &widestMode(const shell::ProgramVariant &v)
{
    const shell::ModeRow *widest = &v.modes.front();
    for (const shell::ModeRow &m : v.modes)
        if (m.typeEnd - m.typeFirst > widest->typeEnd - widest->typeFirst)
            widest = &m;
    return *widest;
}

void fullSheet(benchmark::State &state, Program program)
{
    Machine m;
    shell::PracticeSettings settings;
    const shell::ProgramVariant &v = shell::variant(program);
    const shell::RangeButtonRow &range = v.start.buttons.back();
    settings.rangeMin = range.rangeMin;
    settings.rangeMax = range.rangeMax;
    settings.level = range.level;
    settings.rangeCaption = range.rangeCaption;
    const shell::ModeRow &mode = widestMode(v);
    settings.typeFirst = mode.typeFirst;
    settings.typeEnd = mode.typeEnd;
    worksheet::Worksheet sheet;
    sheet.exerciseCount = 12;
    sheet.operationsPerExercise = 10;
    for (auto _ : state) {
        worksheet::generaScheda(sheet, program, settings, m.platform);
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["draws"] = benchmark::Counter(double(m.random.draws), benchmark::Counter::kAvgIterations);
}

void resultsPage(benchmark::State &state)
{
    platform::testing::FakeMessageBoxes messages;
    drill::DrillRecords records;
    for (int i = 1; i <= 40; ++i)
        records.log.records[std::size_t(i)] = QStringLiteral("%1 + %2 = %3   (%3)  E  %4").arg(i).arg(40 - i).arg(40).arg(i % 9);
    for (int k = 1; k <= 4; ++k)
        records.log.exerciseTimes[std::size_t(k)] = QStringLiteral("Tempo esercizio %1: 123 secondi").arg(k);
    for (auto _ : state) {
        CountingPrinter printer;
        benchmark::DoNotOptimize(results::composeResultsPage(printer, records, messages, nullptr, QStringLiteral("Zentora")));
    }
}

void worksheetPage(benchmark::State &state, Program program)
{
    Machine m;
    const shell::ProgramVariant &v = shell::variant(program);
    shell::PracticeSettings settings;
    const shell::RangeButtonRow &range = v.start.buttons.back();
    settings.rangeMin = range.rangeMin;
    settings.rangeMax = range.rangeMax;
    settings.level = range.level;
    settings.rangeCaption = range.rangeCaption;
    const shell::ModeRow &mode = widestMode(v);
    settings.typeFirst = mode.typeFirst;
    settings.typeEnd = mode.typeEnd;
    worksheet::Worksheet sheet;
    worksheet::generaScheda(sheet, program, settings, m.platform);
    sheet.shownLine = sheet.teacherLine;
    const worksheet::PrintChoice choice = worksheet::printChoice(v, worksheet::PrintButton::Teachers);
    for (auto _ : state) {
        CountingPrinter printer;
        benchmark::DoNotOptimize(worksheet::composeWorksheetPage(printer, v, sheet, choice, m.fakes.messages, nullptr));
    }
}

void registerAll()
{
    for (int i = 0; i < shell::programCount; ++i) {
        const Program p = Program(i);
        const std::string name = shell::variant(p).name.toStdString();
        if (shell::variant(p).family == shell::Family::Worksheet) {
            benchmark::RegisterBenchmark(("generaScheda/" + name).c_str(), fullSheet, p);
            benchmark::RegisterBenchmark(("worksheetPage/" + name).c_str(), worksheetPage, p);
        }
    }
    benchmark::RegisterBenchmark("resultsPage", resultsPage);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // the real clock and the fonts' names need an application
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
