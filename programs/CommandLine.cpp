// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Catalogue.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace suite {

namespace {

// Reads the raw arguments because no Qt object exists yet. An argument counts only when it matches
// a whole option: "--version" does, "--version=1" or "-vh" does not, and the latter start the
// program. The program's own name at index 0 is skipped.
bool asksForAnswer(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

} // namespace

int answerCommandLine(int argc, char *argv[], const QString &program, const QString &description)
{
    // Every program starts through here: making no application at all keeps a plain start as fast
    // as before.
    if (!asksForAnswer(argc, argv))
        return -1;
    // The core application needs no display. It lives only until this function returns, so from
    // here on the function has to answer: with -1 the caller would go on to start the program.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(suiteVersion());
    // The parser's own headings ("Uso:", "Opzioni:") come from Qt's Italian texts.
    QTranslator translator;
    // When the Italian texts are not found nothing is installed, and the answer is still given
    // with the parser's built-in headings.
    if (translator.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    // One option carries all four spellings, so a single isSet covers them. These names and the
    // version's two have to stay in step with the list in asksForAnswer, which decides whether the
    // parser is reached at all.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?"),
                                   QStringLiteral("help-all")},
                                  QStringLiteral("Mostra questo aiuto ed esce."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Mostra la versione ed esce."));
    parser.addOption(help);
    parser.addOption(version);
    // The toolkit's own options (-platform, -display, ...) are not refused here.
    parser.parse(QCoreApplication::arguments());

    // Help wins when both are asked for.
    QString answer;
    if (parser.isSet(help))
        answer = parser.helpText();
    else
        answer = program + QLatin1Char(' ') + suiteVersion()
                 + QStringLiteral("\nAritmetica a scuola. Licenza GPL-3.0 o successiva: "
                                  "GNU General Public License, versione 3 o successiva.\n");
    std::fputs(answer.toLocal8Bit().constData(), stdout);
    // Output is buffered, so a failed write, on a full disk for example, may only show at the
    // flush; it turns the exit status into 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int answerProgramCommandLine(int argc, char *argv[], shell::Program program)
{
    // The same test answerCommandLine makes, done first here so that a plain start does not build
    // the catalogue's table either.
    if (!asksForAnswer(argc, argv))
        return -1;
    const CatalogueEntry &entry = catalogueEntry(program);
    QString description = entry.menuName + QStringLiteral(": ") + entry.comment + QLatin1Char('.');
    description += QStringLiteral("\nUno dei quattordici programmi di Aritmetica a scuola; il menu \"?\" "
                                  "apre le informazioni su tutti (qolbex.exe).");
    return answerCommandLine(argc, argv, entry.program, description);
}

} // namespace suite
