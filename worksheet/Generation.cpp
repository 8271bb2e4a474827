// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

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

// A sheet is 240 short lines; building each in place, with one allocation per finished line,
// keeps a whole sheet within microseconds.
struct LineBuffer
{
    char16_t text16[48];
    int length = 0;

    LineBuffer &put(char16_t c)
    {
        if (length < int(std::size(text16)))
            text16[length++] = c;
        return *this;
    }
    LineBuffer &text(const char16_t *s)
    {
        while (*s)
            put(*s++);
        return *this;
    }
    LineBuffer &number(int n)
    {
        if (n < 0) {
            put(u'-');
            n = -n;
        }
        char16_t reversed[12];
        int count = 0;
        do {
            reversed[count++] = char16_t(u'0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0)
            put(reversed[--count]);
        return *this;
    }
    // One blank before a number below 10, so that the lines of one type line up in a fixed pitch.
    LineBuffer &padded(int n)
    {
        if (n < 10)
            put(u' ');
        return number(n);
    }
    LineBuffer &opText(char16_t op) { return put(u' ').put(op).put(u' '); }
    QString left(int n) const { return QString(reinterpret_cast<const QChar *>(text16), n); }
};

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
            CellLines lines = composeMixed(type, p.a, p.b);
            sheet.pupilLine[e][o] = std::move(lines.pupil);
            sheet.teacherLine[e][o] = std::move(lines.teacher);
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
            CellLines lines = composeSingle(v.shape, drawType(platform.random, s), p.a, p.b);
            sheet.pupilLine[e][o] = std::move(lines.pupil);
            sheet.teacherLine[e][o] = std::move(lines.teacher);
        }
    }
    return true;
}

} // namespace

QString paddedNumber(int n)
{
    LineBuffer line;
    line.padded(n);
    return line.left(line.length);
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
    const char16_t op = type.op.unicode();
    LineBuffer line;
    int answer = 0;
    switch (type.hidden) {
    case Hidden::Result:
        line.padded(x).opText(op).padded(b).text(u" =  .");
        answer = z;
        break;
    case Hidden::First:
        line.text(u" . ").put(op).put(u' ').padded(b).text(u" = ").padded(z);
        answer = x;
        break;
    case Hidden::Second:
        line.padded(x).opText(op).text(u" . = ").padded(z);
        answer = b;
        break;
    }
    const int pupilLength = line.length;
    line.text(answer < 10 ? u"    (" : u"   (").number(answer).put(u')');
    return {line.left(pupilLength), line.left(line.length)};
}

CellLines composeSingle(SingleShape shape, int type, int a, int b)
{
    int x = a, y = b, z = a + b;
    char16_t op = u'+';
    switch (shape) {
    case SingleShape::Sum:
        break;
    case SingleShape::Difference:
        z = a - b;
        op = u'-';
        break;
    case SingleShape::Quotient:
        x = a * b;
        z = a;
        op = u':';
        break;
    case SingleShape::Product:
        z = a * b;
        op = u'x';
        break;
    }
    LineBuffer line;
    int answer = z;
    if (type == 1) {
        line.padded(x).opText(op).padded(y).text(u" =     ");
    } else if (type == 2) {
        line.text(u" . ").put(op).put(u' ').padded(y).text(u" = ").padded(z);
        answer = x;
    } else {
        line.padded(x).opText(op).text(u" . = ").padded(z);
        answer = y;
    }
    const int pupilLength = line.length;
    if (type != 1)
        line.text(u"  ");
    line.put(u'(').padded(answer).put(u')');
    return {line.left(pupilLength), line.left(line.length)};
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
