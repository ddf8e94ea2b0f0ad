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
    RowView(std::u16string_view wide) : data_(wide.data()), size_(wide.size()), narrow_(false) {}
    RowView(std::string_view ascii) : data_(ascii.data()), size_(ascii.size()), narrow_(true) {}

    std::size_t Size() const { return size_; }
    // Calls visit with the row as std::u16string_view or std::string_view.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visit) const {
        if (narrow_) return visit(std::string_view(static_cast<const char*>(data_), size_));
        return visit(std::u16string_view(static_cast<const char16_t*>(data_), size_));
    }
    Text ToText() const;

private:
    friend class RowList;
    const void* data_;
    std::size_t size_;
    bool narrow_;
};

class RowList {
public:
    RowList() = default;
    RowList(RowList&&) = default;
    RowList& operator=(RowList&&) = default;

    std::size_t Count() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    RowView operator[](std::size_t index) const { return rows_[index]; }

    // Room for this many rows in all, so that a large list never grows by copying.
    void ReserveRows(std::size_t rows) { rows_.reserve(rows); }
    // Copies row into the list.
    void Append(std::u16string_view row);
    // Room to write a row of up to maxChars characters in place; then Commit the part
    // [begin, end) of what was written as the row.
    char16_t* Reserve(std::size_t maxChars);
    void Commit(std::size_t begin, std::size_t end);

    // Rows that lie in memory handed over with Keep, in the order they lie there.
    void AppendView(RowView row) { rows_.push_back(row); }
    void Keep(PageBuffer&& memory) { kept_.push_back(std::move(memory)); }

    // Calls visit(RowView) for every row in order, giving memory back behind it; the
    // list is empty afterwards.
    template <class Visit>
    void Drain(Visit&& visit) {
        std::size_t block = 0;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            for (; block < blocks_.size() && blocks_[block].rowEnd <= row; ++block) blocks_[block].memory.Release();
            if (row % kReleaseEvery == 0) ReleaseKeptBefore(rows_[row]);
            visit(rows_[row]);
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
    Block& BlockWithRoom(std::size_t chars);
    void ReleaseKeptBefore(const RowView& row);

    std::vector<Block> blocks_;
    std::vector<RowView> rows_;
    std::vector<PageBuffer> kept_;
};
