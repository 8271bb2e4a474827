// SPDX-License-Identifier: GPL-3.0-or-later
// Beside the floor: the same bare window with one line of text and a menu bar, in the system's
// own font. It shows what any window with text costs before it does anything of its own.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("text"));
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("File"));
    layout->setMenuBar(bar);
    layout->addWidget(new QLabel(QStringLiteral("Testo"), &window));
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    window.resize(int(11880 * dpi / 1440), int(8310 * dpi / 1440));
    window.show();
    return QApplication::exec();
}
