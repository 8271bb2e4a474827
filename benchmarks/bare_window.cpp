// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up and memory: a bare Qt Widgets window the size of a start window.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    window.resize(int(11880 * dpi / 1440), int(8310 * dpi / 1440));
    window.show();
    return QApplication::exec();
}
