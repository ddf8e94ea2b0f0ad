#include "output/row_markup.h"

#include <cstring>
#include <type_traits>

#include "platform/text_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace std::string_view_literals;

namespace {

constexpr std::u16string_view kRowOpen = u"   <tr>\r\n"sv;
constexpr std::u16string_view kRowClose = u"   </tr>\r\n"sv;
constexpr std::u16string_view kCellOpen = u"      <td>"sv;
constexpr std::u16string_view kCellClose = u"</td>\r\n"sv;
constexpr std::u16string_view kLinkOpen = u"<a href=\""sv;
constexpr std::u16string_view kLinkTarget = u"\" target=\""sv;
constexpr std::u16string_view kLinkText = u"\">"sv;
constexpr std::u16string_view kLinkClose = u"</a>"sv;

template <class Char>
constexpr std::basic_string_view<Char> Http() {
    if constexpr (std::is_same_v<Char, char>)
        return "http"sv;
    else
        return u"http"sv;
}

// Case-sensitive, anywhere in the cell: "http:" or "https:".
template <class Char>
bool IsLink(std::basic_string_view<Char> cell) {
    for (std::size_t at = cell.find(Http<Char>()); at != cell.npos; at = cell.find(Http<Char>(), at + 4)) {
        const std::basic_string_view<Char> rest = cell.substr(at + 4);
        if (rest.starts_with(Char(':')) || (rest.size() >= 2 && rest[0] == Char('s') && rest[1] == Char(':')))
            return true;
    }
    return false;
}

std::size_t FindSeparator(std::u16string_view row, char16_t separator) { return FindUnit(row, separator); }
// An ASCII row holds no separator beyond ASCII.
std::size_t FindSeparator(std::string_view row, char16_t separator) {
    return separator < 0x80 ? row.find(char(separator)) : row.npos;
}

std::size_t CountSeparators(std::u16string_view row, char16_t separator) { return CountUnit(row, separator); }
std::size_t CountSeparators(std::string_view row, char16_t separator) {
    return separator < 0x80 ? CountByte(row, char(separator)) : 0;
}

// Calls visit for field 0, 1, ... of row: k separators give k + 1 fields.
template <class Char, class Visit>
void ForEachField(std::basic_string_view<Char> row, char16_t separator, Visit&& visit) {
    for (;;) {
        const std::size_t cut = FindSeparator(row, separator);
        visit(row.substr(0, cut));
        if (cut == row.npos) return;
        row.remove_prefix(cut + 1);
    }
}

template <class Char>
std::size_t RowMarkupSize(std::basic_string_view<Char> row, const CellStyle& style) {
    std::size_t size = kRowOpen.size() + kRowClose.size();
    if (!style.detectUrls) {
        const std::size_t fields = CountSeparators(row, style.separator) + 1;
        return size + fields * (kCellOpen.size() + kCellClose.size()) + row.size() - (fields - 1);
    }
    ForEachField(row, style.separator, [&](std::basic_string_view<Char> field) {
        size += kCellOpen.size() + field.size() + kCellClose.size();
        if (IsLink(field))
            size += kLinkOpen.size() + kLinkTarget.size() + style.target.size() + kLinkText.size() + field.size() +
                    kLinkClose.size();
    });
    return size;
}

char16_t* Put(char16_t* at, std::u16string_view text) {
    std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
    return at + text.size();
}

// ASCII bytes widened to the characters they are.
char16_t* Put(char16_t* at, std::string_view ascii) {
    const char* p = ascii.data();
    const char* const end = p + ascii.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; end - p >= 16; p += 16, at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    while (p < end) *at++ = char16_t(static_cast<unsigned char>(*p++));
    return at;
}

// Cells cut and copied in one pass over the row, as fields are short.
template <class Char>
char16_t* PutPlainCells(char16_t* at, std::basic_string_view<Char> row, char16_t separator) {
    at = Put(at, kCellOpen);
    for (const Char c : row) {
        const auto unit = char16_t(static_cast<std::make_unsigned_t<Char>>(c));
        if (unit == separator) {
            at = Put(Put(at, kCellClose), kCellOpen);
        } else {
            *at++ = unit;
        }
    }
    return Put(at, kCellClose);
}

// Rows are the bulk of a large page: each is sized first and then written in place.
template <class Char>
void AppendRow(Text& out, std::basic_string_view<Char> row, const CellStyle& style) {
    const std::size_t start = out.size();
    out.append(RowMarkupSize(row, style), u'\0');
    char16_t* at = Put(out.data() + start, kRowOpen);
    if (!style.detectUrls) {
        Put(PutPlainCells(at, row, style.separator), kRowClose);
        return;
    }
    ForEachField(row, style.separator, [&](std::basic_string_view<Char> field) {
        at = Put(at, kCellOpen);
        if (style.detectUrls && IsLink(field)) {
            at = Put(at, kLinkOpen);
            at = Put(at, field);
            at = Put(at, kLinkTarget);
            at = Put(at, style.target);
            at = Put(at, kLinkText);
            at = Put(at, field);
            at = Put(at, kLinkClose);
        } else {
            at = Put(at, field);
        }
        at = Put(at, kCellClose);
    });
    Put(at, kRowClose);
}

}  // namespace

// The rows' memory goes back to the system as the markup takes their place.
void AppendRows(Text& out, RowList& rows, const CellStyle& style, std::size_t trailing) {
    std::size_t size = out.size() + trailing;
    for (std::size_t i = 0; i < rows.Count(); ++i)
        size += rows[i].Visit([&](auto row) { return RowMarkupSize(row, style); });
    out.reserve(size);
    rows.Drain([&](RowView row) { row.Visit([&](auto text) { AppendRow(out, text, style); }); });
}
