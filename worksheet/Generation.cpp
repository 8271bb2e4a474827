// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generation.h"

#include "numbers/Padding.h"
#include "numbers/Pairs.h"

#include <QVarLengthArray>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace worksheet {

namespace {

using numbers::everyAttempt;
using numbers::productRule;
using numbers::sumRule;

// Index 0 is level 1.
const numbers::PairRule sumLevels[] = {sumRule(1, 20, 1, 20, 0, 30), sumRule(10, 30, 10, 30, 30, 60),
                                       sumRule(20, 60, 20, 60, 60, 90), sumRule(20, 90, 20, 90, 0, 90)};
// mixedSheet checks the level against mixedLevels, which is counted from sumLevels alone, so this
// table must keep the same number of rows.
const numbers::PairRule productLevels[] = {productRule(1, 10, 0, 30), productRule(5, 10, 30, 60),
                                           productRule(5, 15, 60, 90), productRule(5, 15, 0, 90)};
const numbers::PairRule sheetupLevels[] = {
    sumRule(1, 20, 1, 20, 0, 20),    sumRule(1, 20, 1, 20, 0, 40),
    sumRule(1, 20, 1, 20, 10, 40),   sumRule(10, 30, 10, 30, 40, 70, everyAttempt),
    sumRule(20, 60, 20, 60, 70, 98), sumRule(20, 90, 20, 90, 20, 98)};
constexpr int mixedLevels = int(std::size(sumLevels));
constexpr int sheetupLevelCount = int(std::size(sheetupLevels));
constexpr int singleTypes = 3;

// typeEnd is one past the last type to draw, so 5 and 13 give types 5 to 12. The span must have
// passed typeSpanFits first, since mixedSheet uses the result as an index.
int drawType(platform::Random &random, const shell::PracticeSettings &s)
{
    return numbers::drawNumber(random, s.typeEnd - s.typeFirst, s.typeFirst);
}

// A sheet is 240 short lines; building each in place, with one allocation per finished line,
// keeps a whole sheet within microseconds. A longer line than the place kept grows onto the heap.
struct LineBuffer
{
    QVarLengthArray<char16_t, 48> text16;

    int length() const { return int(text16.size()); }
    LineBuffer &put(char16_t c)
    {
        text16.append(c);
        return *this;
    }
    LineBuffer &text(const char16_t *s)
    {
        while (*s)
            put(*s++);
        return *this;
    }
    // Digits come off the low end, so 47 is stored as 7, 4 and written backwards. The do loop runs
    // once even for 0, which would otherwise leave no digit.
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
    LineBuffer &blanks(int count)
    {
        while (count-- > 0)
            put(u' ');
        return *this;
    }
    // Lines of one type line up in a fixed pitch.
    LineBuffer &padded(int n) { return blanks(numbers::leadingBlanks(n, 2)).number(n); }
    LineBuffer &opText(char16_t op) { return put(u' ').put(op).put(u' '); }
    // The buffer has no terminating zero, so the length goes along; QString copies the characters
    // and can outlive the buffer.
    QString left(int n) const { return QString(reinterpret_cast<const QChar *>(text16.constData()), n); }
};

// Types from typeFirst up to, not including, typeEnd must exist. With 12 types typeEnd may be 13;
// an empty span, such as 1 and 1, is refused.
bool typeSpanFits(const shell::PracticeSettings &s, int typeCount)
{
    return s.typeFirst >= 1 && s.typeEnd > s.typeFirst && s.typeEnd <= typeCount + 1;
}

bool mixedSheet(Worksheet &sheet, const SheetVariant &v, const shell::PracticeSettings &s,
                platform::Platform &platform)
{
    // The settings are checked before the first cell is written, so a refusal leaves the old lines
    // whole.
    if (!typeSpanFits(s, int(v.types.size())) || s.level < 1 || s.level > mixedLevels)
        return false;
    const int exercises = std::min(sheet.exerciseCount, maxExercises);
    const int operations = std::min(sheet.operationsPerExercise, maxOperations);
    for (int e = 1; e <= exercises; ++e) {
        for (int o = 1; o <= operations; ++o) {
            const MixedType &type = v.types[std::size_t(drawType(platform.random, s) - 1)];
            // The type has to be drawn before the pair, because it decides whether the level's
            // bounds apply to a sum or to a product.
            const numbers::Pair p =
                type.generator == Generator::Sums ? livello2(s.level, platform) : livello1(s.level, platform);
            CellLines lines = composeMixed(type, p.a, p.b);
            sheet.pupilLine[e][o] = std::move(lines.pupil);
            sheet.teacherLine[e][o] = std::move(lines.teacher);
        }
    }
    return true;
}

// The range programs' pairs: a difference that is not negative, or a product in the range of
// two factors below 20.
numbers::PairRule boundsRule(SingleShape shape, const shell::PracticeSettings &s)
{
    if (shape == SingleShape::Difference) {
        // Both terms start at rangeMin with the same span. For 10 to 50 the span is 40; 12 and 30
        // give -18 and are refused, 30 and 12 give 18 and stand.
        const int span = s.rangeMax - s.rangeMin;
        constexpr int any = std::numeric_limits<int>::max();
        return {s.rangeMin, span, s.rangeMin, span, numbers::Combine::Difference, 0, any};
    }
    // Here the range limits the product, not the factors: for 20 to 50, 4 and 6 pass with 24,
    // while 7 and 8 fail with 56.
    return {0, 20, 0, 20, numbers::Combine::Product, s.rangeMin, s.rangeMax};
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
    // Level sheets reseed inside drawPair for each cell; range sheets are reseeded here, once for
    // the whole run.
    if (!levels)
        platform.reseedFromClock();
    // The sheet's counts are ignored, so the teacher can raise them later and view the added cells
    // without drawing again.
    for (int e = 1; e <= maxExercises; ++e) {
        for (int o = 1; o <= maxOperations; ++o) {
            const numbers::Pair p = levels ? numbers::drawPair(sheetupLevels[s.level - 1], platform)
                                           : numbers::drawAccepted(boundsRule(v.shape, s), platform);
            CellLines lines = composeSingle(v.shape, drawType(platform.random, s), p.a, p.b);
            sheet.pupilLine[e][o] = std::move(lines.pupil);
            sheet.teacherLine[e][o] = std::move(lines.teacher);
        }
    }
    return true;
}

} // namespace

// level must be 1 to 4. It is not checked here; mixedSheet does that before it calls.
numbers::Pair livello2(int level, platform::Platform &platform)
{
    return numbers::drawPair(sumLevels[level - 1], platform);
}

numbers::Pair livello1(int level, platform::Platform &platform)
{
    return numbers::drawPair(productLevels[level - 1], platform);
}

// A reversed template turns the drawn operation round, so its result is the drawn A: with 7 and 5,
// c is 12 and the line reads 12 - 5, answer 7. Divisions come out whole in the same way.
CellLines composeMixed(const MixedType &type, int a, int b)
{
    const int c = type.generator == Generator::Sums ? a + b : a * b;
    const bool reversed = type.order == Order::Reversed;
    const int x = reversed ? c : a;
    const int z = reversed ? a : c;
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
    // The pupils' line ends here. The same buffer goes on to the answer, so the teachers' line
    // begins with exactly the pupils' text.
    const int pupilLength = line.length();
    // the closing brackets line up
    line.text(u"   ").blanks(numbers::leadingBlanks(answer, 2)).put(u'(').number(answer).put(u')');
    return {line.left(pupilLength), line.left(line.length())};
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
        // The dividend is the drawn product and the quotient its first factor: 6 and 4 become 24 :
        // 4 = 6.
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
    const int pupilLength = line.length();
    // Type 1 already ends in blanks, where the pupil writes the result, so its bracket follows
    // directly.
    if (type != 1)
        line.text(u"  ");
    line.put(u'(').padded(answer).put(u')');
    return {line.left(pupilLength), line.left(line.length())};
}

void generaScheda(Worksheet &sheet, shell::Program program, const shell::PracticeSettings &settings,
                  platform::Platform &platform)
{
    // For a drill program this throws before the sheet is touched.
    const SheetVariant &v = sheetVariant(program);
    const bool drawn = v.design == Design::Mixed ? mixedSheet(sheet, v, settings, platform)
                                                 : singleSheet(sheet, v, settings, platform);
    // Captions change only after a successful draw; otherwise they would name a range that the
    // kept lines do not belong to.
    if (!drawn)
        return;
    sheet.rangeCaption = settings.rangeCaption;
    sheet.modeCaption = settings.modeCaption;
    sheet.objective = settings.objective;
    sheet.levelLabel = v.levelLabel;
}

} // namespace worksheet
