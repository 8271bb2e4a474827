// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PdfText.h"

#include "drill/Records.h"

#include <QPointF>
#include <QString>

class QPaintDevice;

namespace support {

// The results page of `records` as read back from its PDF: one page; the heading, every line of
// the series and the four totals at their twips from `origin` (the printable area's top-left, in
// points), left edges within half a point and baselines within a point of where a string whose
// top-left is at the position stands in `family` on `device`; one fixed pitch, the heading 18
// points and regular, the rest 12 points and bold. Returns the first thing wrong, or empty.
QString checkResultsPage(const PdfText &pdf, const drill::DrillRecords &records, QPointF origin,
                         const QString &family, QPaintDevice *device);

} // namespace support
