// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

#include "shell/ProgramTable.h"

#include <iterator>
#include <utility>

namespace suite {

namespace {

struct Row
{
    shell::Program id;
    const char *program;
    const char *menuName;
    const char *comment;
};

constexpr Row rows[] = {
#include "CatalogueRows.inc"
};
// Stops the build when the rows and the program ids differ in number, so a new program cannot be
// added without its row. Only the count is compared, not the ids.
static_assert(std::size(rows) == shell::programCount);

CatalogueEntry entry(const Row &row)
{
    return {QString::fromUtf8(row.program), QString::fromUtf8(row.menuName), QString::fromUtf8(row.comment)};
}

} // namespace

const std::vector<CatalogueEntry> &catalogue()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list;
        for (const Row &row : rows)
            list.push_back(entry(row));
        return list;
    }();
    return entries;
}

const CatalogueEntry &catalogueEntry(shell::Program program)
{
    // Keyed by each row's id, not its position, so rows can be reordered for the menu without
    // changing what this lookup returns.
    static const shell::ProgramTable<CatalogueEntry> table = [] {
        std::vector<std::pair<shell::Program, CatalogueEntry>> list;
        for (const Row &row : rows)
            list.emplace_back(row.id, entry(row));
        return shell::ProgramTable<CatalogueEntry>(list);
    }();
    return table[program];
}

QString suiteVersion()
{
    return QStringLiteral(SUITE_VERSION);
}

} // namespace suite
