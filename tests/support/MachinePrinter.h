// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/QtPrinter.h"
#include "tests/support/Fakes.h"

#include <functional>
#include <memory>

namespace support {

// The fake platform with the machine's printer in place of the recording one; counts the times a
// PDF file was asked for, and keeps the title the question had.
struct MachinePrinter
{
    explicit MachinePrinter(std::function<QString()> askForFile = nullptr)
        : printers(platform::makeQtPrinterProvider(
              [this, ask = std::move(askForFile)](const QString &title) {
                  ++filesAsked;
                  dialogTitle = title;
                  return ask ? ask() : QString();
              })),
          platform(fake.with(*printers))
    {
    }

    platform::testing::FakePlatform fake;
    int filesAsked = 0;
    QString dialogTitle;
    std::unique_ptr<platform::PrinterProvider> printers;
    platform::Platform platform;
};

} // namespace support
