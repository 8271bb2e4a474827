// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {

// Any failure of the printer while a page is built. The message is what the user is told, in
// Italian; empty for a printer's own failure, which has the one message of the printouts.
class PrinterError : public std::runtime_error
{
public:
    explicit PrinterError(const std::string &why, QString message = {})
        : std::runtime_error(why), m_message(std::move(message))
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// One page at a time, in the programs' own terms: positions in twips from the top-left corner
// of the printable area, the string's top-left corner at the position, font settings kept
// until changed. Every call may throw PrinterError.
class Printer
{
public:
    virtual ~Printer() = default;
    virtual int fontCount() = 0;
    virtual QString fontName(int index) = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setCurrentX(int twips) = 0;
    virtual void setCurrentY(int twips) = 0;
    virtual void print(const QString &text) = 0;
    virtual void endDoc() = 0;  // releases the page to the printer
    virtual void killDoc() = 0; // abandons the page; nothing of it is printed
    // After endDoc(): what the user should know about a page that was taken (a paused queue),
    // or empty.
    virtual QString notice() const { return {}; }
};

// The printer is looked up only when a page is about to be printed: at open(), or as late as
// endDoc(), once the page is composed. Either may throw PrinterError when there is none.
class PrinterProvider
{
public:
    virtual ~PrinterProvider() = default;
    virtual std::unique_ptr<Printer> open() = 0;
};

} // namespace platform
