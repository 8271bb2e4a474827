// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Program.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

namespace shell {

// A per-program table: each row written under the program it belongs to, found by that program
// alone. A family's table holds its own programs' rows and no others.
template <typename Row>
class ProgramTable
{
public:
    ProgramTable(std::initializer_list<std::pair<Program, Row>> rows) { fill(rows); }
    // From any range of (program, row) pairs.
    template <typename Rows>
    explicit ProgramTable(const Rows &rows)
    {
        fill(rows);
    }

    // Throws std::out_of_range for a program the table has no row for.
    const Row &operator[](Program program) const
    {
        const std::optional<Row> &slot = m_rows.at(std::size_t(program));
        if (!slot)
            throw std::out_of_range("ProgramTable: no row for this program");
        return *slot;
    }

private:
    template <typename Rows>
    void fill(const Rows &rows)
    {
        for (const auto &[program, row] : rows) {
            std::optional<Row> &slot = m_rows.at(std::size_t(program));
            if (slot)
                throw std::logic_error("ProgramTable: a program written twice");
            slot = row;
        }
    }

    std::array<std::optional<Row>, programCount> m_rows;
};

} // namespace shell
