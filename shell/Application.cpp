#include "Application.h"

#include "Session.h"

#include "platform/QtPlatform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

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

int runProgram(int argc, char *argv[], const ProgramVariant &variant, const WorkingWindowFactory &working,
               std::unique_ptr<platform::PrinterProvider> printers)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(variant.name);
    QApplication::setApplicationDisplayName(QString());
    // The windows paint their own button faces; Fusion is the style that honours them everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/%1.svg")
                                          .arg(variant.family == Family::Drill ? "drill" : "worksheet")));
    loadItalianTranslations();

    platform::QtPlatform machine(std::move(printers));
    Session session(variant, machine.platform(), working);
    session.start();
    return QApplication::exec();
}

} // namespace shell
