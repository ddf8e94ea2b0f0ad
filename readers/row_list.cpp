/*
 * Stores rows as views into large blocks, UTF-16 and ASCII text in separate blocks but all rows in
 * one order. A writer reserves room, fills it and calls the matching commit, which records the row
 * and advances the block. No other reservation of the same kind may come between, since a commit
 * takes the last block.
 */
#include "readers/row_list.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBlockChars = std::size_t(1) << 20;

char16_t* Chars(const PageBuffer& memory) { return reinterpret_cast<char16_t*>(memory.Data()); }

}  // namespace

Text RowView::ToText() const {
    return Visit([](auto row) { return Text(row.begin(), row.end()); });
}

RowList::Block& RowList::BlockWithRoom(std::vector<Block>& blocks, std::size_t chars, std::size_t charSize) {
    if (blocks.empty() || blocks.back().memory.Size() / charSize - blocks.back().used < chars) {
        Block block;
        // Sizes count characters until multiplied here; a row longer than kBlockChars gets a block
        // of its own length.
        block.memory = PageBuffer(std::max(kBlockChars, chars) * charSize);
        block.rowEnd = m_rows.size();
        blocks.push_back(std::move(block));
    }
    return blocks.back();
}

char16_t* RowList::Reserve(std::size_t maxChars) {
    Block& block = BlockWithRoom(m_blocks, maxChars, sizeof(char16_t));
    return Chars(block.memory) + block.used;
}

char* RowList::ReserveAscii(std::size_t maxChars) {
    Block& block = BlockWithRoom(m_asciiBlocks, maxChars, 1);
    return block.memory.Data() + block.used;
}

void RowList::CommitAscii(std::size_t size) {
    Block& block = m_asciiBlocks.back();
    m_rows.push_back(std::string_view(block.memory.Data() + block.used, size));
    block.used += size;
    block.rowEnd = m_rows.size();
}

void RowList::Commit(std::size_t begin, std::size_t end) {
    Block& block = m_blocks.back();
    m_rows.push_back(std::u16string_view(Chars(block.memory) + block.used + begin, end - begin));
    // Advances by end, not by the row's length: with used at 100, Commit(2, 10) records characters
    // 102 to 109 and sets used to 110.
    block.used += end;
    block.rowEnd = m_rows.size();
}

void RowList::Append(std::u16string_view row) {
    char16_t* room = Reserve(row.size());
    std::memcpy(room, row.data(), row.size() * sizeof(char16_t));
    Commit(0, row.size());
}

void RowList::Replace(std::size_t index, std::u16string_view text) {
    char16_t* room = Reserve(text.size());
    std::memcpy(room, text.data(), text.size() * sizeof(char16_t));
    // In the last block, which Drain gives back only at the end.
    Block& block = m_blocks.back();
    // The old text stays in its block unused; only the view changes.
    m_rows[index] = std::u16string_view(room, text.size());
    block.used += text.size();
    block.rowEnd = m_rows.size();
}

void RowList::ReleaseKeptBefore(const RowView& row) {
    const char* at = static_cast<const char*>(row.m_data);
    // A row outside the kept buffers releases nothing.
    for (PageBuffer& kept : m_kept)
        if (at >= kept.Data() && at < kept.Data() + kept.Size()) kept.ReleaseFront(std::size_t(at - kept.Data()));
}

void RowList::Clear() {
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_blocks.clear();
    m_asciiBlocks.clear();
    m_kept.clear();
}
