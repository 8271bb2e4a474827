// The hot paths of the programs, timed with the real random generator and clock: each generator
// row, showing an operation with its record head, the check with its log line, a full sheet
// of every worksheet program, and the composition of both printed pages on a printer that
// only counts (the print system's own time aside).

#include "drill/DrillVariant.h"
#include "drill/Formatting.h"
#include "drill/Generators.h"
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

// Real random numbers and the real clock; the other seams stay quiet.
struct Machine
{
    platform::testing::FakePlatform fakes;
    platform::MtRandom random{20261231};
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

struct TableRow
{
    const char *name;
    const drill::GeneratorTable &(*table)();
};

const TableRow tables[] = {
    {"livello2", drill::livello2Table},          {"livello/updown", drill::livelloTableUpDown},
    {"livello/up", drill::livelloTableUp},       {"livello/down", drill::livelloTableDown},
    {"livello1", drill::livello1Table},
};

void generatorRow(benchmark::State &state, const TableRow &row, int level)
{
    Machine m;
    const drill::GeneratorRow &r = row.table().at(std::size_t(level - 1));
    for (auto _ : state) {
        drill::Pair p = drill::drawPair(r, m.platform);
        benchmark::DoNotOptimize(p);
    }
}

void showOperation(benchmark::State &state, Program program)
{
    Machine m;
    const drill::DrillVariant &v = drill::drillVariant(program);
    int type = 0;
    for (auto _ : state) {
        const drill::CatalogueEntry &entry = drill::entryForType(v, int(type++ % v.numbering.size()) + 1);
        drill::CurrentOperation current;
        drill::drawInto(entry.type.op == drill::Operator::Addition || entry.type.op == drill::Operator::Subtraction
                            ? *v.sums
                            : *v.products,
                        2, m.platform, current);
        drill::Presentation shown = drill::present(v, entry, current.firstNumber, current.secondNumber);
        benchmark::DoNotOptimize(shown);
    }
}

void checkAnswer(benchmark::State &state, Program program)
{
    const drill::DrillVariant &v = drill::drillVariant(program);
    const drill::Presentation shown = drill::present(v, drill::entryForType(v, 1), 47, 38);
    const QString answer = drill::numberText(shown.expected);
    double end = 36000.0;
    for (auto _ : state) {
        const bool right = drill::isRight(v.comparison, answer, shown.expected);
        const long long seconds = drill::elapsedSeconds(36000.0, end += 0.5);
        const QString line = shown.recordHead +
                             drill::logLineTail(v, answer, right, seconds, QString::number(seconds)) ;
        benchmark::DoNotOptimize(line);
    }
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
    for (const TableRow &row : tables)
        for (int level = 1; level <= int(row.table().size()); ++level)
            benchmark::RegisterBenchmark((std::string("generator/") + row.name + "/" + std::to_string(level)).c_str(),
                                         generatorRow, row, level);
    for (int i = 0; i < shell::programCount; ++i) {
        const Program p = Program(i);
        const std::string name = shell::variant(p).name.toStdString();
        if (shell::variant(p).family == shell::Family::Drill) {
            benchmark::RegisterBenchmark(("visualizza/" + name).c_str(), showOperation, p);
            benchmark::RegisterBenchmark(("check/" + name).c_str(), checkAnswer, p);
        } else {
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
