/*
 * Keeps rows as views into two kinds of memory: blocks filled through Reserve and Commit, and
 * buffers handed over with Keep. A full block is followed by a new one rather than enlarged, so
 * earlier views still point at their characters.
 */
#include "output/row_list.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBlockChars = std::size_t(1) << 20;

std::size_t Capacity(const PageBuffer& memory) { return memory.Size() / sizeof(char16_t); }

char16_t* Chars(const PageBuffer& memory) { return reinterpret_cast<char16_t*>(memory.Data()); }

}  // namespace

Text RowView::ToText() const {
    return Visit([](auto row) { return Text(row.begin(), row.end()); });
}

RowList::Block& RowList::BlockWithRoom(std::size_t chars) {
    if (blocks_.empty() || Capacity(blocks_.back().memory) - blocks_.back().used < chars) {
        Block block;
        // A row longer than kBlockChars gets a block of its own size.
        block.memory = PageBuffer(std::max(kBlockChars, chars) * sizeof(char16_t));
        block.rowEnd = rows_.size();
        blocks_.push_back(std::move(block));
    }
    return blocks_.back();
}

char16_t* RowList::Reserve(std::size_t maxChars) {
    Block& block = BlockWithRoom(maxChars);
    return Chars(block.memory) + block.used;
}

void RowList::Commit(std::size_t begin, std::size_t end) {
    Block& block = blocks_.back();
    rows_.push_back(std::u16string_view(Chars(block.memory) + block.used + begin, end - begin));
    // Moves on by end, not by the row's length: a row at [2, 10) uses up ten characters.
    block.used += end;
    block.rowEnd = rows_.size();
}

void RowList::Append(std::u16string_view row) {
    char16_t* room = Reserve(row.size());
    std::memcpy(room, row.data(), row.size() * sizeof(char16_t));
    Commit(0, row.size());
}

// Frees what lies in front of row in the kept buffer that holds it; a row in a block matches none.
void RowList::ReleaseKeptBefore(const RowView& row) {
    const char* at = static_cast<const char*>(row.data_);
    for (PageBuffer& kept : kept_)
        if (at >= kept.Data() && at < kept.Data() + kept.Size()) kept.ReleaseFront(std::size_t(at - kept.Data()));
}

void RowList::Clear() {
    rows_.clear();
    rows_.shrink_to_fit();
    blocks_.clear();
    kept_.clear();
}
