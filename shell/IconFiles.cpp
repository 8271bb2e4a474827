// Writes the desktop's scalable icons of the two families from the drawings the programs use.
// Run by the build: icon-files OUTPUT_DIRECTORY.
#include "Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon-files OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const struct
    {
        shell::Family family;
        const char *file;
        const char *title;
    } icons[] = {{shell::Family::Drill, "drill.svg", "Esercizi"}, {shell::Family::Worksheet, "worksheet.svg", "Schede"}};
    for (const auto &icon : icons) {
        QSvgGenerator svg;
        svg.setFileName(out.filePath(QString::fromLatin1(icon.file)));
        svg.setSize(QSize(64, 64));
        svg.setViewBox(QRectF(0, 0, 64, 64));
        svg.setTitle(QString::fromUtf8(icon.title));
        QPainter painter;
        if (!painter.begin(&svg)) {
            std::fprintf(stderr, "icon-files: cannot write %s\n", icon.file);
            return 1;
        }
        shell::paintFamilyIcon(painter, icon.family, QRectF(0, 0, 64, 64));
        painter.end();
    }
    return 0;
}
