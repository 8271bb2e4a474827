// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

namespace suite {

namespace {

struct Row
{
    const char *program;
    const char *menuName;
    const char *comment;
};

constexpr Row rows[] = {
#include "CatalogueRows.inc"
};

} // namespace

const std::vector<CatalogueEntry> &catalogue()
{
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list;
        for (const Row &row : rows)
            list.push_back({QString::fromUtf8(row.program), QString::fromUtf8(row.menuName),
                            QString::fromUtf8(row.comment)});
        return list;
    }();
    return entries;
}

const CatalogueEntry *findInCatalogue(const QString &program)
{
    for (const CatalogueEntry &entry : catalogue())
        if (entry.program == program)
            return &entry;
    return nullptr;
}

QString suiteVersion()
{
    return QStringLiteral(SUITE_VERSION);
}

} // namespace suite
