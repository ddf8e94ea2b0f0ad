#pragma once
// A CSV file of many rows for the tests that cross the readers' storage blocks: every
// fifth row holds non-ASCII text, which is decoded into blocks, the others are plain
// ASCII, which stays where it was read. Each line starts with blanks and ends in CRLF.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct LargeCsvRow {
    std::string id;    // the row's number
    std::string word;  // "plain", or "été" in every fifth row
    std::string link;  // "https://x/" followed by the number

    // The row as its line holds it once trimmed, UTF-8.
    std::string Line() const { return id + ';' + word + ';' + link; }
};

// Writes count rows into a new file at path and returns them in order.
inline std::vector<LargeCsvRow> WriteLargeCsv(const std::filesystem::path& path, int count) {
    std::vector<LargeCsvRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i);
        rows.push_back({id, i % 5 ? "plain" : "\xc3\xa9t\xc3\xa9", "https://x/" + id});
        out << "  " << rows.back().Line() << "\r\n";
    }
    return rows;
}
