#pragma once
// What the CSV harnesses share: the file the table reads, the reader's decoding rules
// written plainly, and a cursor over the published text.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/text.h"
#include "platform/trim_space.h"

// One temporary file, rewritten for every run.
class InputFile {
public:
    InputFile() {
        const char* folder = std::getenv("TMPDIR");
        m_path = std::string(folder && *folder ? folder : "/tmp") + "/foldgrid_csv_fuzz_XXXXXX";
        m_fd = mkstemp(m_path.data());
        if (m_fd < 0) {
            std::perror("mkstemp");
            std::abort();
        }
    }
    ~InputFile() {
        close(m_fd);
        unlink(m_path.c_str());
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    void Write(const std::uint8_t* data, std::size_t size) {
        if (ftruncate(m_fd, 0) != 0 || (size && pwrite(m_fd, data, size, 0) != ssize_t(size))) {
            std::perror("writing the CSV file");
            std::abort();
        }
    }
    Text Path() const { return FromUtf8(m_path); }

private:
    std::string m_path;
    int m_fd = -1;
};

// The file's lines as the reader decodes them, carriage returns removed: FF FE starts
// UTF-16LE, anything else is 8-bit text up to its first zero byte, decoded line by line.
inline std::vector<Text> DecodedLines(const std::uint8_t* data, std::size_t size) {
    std::vector<Text> lines;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        lines.emplace_back();
        for (std::size_t i = 0; i + 1 < size; i += 2) {
            const char16_t unit = char16_t(data[i] | (data[i + 1] << 8));
            if (unit == u'\n') lines.emplace_back();
            else lines.back() += unit;
        }
    } else {
        const std::string_view text(reinterpret_cast<const char*>(data), std::find(data, data + size, 0) - data);
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t feed = std::min(text.find('\n', start), text.size());
            lines.push_back(AnsiToText(text.substr(start, feed - start)));
            start = feed + 1;
        }
    }
    for (Text& line : lines) line.erase(std::remove(line.begin(), line.end(), u'\r'), line.end());
    return lines;
}

inline Text TrimmedBy(std::u16string_view text, bool (*isSpace)(char16_t)) {
    return Text(TrimSpace(text, TrimEnds::kBoth, isSpace));
}

inline Text Trimmed(std::u16string_view text) { return TrimmedBy(text, IsTrimmedSpace); }

// A web address, as browsers read one: after leading blanks and controls, http:// or
// https:// in any case.
inline bool IsWebAddress(std::u16string_view cell) {
    const auto skipped = [](char16_t c) { return c <= 0x20 || (c >= 0x7F && c <= 0x9F) || IsTrimmedSpace(c); };
    while (!cell.empty() && skipped(cell.front())) cell.remove_prefix(1);
    for (const std::u16string_view scheme : {std::u16string_view(u"http://"), std::u16string_view(u"https://")}) {
        if (cell.size() < scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i) {
            const char16_t c = cell[i];
            same = (c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) == scheme[i];
        }
        if (same) return true;
    }
    return false;
}

// What stands in page after open and before close, which ends the page; none when
// either is not there.
inline std::optional<std::u16string_view> Between(std::u16string_view page, std::u16string_view open,
                                                  std::u16string_view close) {
    const std::size_t start = page.find(open);
    if (start == page.npos || !page.ends_with(close)) return std::nullopt;
    const std::size_t from = start + open.size();
    return page.substr(from, page.size() - close.size() - from);
}

// The file's first byte as a separator of its own, so that the fuzzer finds separators
// no one thought of; own holds it.
inline std::u16string_view OwnSeparator(const std::uint8_t* file, std::size_t size, char16_t& own) {
    own = size ? char16_t(file[0]) : u';';
    return std::u16string_view(&own, 1);
}

// An input is a setting byte, then the file: run(path, choice, file, size) publishes the
// file written to path, unless it has more than mostLines lines.
template <class Run>
int RunOnFile(const std::uint8_t* data, std::size_t size, std::size_t mostLines, Run&& run) {
    if (size == 0) return 0;
    const std::uint8_t* file = data + 1;
    const std::size_t fileSize = size - 1;
    if (std::size_t(std::count(file, file + fileSize, '\n')) > mostLines) return 0;
    static InputFile input;
    input.Write(file, fileSize);
    run(input.Path(), data[0], file, fileSize);
    return 0;
}

// A field as a body cell holds it: its markup as it is, but for the "$" of a typed "$ID$",
// written "&#36;" so that the host, filling in its own placeholders, leaves it alone.
inline Text AsBodyCell(std::u16string_view field) {
    Text cell;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field.substr(i, 4) == std::u16string_view(u"$ID$")) cell += u"&#36;";
        else cell += field[i];
    }
    return cell;
}

// Whether the host would take part of published rows for its placeholder.
inline bool HoldsIdPlaceholder(std::u16string_view rows) { return rows.find(u"$ID$") != rows.npos; }

// Moves text past part when it starts with it.
inline bool Take(std::u16string_view& text, std::u16string_view part) {
    if (!text.starts_with(part)) return false;
    text.remove_prefix(part.size());
    return true;
}
