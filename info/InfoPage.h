// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programs/Catalogue.h"

#include <QString>

#include <vector>

namespace info {

// The information window's text, as rich text: the programs with their menu names, how a pupil
// works through a series, how a teacher prints, the keys, the version and the licence.
QString informationPage(const std::vector<suite::CatalogueEntry> &programs, const QString &version);

} // namespace info
