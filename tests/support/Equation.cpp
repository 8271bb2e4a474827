// SPDX-License-Identifier: GPL-3.0-or-later
#include "Equation.h"

#include <QList>
#include <QStringList>

namespace support {

namespace {

// Reads one line of arithmetic, as written or as a screen reader says it, and works out or checks
// its missing number. Two tokenizers turn the forms into the same tokens, and assemble() applies
// one grammar to both, noting the columns of each part from its first to just past its last. A
// line is valid only with exactly one of its three terms missing; otherwise `problem` says why.
// holdsWith() and missingValue() refuse an invalid line and lean on that single gap.
struct Token
{
    enum Kind { Number, Gap, Sign, Equals, Open, Close, Word } kind;
    QString text;
    Span at;
};

// What a screen reader says for each part of a line; the rest are numbers.
struct SpokenWord
{
    // UTF-8, as the accented word needs; decoded with fromUtf8() before it is compared.
    const char *word;
    Token::Kind kind;
    // Replaces the spoken word as the token's text, so that later code meets the same four signs
    // in both forms; 0 leaves the word as it is.
    char sign;
};
const SpokenWord spokenWords[] = {
    {"più", Token::Sign, '+'},    {"meno", Token::Sign, '-'},  {"per", Token::Sign, 'x'},
    {"diviso", Token::Sign, ':'}, {"uguale", Token::Equals, 0}, {"quanto", Token::Gap, 0},
};
// Splits the line from the answer; its comma and blanks belong to it, so the last word before it
// stays clean of them.
const QString spokenAnswer = QStringLiteral(", soluzione ");

bool isLetter(const QString &text, int i)
{
    // An index off either end is no letter, so callers can ask about the neighbours of the first
    // and last character.
    return i >= 0 && i < text.size() && text.at(i).isLetter();
}

// Reports no errors: what it does not know becomes a Word, which the grammar refuses or leaves to
// the tail. "12 x . = 48 (4)" gives Number 0-2, Sign 3-4, Gap 5-6, Equals 7-8, Number 9-11, then
// the bracketed answer from 12 to 15.
QList<Token> writtenTokens(const QString &text)
{
    QList<Token> tokens;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const int from = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token::Kind kind = Token::Word;
        if (c.isDigit()) {
            while (i < text.size() && text.at(i).isDigit())
                ++i;
            kind = Token::Number;
        } else if (c == u'.' || c == u'=' || c == u'(' || c == u')' || c == u'+' || c == u'-' || c == u':' ||
                   (c == u'x' && !isLetter(text, i - 1) && !isLetter(text, i + 1))) {
            // An "x" comes here only with no letter beside it: in "3x4" it is a sign, in "xy" part
            // of a word.
            ++i;
            kind = c == u'.'   ? Token::Gap
                   : c == u'=' ? Token::Equals
                   : c == u'(' ? Token::Open
                   : c == u')' ? Token::Close
                               : Token::Sign;
        } else {
            // The first character has already failed every test above, so this takes at least one
            // and the outer loop moves on.
            while (i < text.size() && !text.at(i).isSpace() && !text.at(i).isDigit() &&
                   !QStringLiteral(".=()+-:").contains(text.at(i)))
                ++i;
        }
        tokens.append({kind, text.mid(from, i - from), {from, i}});
    }
    return tokens;
}

QString withoutBlanks(QString text)
{
    text.remove(u' ');
    return text;
}

// The one grammar of a line, whatever form its parts came in: term, sign, term, "=", perhaps a
// third term, then perhaps the answer in brackets; what follows is the tail. `rest` gives the
// text from a column on, for the tail.
template <typename Rest> Equation assemble(const QList<Token> &tokens, Rest rest)
{
    Equation e;
    int next = 0;
    // Checks the end of the list too, so a line that breaks off fails with a message instead of
    // reading past the tokens.
    auto at = [&](Token::Kind kind) { return next < tokens.size() && tokens[next].kind == kind; };
    auto fail = [&](const QString &why) {
        // The parts read so far stay in the result beside the problem.
        e.problem = why;
        return e;
    };
    auto term = [&](int i) {
        if (at(Token::Number) || at(Token::Gap)) {
            // A gap leaves the text empty but still records its place; that tells a written gap
            // from a term that is not there at all.
            e.terms[i] = at(Token::Number) ? tokens[next].text : QString();
            e.termAt[i] = tokens[next].at;
            ++next;
            return true;
        }
        return false;
    };
    if (!term(0))
        return fail(tokens.isEmpty() ? QStringLiteral("nothing written")
                                     : QStringLiteral("\"%1\" is neither a number nor the blank").arg(tokens[0].text));
    if (!at(Token::Sign))
        return fail(QStringLiteral("no sign after the first term"));
    e.sign = tokens[next].text.at(0);
    e.signAt = tokens[next++].at;
    if (!term(1))
        return fail(QStringLiteral("no second term"));
    if (!at(Token::Equals))
        return fail(QStringLiteral("no \"=\" after the second term"));
    e.equalsAt = tokens[next++].at;
    // The result may be left out, so the return value is ignored: "12 + 3 =" has an empty third
    // term without a place, and it counts as the missing one.
    term(2);
    if (at(Token::Open)) {
        e.answered = true;
        e.openAt = tokens[next++].at;
        // Empty brackets are allowed: `answered` is then true and the answer empty.
        if (at(Token::Number)) {
            e.answer = tokens[next].text;
            e.answerAt = tokens[next++].at;
        }
        if (!at(Token::Close))
            return fail(e.answer.isEmpty() && next < tokens.size() ? QStringLiteral("the answer is no number")
                                                                   : QStringLiteral("unclosed answer"));
        e.closeAt = tokens[next].at;
        e.tail = withoutBlanks(rest(e.closeAt.to));
    } else if (next < tokens.size()) {
        // Without brackets the first token left over starts the tail, which does not make the line
        // invalid.
        e.tail = withoutBlanks(rest(tokens[next].at.from));
    }
    int missing = 0;
    for (int i = 0; i < 3; ++i)
        if (e.terms[i].isEmpty()) {
            e.missing = i;
            ++missing;
        }
    // "3 + 4 = 7" has none missing and ". + . = 7" has two; both are refused, as e.missing can
    // name only one term.
    if (missing != 1)
        return fail(QStringLiteral("%1 numbers missing instead of one").arg(missing));
    e.valid = true;
    return e;
}

} // namespace

Equation parseEquation(const QString &text)
{
    return assemble(writtenTokens(text), [&text](int from) { return text.mid(from); });
}

Equation parseSpokenEquation(const QString &said)
{
    // In "3 più 4 uguale quanto, soluzione 7" the separator starts at 21 and the answer at 33.
    const qsizetype solution = said.indexOf(spokenAnswer);
    const QString head = solution < 0 ? said : said.left(solution);
    QList<Token> tokens;
    int from = 0;
    for (const QString &word : head.split(u' ')) {
        Token token{Token::Word, word, {from, from + int(word.size())}};
        // An empty word, from two blanks in a row, must not pass as a number.
        bool number = !word.isEmpty();
        for (const QChar c : word)
            number = number && c.isDigit();
        if (number)
            token.kind = Token::Number;
        for (const SpokenWord &spoken : spokenWords)
            if (word == QString::fromUtf8(spoken.word)) {
                token.kind = spoken.kind;
                if (spoken.sign)
                    token.text = QString(QLatin1Char(spoken.sign));
            }
        tokens.append(token);
        // One blank was taken out by split(), so adding 1 keeps the columns those of `said`.
        from = token.at.to + 1;
    }
    if (solution >= 0) {
        const int answerFrom = int(solution + spokenAnswer.size());
        const QString answer = said.mid(answerFrom);
        // The separator stands in for the opening bracket and an empty token at the end for the
        // closing one, so the shared grammar needs no spoken case.
        tokens.append({Token::Open, spokenAnswer, {int(solution), answerFrom}});
        tokens.append({Token::Number, answer, {answerFrom, int(said.size())}});
        // A single character that is no digit turns the answer into a Word, which assemble()
        // reports as no number.
        for (const QChar c : answer)
            if (!c.isDigit())
                tokens.last().kind = Token::Word;
        tokens.append({Token::Close, QString(), {int(said.size()), int(said.size())}});
    }
    Equation e = assemble(tokens, [&said](int column) { return said.mid(column); });
    // Said, a line has no tail, and its result is said even when it is the gap.
    if (e.valid && !e.tail.isEmpty())
        e = {false, QStringLiteral("\"%1\" after the line").arg(e.tail)};
    else if (e.valid && e.termAt[2].from < 0)
        e = {false, QStringLiteral("no result said")};
    return e;
}

bool holdsWith(const Equation &equation, long long value)
{
    if (!equation.valid)
        return false;
    long long t[3];
    // The value tried goes into the gap; the other two terms are read from their text.
    for (int i = 0; i < 3; ++i)
        t[i] = i == equation.missing ? value : equation.terms[i].toLongLong();
    switch (equation.sign.unicode()) {
    case u'+': return t[0] + t[1] == t[2];
    case u'-': return t[0] - t[1] == t[2];
    case u'x': return t[0] * t[1] == t[2];
    // Checked by multiplying, so a remainder is not lost: 7 : 2 = 3 fails because 2 x 3 is 6. The
    // zero test keeps 0 : 0 from holding for any result.
    case u':': return t[1] != 0 && t[1] * t[2] == t[0];
    }
    return false;
}

std::optional<long long> missingValue(const Equation &equation)
{
    if (!equation.valid)
        return std::nullopt;
    // The missing term is empty and reads as 0; each case below uses only the other two.
    const long long a = equation.terms[0].toLongLong(), b = equation.terms[1].toLongLong(),
                    c = equation.terms[2].toLongLong();
    // Gives a result only when the division is exact: "12 : . = 5" leaves a remainder of 2 and "0
    // x . = 0" would divide by zero, so neither has a value.
    auto whole = [](long long dividend, long long divisor) -> std::optional<long long> {
        if (divisor == 0 || dividend % divisor != 0)
            return std::nullopt;
        return dividend / divisor;
    };
    const char sign = char(equation.sign.unicode());
    switch (equation.missing) {
    case 2:
        switch (sign) {
        case '+': return a + b;
        case '-': return a - b;
        case 'x': return a * b;
        case ':': return whole(a, b);
        }
        break;
    case 0:
        switch (sign) {
        case '+': return c - b;
        case '-': return c + b;
        case 'x': return whole(c, b);
        case ':': return c * b;
        }
        break;
    // The second term is not always found by the opposite sign: "9 - . = 4" is 9 - 4 = 5, and "12
    // : . = 3" is 12 : 3 = 4.
    case 1:
        switch (sign) {
        case '+': return c - a;
        case '-': return a - c;
        case 'x': return whole(c, a);
        case ':': return whole(a, c);
        }
        break;
    }
    return std::nullopt;
}

} // namespace support
