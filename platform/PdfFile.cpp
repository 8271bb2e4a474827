// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfFile.h"

#include "PrintMessages.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace msg = printMessages;

QByteArray renderPdf(const QVector<PageText> &page, const QString &title, int resolution, const QPageLayout *layout)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setResolution(resolution);
        if (layout && !writer.setPageLayout(*layout))
            return {};
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        drawPage(painter, page);
        if (!painter.end())
            return {};
    }
    return pdf;
}

namespace {

#ifdef Q_OS_UNIX
QString reason(int error)
{
    switch (error) {
    case ENOSPC:
        return msg::reasonDiskFull();
    case EDQUOT:
        return msg::reasonQuota();
    case EFBIG:
        return msg::reasonTooLarge();
    case EROFS:
        return msg::reasonReadOnly();
    case EACCES:
    case EPERM:
        return msg::reasonNoPermission();
    case ENOENT:
    case ENOTDIR:
        return msg::reasonNoFolder();
    case EIO:
        return msg::reasonDiskError();
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// What a name that exists but is no regular file is, in the user's words.
QString notAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return msg::reasonFolder();
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return msg::reasonDevice();
    if (S_ISFIFO(mode))
        return msg::reasonFifo();
    if (S_ISSOCK(mode))
        return msg::reasonSocket();
    return {};
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *at = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}
#endif

} // namespace

QString savePdfFile(const QString &fileName, const QByteArray &pdf)
{
    if (pdf.isEmpty())
        return msg::printerProblem();
#ifdef Q_OS_UNIX
    // The file a link names is the one written, so the link stays a link, as editors do.
    const QFileInfo chosen(fileName);
    QString target = chosen.absoluteFilePath();
    if (chosen.isSymLink()) {
        const QString resolved = chosen.canonicalFilePath();
        target = resolved.isEmpty() ? chosen.symLinkTarget() : resolved;
    }
    const QByteArray path = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(path.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return msg::pdfNotWritten(fileName, notAFile(existing.st_mode));

    const QFileInfo targetInfo(target);
    QByteArray temporary = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.")
                                             + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return msg::pdfNotWritten(fileName, reason(errno));
    // A new file gets the permissions any new file of the user gets; a replaced one keeps its own.
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int error = 0;
    if (!writeAll(fd, pdf) || ::fsync(fd) != 0 || ::fchmod(fd, mode) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), path.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return msg::pdfNotWritten(fileName, reason(error));
    }
    return {};
#else
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        return msg::pdfNotWritten(fileName, file.errorString());
    return {};
#endif
}

QString askForPdfFileWithDialog(const QString &title)
{
    // A fresh account may have no documents folder yet; the dialog would open anywhere.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString name = QStringLiteral("%1 %2.pdf")
                             .arg(QCoreApplication::applicationName(),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")));
    // Qt's dialog keeps its history in the user's settings whatever it is told; it is given a
    // folder of its own for them, gone with the dialog. The desktop's own dialog would record the
    // file among the recent ones, so Qt's is the one shown.
    QTemporaryDir settings;
    const QString userSettings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (settings.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    }
    QString chosen;
    {
        QFileDialog dialog(QApplication::activeWindow(), title);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("Documenti PDF (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setDirectory(folder);
        dialog.selectFile(QDir(folder).filePath(name));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (settings.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings);
    }
    return chosen;
}

} // namespace platform
