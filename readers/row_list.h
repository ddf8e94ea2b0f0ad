#pragma once
// The rows a local data source yields at publish time: one text per table row, its
// fields joined by one separator character. A large publish holds the whole file in
// memory, then the markup; so rows are never one allocation each, plain ASCII lines
// stay where the file was read, and Drain gives memory back as the markup takes it.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/page_buffer.h"
#include "platform/text.h"

// One row: 16-bit text, or ASCII bytes that stand for the same characters.
class RowView {
public:
    RowView(std::u16string_view wide) : m_data(wide.data()), m_size(wide.size()), m_narrow(false) {}
    RowView(std::string_view ascii) : m_data(ascii.data()), m_size(ascii.size()), m_narrow(true) {}

    std::size_t Size() const { return m_size; }
    // Calls visit with the row as std::u16string_view or std::string_view.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visit) const {
        if (m_narrow) return visit(std::string_view(static_cast<const char*>(m_data), m_size));
        return visit(std::u16string_view(static_cast<const char16_t*>(m_data), m_size));
    }
    Text ToText() const;

private:
    friend class RowList;
    const void* m_data;
    std::size_t m_size;
    bool m_narrow;
};

class RowList {
public:
    RowList() = default;
    RowList(RowList&&) = default;
    RowList& operator=(RowList&&) = default;

    std::size_t Count() const { return m_rows.size(); }
    bool Empty() const { return m_rows.empty(); }
    RowView operator[](std::size_t index) const { return m_rows[index]; }

    // Room for this many rows in all, so that a large list never grows by copying.
    void ReserveRows(std::size_t rows) { m_rows.reserve(rows); }
    // Copies row into the list.
    void Append(std::u16string_view row);
    // Room to write a row of up to maxChars characters in place; then Commit the part
    // [begin, end) of what was written as the row.
    char16_t* Reserve(std::size_t maxChars);
    void Commit(std::size_t begin, std::size_t end);
    // The same for a row of ASCII characters, one byte each, which takes half the memory
    // and the quick ways of the markup; CommitAscii takes the first size of them.
    char* ReserveAscii(std::size_t maxChars);
    void CommitAscii(std::size_t size);
    // Puts a copy of text in place of the row at index; the old text's memory stays
    // until the list is cleared.
    void Replace(std::size_t index, std::u16string_view text);

    // Rows that lie in memory handed over with Keep, in the order they lie there.
    void AppendView(RowView row) { m_rows.push_back(row); }
    void Keep(PageBuffer&& memory) { m_kept.push_back(std::move(memory)); }

    // Calls visit(RowView) for every row in order, giving memory back behind it; the
    // list is empty afterwards.
    template <class Visit>
    void Drain(Visit&& visit) {
        std::size_t block = 0, asciiBlock = 0;
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            for (; block < m_blocks.size() && m_blocks[block].rowEnd <= row; ++block) m_blocks[block].memory.Release();
            for (; asciiBlock < m_asciiBlocks.size() && m_asciiBlocks[asciiBlock].rowEnd <= row; ++asciiBlock)
                m_asciiBlocks[asciiBlock].memory.Release();
            if (row % kReleaseEvery == 0) ReleaseKeptBefore(m_rows[row]);
            visit(m_rows[row]);
        }
        Clear();
    }
    void Clear();

private:
    static constexpr std::size_t kReleaseEvery = 4096;
    struct Block {
        PageBuffer memory;
        std::size_t used = 0;    // characters
        std::size_t rowEnd = 0;  // index of the first row that does not live here
    };
    Block& BlockWithRoom(std::vector<Block>& blocks, std::size_t chars, std::size_t charSize);
    void ReleaseKeptBefore(const RowView& row);

    std::vector<Block> m_blocks;
    std::vector<Block> m_asciiBlocks;
    std::vector<RowView> m_rows;
    std::vector<PageBuffer> m_kept;
};
