// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoPage.h"
#include "InfoWindow.h"

#include "programs/Catalogue.h"
#include "programs/CommandLine.h"
#include "platform/Display.h"
#include "shell/Pictures.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <optional>

// Runs the information program: it answers command-line requests, starts Qt, draws the icon and
// shows one window until the event loop ends. A non-negative answer from the command line is the
// exit code and ends the program before Qt needs a display. The icon comes after the QApplication
// because pixmaps need one.
int main(int argc, char *argv[])
{
    if (const int answered = suite::answerCommandLine(
            argc, argv, QStringLiteral("qolbex.exe"),
            QStringLiteral("Informazioni su Aritmetica a scuola: i programmi, come si usano, i tasti, "
                           "la versione e la licenza."));
        answered >= 0)
        return answered;
    // Held in an optional so that it spans exactly the construction of the QApplication and is
    // destroyed right after it.
    std::optional<platform::DisplayNeeded> display(std::in_place, QStringLiteral("qolbex.exe"));
    QApplication app(argc, argv);
    display.reset();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication::setApplicationName(QStringLiteral("qolbex.exe"));
    QIcon icon;
    for (int side : {16, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        shell::paintOperations(painter, QRectF(0, 0, side, side));
        // Painting must end before the icon copies the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    QApplication::setWindowIcon(icon);
    info::InfoWindow window(info::informationPage(suite::catalogue(), suite::suiteVersion()));
    window.show();
    return QApplication::exec();
}
