// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fakes.h"

#include <stdexcept>

namespace platform::testing {

// Plays the platform's random numbers, message boxes and printers from scripts, and records what
// the program asked of them. Random draws and Yes/No answers are taken from the front of their
// queues, with a fallback once these are empty. The printers keep no state of their own: they
// write to the log, call count and failure point of the provider that opened them, so it must
// outlive them. A stall runs the test's callback and then ends in a PrinterError.
double ScriptedRandom::next()
{
    ++draws;
    if (!script.empty()) {
        const double value = script.front();
        script.pop_front();
        return value;
    }
    if (strict)
        throw std::logic_error("ScriptedRandom: script used up");
    // splitmix64: fixed, so unscripted runs repeat exactly
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53: the result
    // lies in [0, 1).
    return double(z >> 11) * 0x1.0p-53;
}

MessageAnswer FakeMessageBoxes::show(QWidget *, const QString &text, const QString &title,
                                     MessageButtons buttons, MessageIcon icon)
{
    calls.push_back({text, title, buttons, icon});
    // An index, not a reference: whileOpen may show another box, and its push_back can move the
    // entries.
    const std::size_t call = calls.size() - 1;
    if (whileOpen)
        whileOpen();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    MessageAnswer given = MessageAnswer::Yes;
    while (!answers.empty()) {
        const std::optional<MessageAnswer> answer = answers.front();
        answers.pop_front();
        if (answer) {
            given = *answer;
            break;
        }
        ++refused;
    }
    calls[call].answer = given;
    return given;
}

void RecordingPrinter::record(const QString &entry)
{
    ++m_owner.calls;
    // The count goes up first, so with failAtCall 3 two entries reach the log, the third call
    // throws unlogged, and the fourth goes through again.
    if (m_owner.failAtCall > 0 && m_owner.calls == m_owner.failAtCall)
        throw PrinterError("injected printer failure at call " + std::to_string(m_owner.calls), m_owner.failureMessage);
    m_owner.log.append(entry);
}

int RecordingPrinter::fontCount()
{
    record(QStringLiteral("fontCount"));
    return int(m_owner.fonts.size());
}

QString RecordingPrinter::fontName(int index)
{
    record(QStringLiteral("fontName %1").arg(index));
    return m_owner.fonts.value(index);
}

void RecordingPrinter::setFontName(const QString &name) { record(QStringLiteral("font ") + name); }
void RecordingPrinter::setFontSize(double points) { record(QStringLiteral("size %1").arg(points)); }
void RecordingPrinter::setBold(bool bold) { record(QStringLiteral("bold %1").arg(bold ? 1 : 0)); }
void RecordingPrinter::setCurrentX(int twips) { record(QStringLiteral("x %1").arg(twips)); }
void RecordingPrinter::setCurrentY(int twips) { record(QStringLiteral("y %1").arg(twips)); }
void RecordingPrinter::print(const QString &text) { record(QStringLiteral("print ") + text); }
void RecordingPrinter::endDoc()
{
    // The stall throws, so "end" is neither counted nor logged.
    if (m_owner.sendingStalls)
        m_owner.stall();
    record(QStringLiteral("end"));
}
void RecordingPrinter::killDoc() { m_owner.log.append(QStringLiteral("kill")); }
QString RecordingPrinter::notice() const { return m_owner.notice; }

void FakePrinterProvider::stall()
{
    if (whileWaiting)
        whileWaiting();
    ++stalls;
    throw PrinterError("the print service did not answer");
}

std::unique_ptr<Printer> FakePrinterProvider::open()
{
    if (lookupStalls)
        stall();
    if (missing)
        throw PrinterError("no printer installed");
    ++opened;
    return std::make_unique<RecordingPrinter>(*this);
}

} // namespace platform::testing
