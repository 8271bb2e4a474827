#include "Generation.h"

#include <algorithm>
#include <cmath>

namespace worksheet {

namespace {

struct LevelRow
{
    int width;
    int offset;
    int lowest; // smallest accepted sum or product
    int highest;
};

// Index 0 is unused: rows are looked up by level.
const LevelRow sumLevels[] = {{0, 0, 0, 0}, {20, 1, 0, 30}, {30, 10, 30, 60}, {60, 20, 60, 90}, {90, 20, 0, 90}};
const LevelRow productLevels[] = {{0, 0, 0, 0}, {10, 1, 0, 30}, {10, 5, 30, 60}, {15, 5, 60, 90}, {15, 5, 0, 90}};
const LevelRow sheetupLevels[] = {{0, 0, 0, 0},    {20, 1, 0, 20},   {20, 1, 0, 40},  {20, 1, 10, 40},
                                  {30, 10, 40, 70}, {60, 20, 70, 98}, {90, 20, 20, 98}};
constexpr int mixedLevels = 4;
constexpr int sheetupLevelCount = 6;
constexpr int singleTypes = 3;

int draw(platform::Random &random, int width, int offset = 0)
{
    return offset + int(std::floor(width * random.next()));
}

int drawType(platform::Random &random, const shell::PracticeSettings &s)
{
    return s.typeFirst + draw(random, s.typeEnd - s.typeFirst);
}

bool accepted(const LevelRow &row, int value)
{
    return value >= row.lowest && value <= row.highest;
}

TermPair drawPair(const LevelRow &row, bool product, platform::Platform &platform)
{
    platform.reseedFromClock();
    for (;;) {
        TermPair p;
        p.a = draw(platform.random, row.width, row.offset);
        p.b = draw(platform.random, row.width, row.offset);
        if (accepted(row, product ? p.a * p.b : p.a + p.b))
            return p;
    }
}

QString digits(int n)
{
    return QString::number(n);
}

QString opText(QChar op)
{
    return QLatin1Char(' ') + op + QLatin1Char(' ');
}

QString dotOp(QChar op)
{
    return QStringLiteral(" . ") + op + QLatin1Char(' ');
}

QString opDot(QChar op)
{
    return QLatin1Char(' ') + op + QStringLiteral("  . = ");
}

bool typeSpanFits(const shell::PracticeSettings &s, int typeCount)
{
    return s.typeFirst >= 1 && s.typeEnd > s.typeFirst && s.typeEnd <= typeCount + 1;
}

bool mixedSheet(Worksheet &sheet, const SheetVariant &v, const shell::PracticeSettings &s,
                platform::Platform &platform)
{
    if (!typeSpanFits(s, int(v.types.size())) || s.level < 1 || s.level > mixedLevels)
        return false;
    const int exercises = std::min(sheet.exerciseCount, maxExercises);
    const int operations = std::min(sheet.operationsPerExercise, maxOperations);
    for (int e = 1; e <= exercises; ++e) {
        for (int o = 1; o <= operations; ++o) {
            const MixedType &type = v.types[std::size_t(drawType(platform.random, s) - 1)];
            const TermPair p = type.generator == Generator::Sums ? livello2(s.level, platform)
                                                                 : livello1(s.level, platform);
            const CellLines lines = composeMixed(type, p.a, p.b);
            sheet.pupilLine[e][o] = lines.pupil;
            sheet.teacherLine[e][o] = lines.teacher;
        }
    }
    return true;
}

TermPair sheetupPair(int level, platform::Platform &platform)
{
    const LevelRow &row = sheetupLevels[level];
    platform.reseedFromClock();
    for (;;) {
        if (level == 4)
            platform.reseedFromClock();
        TermPair p;
        p.a = draw(platform.random, row.width, row.offset);
        p.b = draw(platform.random, row.width, row.offset);
        if (accepted(row, p.a + p.b))
            return p;
    }
}

TermPair boundsPair(SingleShape shape, const shell::PracticeSettings &s, platform::Random &random)
{
    for (;;) {
        TermPair p;
        if (shape == SingleShape::Difference) {
            p.a = draw(random, s.rangeMax - s.rangeMin, s.rangeMin);
            p.b = draw(random, s.rangeMax - s.rangeMin, s.rangeMin);
            if (p.a >= p.b)
                return p;
        } else {
            p.a = draw(random, 20);
            p.b = draw(random, 20);
            const int product = p.a * p.b;
            if (product >= s.rangeMin && product <= s.rangeMax)
                return p;
        }
    }
}

bool boundsDrawable(SingleShape shape, const shell::PracticeSettings &s)
{
    if (shape == SingleShape::Difference)
        return s.rangeMax > s.rangeMin;
    // Some product of two factors below 20 must lie in the range.
    return s.rangeMin <= s.rangeMax && s.rangeMax >= 0 && s.rangeMin <= 19 * 19;
}

bool singleSheet(Worksheet &sheet, const SheetVariant &v, const shell::PracticeSettings &s,
                 platform::Platform &platform)
{
    if (!typeSpanFits(s, singleTypes))
        return false;
    const bool levels = v.design == Design::SumsLevels;
    if (levels ? (s.level < 1 || s.level > sheetupLevelCount) : !boundsDrawable(v.shape, s))
        return false;
    if (!levels)
        platform.reseedFromClock();
    for (int e = 1; e <= maxExercises; ++e) {
        for (int o = 1; o <= maxOperations; ++o) {
            const TermPair p = levels ? sheetupPair(s.level, platform) : boundsPair(v.shape, s, platform.random);
            const CellLines lines = composeSingle(v.shape, drawType(platform.random, s), p.a, p.b);
            sheet.pupilLine[e][o] = lines.pupil;
            sheet.teacherLine[e][o] = lines.teacher;
        }
    }
    return true;
}

} // namespace

QString paddedNumber(int n)
{
    return n < 10 ? QLatin1Char(' ') + digits(n) : digits(n);
}

TermPair livello2(int level, platform::Platform &platform)
{
    return drawPair(sumLevels[level], false, platform);
}

TermPair livello1(int level, platform::Platform &platform)
{
    return drawPair(productLevels[level], true, platform);
}

CellLines composeMixed(const MixedType &type, int a, int b)
{
    const int c = type.generator == Generator::Sums ? a + b : a * b;
    const int x = type.reversed ? c : a;
    const int z = type.reversed ? a : c;
    QString pupil;
    int answer = 0;
    switch (type.hidden) {
    case Hidden::Result:
        pupil = paddedNumber(x) + opText(type.op) + paddedNumber(b) + QStringLiteral(" =  .");
        answer = z;
        break;
    case Hidden::First:
        pupil = dotOp(type.op) + paddedNumber(b) + QStringLiteral(" = ") + paddedNumber(z);
        answer = x;
        break;
    case Hidden::Second:
        pupil = paddedNumber(x) + opDot(type.op) + paddedNumber(z);
        answer = b;
        break;
    }
    const QString gap = answer < 10 ? QStringLiteral("    (") : QStringLiteral("   (");
    return {pupil, pupil + gap + digits(answer) + QLatin1Char(')')};
}

CellLines composeSingle(SingleShape shape, int type, int a, int b)
{
    int x = a, y = b, z = a + b;
    QChar op = '+';
    switch (shape) {
    case SingleShape::Sum:
        break;
    case SingleShape::Difference:
        z = a - b;
        op = '-';
        break;
    case SingleShape::Quotient:
        x = a * b;
        z = a;
        op = ':';
        break;
    case SingleShape::Product:
        z = a * b;
        op = 'x';
        break;
    }
    const QString px = paddedNumber(x), py = paddedNumber(y), pz = paddedNumber(z);
    QString pupil;
    QString answer;
    if (type == 1) {
        pupil = px + opText(op) + py + QStringLiteral(" =     ");
        return {pupil, pupil + QLatin1Char('(') + pz + QLatin1Char(')')};
    }
    if (type == 2) {
        pupil = dotOp(op) + py + QStringLiteral(" = ") + pz;
        answer = px;
    } else {
        pupil = px + opDot(op) + pz;
        answer = py;
    }
    return {pupil, pupil + QStringLiteral("  (") + answer + QLatin1Char(')')};
}

void generaScheda(Worksheet &sheet, shell::Program program, const shell::PracticeSettings &settings,
                  platform::Platform &platform)
{
    const SheetVariant &v = sheetVariant(program);
    const bool drawn = v.design == Design::Mixed ? mixedSheet(sheet, v, settings, platform)
                                                 : singleSheet(sheet, v, settings, platform);
    if (!drawn)
        return;
    sheet.rangeCaption = settings.rangeCaption;
    sheet.modeCaption = settings.modeCaption;
    sheet.objective = settings.objective;
    sheet.levelLabel = v.levelLabel;
}

} // namespace worksheet
