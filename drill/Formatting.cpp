// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formatting.h"

#include "numbers/Padding.h"

namespace drill {

namespace {

// Turns an operation, its answer and its timings into the texts and positions shown on screen and
// in the log. present resolves a catalogue entry against the drawn pair and calls recordHead for
// the first half of the log line; logLineTail supplies the rest once the answer has been judged.
// The functions keep no state: what differs between programs comes in through the DrillVariant or
// an argument.
int slotLeftOf(Slot slot)
{
    switch (slot) {
    case Slot::Left: return slotLeft;
    case Slot::Middle: return slotMiddle;
    case Slot::Right: return slotRight;
    }
    return slotRight;
}

} // namespace

// n1 and n2 are the two visible numbers in reading order, so the hidden term decides which side of
// the operator they fall on. In an addition with 3 and 7, a hidden first term gives . + 3 = 7 and
// a hidden second term gives 3 + . = 7, padding aside.
QString recordHead(const CatalogueEntry &entry, int n1, int n2, bool tightDivisionResult)
{
    const QString symbol = operatorSymbol(entry.type.op);
    const QString p1 = paddedNumber(n1), p2 = paddedNumber(n2);
    switch (entry.type.hiddenTerm) {
    case HiddenTerm::Result:
        // This form has no blank between the colon and the second number, which makes it one
        // character shorter than the general one.
        if (tightDivisionResult && entry.type.op == Operator::Division)
            return p1 + QStringLiteral(" :") + p2 + QStringLiteral(" =  .");
        return p1 + QLatin1Char(' ') + symbol + QLatin1Char(' ') + p2 + QStringLiteral(" = . ");
    case HiddenTerm::FirstTerm:
        return QStringLiteral(" . ") + symbol + QLatin1Char(' ') + p1 + QStringLiteral(" = ") + p2;
    case HiddenTerm::SecondTerm:
        return p1 + QLatin1Char(' ') + symbol + QStringLiteral("  . = ") + p2;
    }
    return QString();
}

Presentation present(const DrillVariant &variant, const CatalogueEntry &entry, int a, int b)
{
    Presentation p;
    const int n1 = termValue(entry.number1, a, b);
    const int n2 = termValue(entry.number2, a, b);
    p.number1 = numberText(n1);
    p.number2 = numberText(n2);
    p.sign = operatorSymbol(entry.type.op);
    p.expected = termValue(entry.expected, a, b);

    // The box takes the missing number's slot; LblNumero1 the leftmost of the other two.
    const Slot box = answerSlot(entry.type.hiddenTerm);
    p.leftAnswer = slotLeftOf(box);
    // The three numbers take one slot each: with the second term hidden the box stands at 4000 and
    // the labels at 100 and 8000.
    switch (box) {
    case Slot::Right: p.left1 = slotLeft; p.left2 = slotMiddle; break;
    case Slot::Left: p.left1 = slotMiddle; p.left2 = slotRight; break;
    case Slot::Middle: p.left1 = slotLeft; p.left2 = slotRight; break;
    }

    const bool additive = entry.type.op == Operator::Addition || entry.type.op == Operator::Subtraction;
    p.movesSignLabels = variant.movesSignLabels && additive;
    p.recordHead = recordHead(entry, n1, n2, variant.tightDivisionResultHead);
    return p;
}

QString headerLine(HeaderStyle style, int rangeMin, int rangeMax)
{
    const QString prefix = QStringLiteral("Operazione con numero massimo da ");
    switch (style) {
    case HeaderStyle::TwoBlanksPlain:
        return QStringLiteral("  ") + prefix + QString::number(rangeMin) + QStringLiteral(" a ") +
               QString::number(rangeMax);
    case HeaderStyle::OneBlankPlain:
        return QStringLiteral(" ") + prefix + QString::number(rangeMin) + QStringLiteral(" a ") +
               QString::number(rangeMax);
    case HeaderStyle::OneBlankSigned:
        // The "a" has no blank after it because signPositionText puts one before a non-negative
        // number: 0 and 20 end the line as "da  0 a 20".
        return QStringLiteral(" ") + prefix + signPositionText(rangeMin) + QStringLiteral(" a") +
               signPositionText(rangeMax);
    }
    return QString();
}

QString signPositionText(long long value)
{
    if (value < 0)
        return QString::number(value);
    return QLatin1Char(' ') + QString::number(value);
}

QString starRow(int count)
{
    // The blank goes before each star but the first, so 3 gives "* * *" with nothing trailing; a
    // negative count gives an empty row.
    QString row;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            row += QLatin1Char(' ');
        row += QLatin1Char('*');
    }
    return row;
}

long long elapsedSeconds(double startTime, double endTime)
{
    const double difference = endTime - startTime;
    // Written as a negation so that a NaN difference also returns 0 and does not reach the cast.
    if (!(difference > 0))
        return 0; // a steady clock never goes back; nothing passed
    return static_cast<long long>(difference); // non-negative: truncation rounds down
}

// Reading stops at the first character that is not a digit: "12a" gives 12, while "-5" gives 0.
long long answerValue(const QString &text)
{
    long long value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        // Tested after each digit, so value is at most 1000000000 before the next multiplication
        // and cannot overflow a long long. A longer text yields only its leading part.
        if (value > 1000000000)
            break; // the box holds at most three digits; this only keeps a stray text harmless
    }
    return value;
}

// With 7 expected, "07" is right under Numeric but wrong in the text comparison, which wants
// exactly the digits QString::number writes.
bool isRight(Comparison comparison, const QString &answer, int expected)
{
    if (comparison == Comparison::Numeric)
        return answerValue(answer) == expected;
    return answer == QString::number(expected);
}

QString answerPad(AnswerPad pad, long long v)
{
    switch (pad) {
    case AnswerPad::Pad2: return numbers::padding(v, 2);
    case AnswerPad::Pad3: return numbers::padding(v, 3);
    case AnswerPad::Pad4: return numbers::padding(v, 4);
    case AnswerPad::Pad100: return v < 100 ? QStringLiteral(" ") : QString(); // however short the number
    }
    return QString();
}

QString logLineTail(const DrillVariant &variant, const QString &answer, bool right, long long partialSeconds,
                    const QString &partialText)
{
    const LogLineForm &form = variant.logLine;
    const QString mark = right ? variant.rightMark : variant.wrongMark;
    // The padding comes from the numeric value, but the answer goes in as typed: "07" is padded as
    // 7 and still written "07".
    QString tail = answerPad(form.pad, answerValue(answer)) + form.open + answer + form.close;
    // This layout returns before timePad is looked at, so that setting matters only when the mark
    // comes last.
    if (form.markBeforeTime)
        return tail + mark + partialText;
    if (form.timePad)
        tail += numbers::padding(partialSeconds, 2);
    return tail + partialText + mark;
}

QString partialTimeLabel(const DrillVariant &variant, long long partialSeconds, const QString &partialText)
{
    // The cap begins above 99: 99 seconds keep their own text, 100 show as "99". Only the returned
    // label is cut, not the caller's text.
    return variant.capsTimeLabels && partialSeconds > 99 ? QStringLiteral("99") : partialText;
}

QString totalTimeLabel(const DrillVariant &variant, long long totalSeconds, const QString &totalText)
{
    return variant.capsTimeLabels && totalSeconds > 999 ? QStringLiteral("999") : totalText;
}

QString endOfSeriesText(const DrillVariant &variant)
{
    return QStringLiteral("Hai eseguito 4 esercizi.      \r\rVuoi visualizzare le operazioni eseguite?\r") +
           (variant.blankBeforeQuestionBracket ? QStringLiteral(" ") : QString()) +
           QString::fromUtf8("(Se rispondi NO l'esercizio sarà perso)");
}

QString endOfSeriesTitle()
{
    return QStringLiteral("FINE ESERCITAZIONE");
}

} // namespace drill
