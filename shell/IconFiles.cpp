// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the desktop's scalable icons of the programs from the drawings the programs use.
// Run by the build: icon-files OUTPUT_DIRECTORY PROGRAM:FAMILY:OPERATIONS..., where FAMILY is
// drill or worksheet and OPERATIONS letters of a (addition), s, m, d in the order drawn.
#include "Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// Checks each program argument, turns its letters into signs and has shell::paintProgramIcon draw
// them into an SVG file named after the program. parseSigns keeps the order and any repeats, and
// refuses an unknown letter or an empty text. Arguments are handled one at a time, so icons
// written before a bad one stay on disk. The exit status is 2 for a bad command line and 1 for a
// file that cannot be written.
bool parseSigns(const QString &letters, std::vector<shell::Sign> &signs)
{
    for (QChar letter : letters) {
        switch (letter.toLatin1()) {
        case 'a':
            signs.push_back(shell::Sign::Plus);
            break;
        case 's':
            signs.push_back(shell::Sign::Minus);
            break;
        case 'm':
            signs.push_back(shell::Sign::Times);
            break;
        case 'd':
            signs.push_back(shell::Sign::Colon);
            break;
        default:
            return false;
        }
    }
    return !signs.empty();
}

} // namespace

int main(int argc, char *argv[])
{
    // These drawings use no text or pixmaps, so no graphical application, and no display, is
    // needed.
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon-files OUTPUT_DIRECTORY PROGRAM:FAMILY:OPERATIONS...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QStringList fields = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(':'));
        std::vector<shell::Sign> signs;
        // The count is tested first because fields[1] and fields[2] may not exist. "x:drill:as"
        // passes, with Plus and Minus.
        if (fields.size() != 3 || (fields[1] != QLatin1String("drill") && fields[1] != QLatin1String("worksheet"))
            || !parseSigns(fields[2], signs)) {
            std::fprintf(stderr, "icon-files: cannot read %s\n", argv[i]);
            return 2;
        }
        const shell::Family family = fields[1] == QLatin1String("drill") ? shell::Family::Drill : shell::Family::Worksheet;
        const QString file = out.filePath(fields[0] + QStringLiteral(".svg"));
        QSvgGenerator svg;
        // File, size and view box must be set before the painter begins.
        svg.setFileName(file);
        svg.setSize(QSize(64, 64));
        svg.setViewBox(QRectF(0, 0, 64, 64));
        svg.setTitle(fields[0]);
        QPainter painter;
        // begin() opens the file, so an unwritable path shows up here.
        if (!painter.begin(&svg)) {
            std::fprintf(stderr, "icon-files: cannot write %s\n", qPrintable(file));
            return 1;
        }
        shell::paintProgramIcon(painter, family, signs, QRectF(0, 0, 64, 64));
        painter.end();
    }
    return 0;
}
