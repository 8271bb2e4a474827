// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryHome.h"

#include <QDir>

namespace support {

// Makes a fresh folder under the system's temporary one, creates the subfolders in it, and then
// points HOME and three XDG variables there, so the paths exist before anything looks them up.
TemporaryHome::TemporaryHome() : m_dir(QDir::tempPath() + QStringLiteral("/tst_home-XXXXXX"))
{
    const QDir home(m_dir.path());
    for (const char *sub : {".config", ".local/share", ".cache", "Documents"})
        home.mkpath(QString::fromLatin1(sub));
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache")).toLocal8Bit());
}

} // namespace support
