#pragma once
// What the spreadsheet harnesses check of every sheet they read: each cell is text that
// the markup can write as one cell (no control character but tab and line feed, never the
// cells' separator), rows and cells within a sheet's size, the same rows a second time, and
// the same rows again when the reader joins each row's cells for publishing.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "readers/spreadsheet_reader.h"

namespace spreadsheet_fuzz {

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "spreadsheet harness: %s\n", what);
    std::abort();
}

class Collect final : public SheetRowSink {
public:
    std::vector<std::u16string> rows;
    bool Row(std::span<const SheetCell> cells) override {
        if (cells.size() > kMaxSheetColumns) Fail("a row wider than a sheet");
        std::u16string row;
        for (const SheetCell& cell : cells) {
            for (const char16_t c : cell.text)
                if (c < 0x20 && c != u'\t' && c != u'\n') Fail("a control character in a cell");
            if (cell.text.empty() != (cell.kind == CellKind::kEmpty)) Fail("an empty cell of a kind, or text of none");
            row += cell.text;
            row += kSheetCellSeparator;
        }
        rows.push_back(std::move(row));
        if (rows.size() > kMaxSheetRows) Fail("more rows than a sheet");
        return true;
    }
    void Covered(std::size_t row, std::size_t, std::size_t) override {
        if (row >= rows.size()) Fail("a covered cell in a row never handed on");
    }
};

// Rows as the builder joins them, each as Collect writes it (a separator after each cell).
class CollectJoined final : public SheetRowSink {
public:
    std::vector<std::u16string> rows;
    bool JoinsCells() const override { return true; }
    bool JoinedRow(std::string_view ascii) override {
        std::u16string row;
        for (const char c : ascii) {
            if (static_cast<unsigned char>(c) >= 0x80) Fail("a row handed as ASCII that is not");
            row += char16_t(c);
        }
        return JoinedRow(std::u16string_view(row));
    }
    bool JoinedRow(std::u16string_view text) override {
        rows.emplace_back(text);
        if (!text.empty()) rows.back() += kSheetCellSeparator;
        return true;
    }
    bool Row(std::span<const SheetCell>) override { Fail("cells handed to a sink that joins them"); }
};

// Reads the archive's bytes as a spreadsheet file twice, once more joined, and lists its sheets.
inline void Check(std::string_view archive) {
    Collect first, second;
    std::string reason, again;
    const bool read = ReadSpreadsheet(ZipFileInMemory(archive), u"", first, reason);
    if (read != ReadSpreadsheet(ZipFileInMemory(archive), u"", second, again) || reason != again ||
        first.rows != second.rows)
        Fail("a second reading differs");
    if (!read && reason.empty()) Fail("a failure without its reason");
    CollectJoined joined;
    std::string joinedReason;
    if (ReadSpreadsheet(ZipFileInMemory(archive), u"", joined, joinedReason) != read || joinedReason != reason ||
        joined.rows != first.rows)
        Fail("the joined rows differ from the cells");
    TextList names;
    std::string listed;
    if (!ListSpreadsheetSheets(ZipFileInMemory(archive), names, listed) && listed.empty())
        Fail("a failed listing without its reason");
    if (read && !names.empty()) {
        Collect named;
        if (!ReadSpreadsheet(ZipFileInMemory(archive), names.front(), named, reason) || named.rows != first.rows)
            Fail("the first sheet by its name differs from the first sheet");
    }
}

// The input's parts, cut at each zero byte (which no XML holds).
inline std::vector<std::string> Parts(std::string_view bytes, std::size_t count) {
    std::vector<std::string> parts;
    while (parts.size() + 1 < count) {
        const std::size_t zero = bytes.find('\0');
        if (zero == bytes.npos) break;
        parts.emplace_back(bytes.substr(0, zero));
        bytes.remove_prefix(zero + 1);
    }
    parts.emplace_back(bytes);
    parts.resize(count);
    return parts;
}

}  // namespace spreadsheet_fuzz
