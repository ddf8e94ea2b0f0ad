#pragma once
// Whether a local table's rows go into the page as data for the table script instead
// of as body rows: a browser builds a large table from data many times faster. The
// markup and the script must agree, so both ask here.
#include <cstddef>

class CCorvaneExtension;

// Tables with more rows than this are published as data, unless m_nLargeTables fixes
// the form whatever the size.
constexpr std::size_t kRowsAsDataAbove = 1000;

// For the markup, which has read the table's rows.
bool PublishesRowsAsData(const CCorvaneExtension& table, std::size_t rowCount);
// For the script: counts the rows only when the answer needs them, and only as far.
bool PublishesRowsAsData(const CCorvaneExtension& table);
