// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "Pictures.h"
#include "Session.h"

#include "platform/Display.h"
#include "platform/WarmUp.h"
#include "platform/WindowSystem.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinter.h"
#include "platform/Style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <optional>

namespace shell {

bool loadItalianTranslations()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto *translator = new QTranslator(qApp);
    if (!translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void prepareApplication(const ProgramVariant &variant)
{
    QApplication::setApplicationName(variant.name);
    QApplication::setApplicationDisplayName(QString());
    // The windows paint their own button faces; Fusion is the style that honours them everywhere.
    QApplication::setStyle(platform::makeProgramStyle());
    // A blinking answer box repaints its 72-point cursor twice a second, on Qt's drawing threads,
    // while nobody is at the keyboard: the cursor stands still instead.
    QApplication::setCursorFlashTime(0);
    loadItalianTranslations();
}

int runProgram(int argc, char *argv[], const ProgramVariant &variant, const WorkingWindowFactory &working,
               std::unique_ptr<platform::PrinterProvider> printers)
{
    platform::preferX11InWaylandSession();
    platform::WarmUp warmUp;
    std::optional<platform::DisplayNeeded> display(std::in_place, variant.name);
    QApplication app(argc, argv);
    display.reset();
    // Before any font is resolved.
    platform::installFontSubstitutes();
    warmUp.applicationReady();
    prepareApplication(variant);

    platform::QtPlatform machine(std::move(printers));
    Session session(variant, machine.platform(), working);
    session.start();
    // The pupil waits for the window, not for its icon.
    const Family family = variant.family;
    QTimer::singleShot(0, &app, [family] { QApplication::setWindowIcon(familyIcon(family)); });
    const int status = QApplication::exec();
    warmUp.finish();
    return status;
}

} // namespace shell
