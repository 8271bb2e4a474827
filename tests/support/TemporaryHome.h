// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

namespace support {

// HOME and the XDG folders of a test process pointed into a folder of its own, removed at the
// end, so that nothing a test saves or configures lands in the real home. Made before the
// application object, which reads them.
class TemporaryHome
{
public:
    TemporaryHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace support
