#include "output/row_markup.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "output/json_string.h"
#include "output/link_cell.h"
#include "platform/id_placeholder.h"
#include "platform/page_buffer.h"
#include "platform/text_scan.h"
#include "platform/trim_space.h"
#include "readers/csv_fields.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace std::string_view_literals;

namespace {

struct RowFragments {
    std::u16string_view gap;  // before every row but the first
    std::u16string_view rowOpen;
    std::u16string_view cellOpen;
    std::u16string_view cellClose;
    std::u16string_view between;  // between two cells
    std::u16string_view cellCut;  // cellClose, between and cellOpen, for a separator
    std::u16string_view rowClose;
    std::u16string_view linkOpen;
    std::u16string_view linkTarget;
    std::u16string_view linkText;
    std::u16string_view linkClose;
    std::u16string_view dollar;  // the "$" of a typed "$ID$", which the host must not fill in
    bool escape;  // cells become the content of JSON strings
};

constexpr RowFragments kBodyRows = {
    u""sv, u"   <tr>\r\n"sv, u"      <td>"sv, u"</td>\r\n"sv, u""sv, u"</td>\r\n      <td>"sv, u"   </tr>\r\n"sv,
    u"<a href=\""sv, u"\" target=\""sv, u"\">"sv, u"</a>"sv, u"&#36;"sv, false,
};

// The same anchors as the body rows, as JSON text that cannot end the script element.
constexpr RowFragments kDataRows = {
    u",\r\n"sv, u"["sv, u"\""sv, u"\""sv, u","sv, u"\",\""sv, u"]"sv,
    u"\\u003ca href=\\\""sv, u"\\\" target=\\\""sv, u"\\\">"sv, u"\\u003c/a>"sv, u"\\u0024"sv, true,
};

// Rows are written into this much scratch and appended from there, never zero-filled first.
constexpr std::size_t kScratchChars = std::size_t(1) << 15;

// What the table plug-in trims off the markup of a body cell when it reads it: the
// data form trims the same, so that cells sort, search and export as they do there.
// That is a line's white space but U+0085, which scripts do not trim, and the no-break
// space, which reaches the plug-in as "&nbsp;" and stays.
bool IsCellBlank(char16_t c) { return IsTrimmedSpace(c) && c != 0x0085 && c != 0x00A0; }

template <class Char>
std::basic_string_view<Char> CellTrimmed(std::basic_string_view<Char> cell) {
    return TrimSpace(cell, TrimEnds::kBoth, IsCellBlank);
}

// ---- Cutting and sizing --------------------------------------------------------------


// Calls visit for the value of field 0, 1, ... of row until it returns false.
template <class Char, class Visit>
void ForEachField(std::basic_string_view<Char> row, const CellStyle& w, Visit&& visit) {
    ForEachCsvField(row, w.separator, w.quoted, visit);
}

using Fragments = const RowFragments&;

template <Fragments F>
std::size_t LinkSize(const CellStyle& w, std::size_t address, std::size_t content) {
    return F.linkOpen.size() + address + F.linkTarget.size() + w.target.size() + F.linkText.size() + content +
           F.linkClose.size();
}

// A link cell of markup points where it says and shows what it says. One of text does as
// the page's renderer writes a fetched cell's link: it points at the address in it and
// shows the cell trimmed, as the cell of a fetched file is.
template <class Char>
std::basic_string_view<Char> LinkHref(const CellStyle& w, std::basic_string_view<Char> field) {
    return w.text ? LinkAddress(field) : field;
}

template <class Char>
std::basic_string_view<Char> LinkText(const CellStyle& w, std::basic_string_view<Char> field) {
    return w.text ? CellTrimmed(field) : field;
}

// A text cell's characters as the page's renderer escapes fetched cells: never markup.
struct TextEscape {
    char16_t c;
    std::u16string_view entity;
};
constexpr TextEscape kTextEscapes[] = {
    {u'&', u"&amp;"sv}, {u'<', u"&lt;"sv}, {u'>', u"&gt;"sv}, {u'"', u"&quot;"sv}, {u'\'', u"&#39;"sv},
};

std::u16string_view TextEntity(char16_t c) {
    if (c > u'>' || c < u'"') return {};  // letters and most signs: the bulk of a cell
    for (const TextEscape& escape : kTextEscapes)
        if (escape.c == c) return escape.entity;
    return {};
}

template <Fragments F, class Char>
std::size_t ContentSize(const CellStyle& w, std::basic_string_view<Char> text) {
    const std::size_t placeholders = CountIdPlaceholders(text) * (F.dollar.size() - 1);
    if (w.text) {
        std::size_t size = placeholders;
        for (const Char c : text) {
            const std::u16string_view entity = TextEntity(char16_t(c));
            size += !entity.empty() ? entity.size() : F.escape ? 1 + JsonExtra(char16_t(c)) : 1;
        }
        return size;
    }
    if constexpr (F.escape) return placeholders + text.size() + JsonExtra(text);
    return placeholders + text.size();
}

// Whether the row's cells may hold a typed "$ID$": the row does, or, with quoted fields,
// it would once the quotes that cutting drops are gone ("$I"D$). Such rows are written
// field by field, where each cell's text is looked at whole.
template <class Char>
bool MayHoldIdPlaceholder(std::basic_string_view<Char> row, bool quoted) {
    if (!quoted) return FindIdPlaceholder(row) != row.npos;
    constexpr std::string_view kRest = "ID$";
    for (std::size_t at = row.find(Char('$')); at != row.npos; at = row.find(Char('$'), at + 1)) {
        std::size_t matched = 0;
        for (std::size_t i = at + 1; i < row.size() && matched < kRest.size(); ++i) {
            if (row[i] == Char('"')) continue;
            if (row[i] != Char(kRest[matched])) break;
            ++matched;
        }
        if (matched == kRest.size()) return true;
    }
    return false;
}

template <Fragments F, class Char>
std::size_t CellSize(const CellStyle& w, std::basic_string_view<Char> field) {
    constexpr std::size_t kCell = F.cellOpen.size() + F.cellClose.size();
    if (w.detectUrls && IsLinkCell(field))
        return kCell + LinkSize<F>(w, ContentSize<F>(w, LinkHref(w, field)), ContentSize<F>(w, LinkText(w, field)));
    return kCell + ContentSize<F>(w, F.escape ? CellTrimmed(field) : field);
}

// Plain ASCII data rows are the bulk of a large table: written in one pass over the row.
template <Fragments F, class Char>
bool IsPlainDataRow(const CellStyle& w, std::basic_string_view<Char> row) {
    return F.escape && std::is_same_v<Char, char> && !w.detectUrls && !w.text && !MayHoldIdPlaceholder(row, w.quoted);
}

// How many fields the row is cut into.
template <class Char>
std::size_t FieldCount(std::basic_string_view<Char> row, const CellStyle& w) {
    if (!w.quoted) return CountSeparators(row, w.separator) + 1;
    std::size_t fields = 0;
    ForEachCsvField(row, w.separator, true, [&fields](std::basic_string_view<Char>) { return ++fields, true; });
    return fields;
}

// Body rows without links are written in one pass over the row too; quoted fields so
// only when it is ASCII. A row with another number of fields than the table has
// columns is filled or cut on the way that looks at each field.
template <Fragments F, class Char>
bool IsPlainBodyRow(const CellStyle& w, std::basic_string_view<Char> row) {
    return !F.escape && !w.detectUrls && !w.text && (!w.quoted || std::is_same_v<Char, char>) &&
           !MayHoldIdPlaceholder(row, w.quoted) && FieldCount(row, w) == w.columns;
}

// Whether the row is written in one pass over it, the way of its form: found once, when the
// rows are measured, since it may take a look at every field.
template <Fragments F, class Char>
bool IsPlainRow(const CellStyle& w, std::basic_string_view<Char> row) {
    if constexpr (F.escape) return IsPlainDataRow<F, Char>(w, row);
    return IsPlainBodyRow<F, Char>(w, row);
}

// Both forms have one cell for every column: a row's missing fields are empty cells, its
// fields beyond the columns are left out, as the table plug-in needs. A plain ASCII data row is given the room it takes before trimming and leaving out
// fields, which a row rarely needs, so that sizing it is one quick look at its bytes;
// a plain row of quoted fields the room it would take without quoting, which is more.
template <Fragments F, class Char>
std::size_t RowSize(const CellStyle& w, std::basic_string_view<Char> row, bool plain) {
    constexpr std::size_t kCell = F.cellOpen.size() + F.cellClose.size();
    std::size_t size = F.rowOpen.size() + F.rowClose.size();
    if (plain && !F.escape) {
        const std::size_t separators = CountSeparators(row, w.separator);
        return size + (separators + 1) * kCell + row.size() - separators * SeparatorLength(w.separator);
    }
    if (plain) {
        const std::size_t cells = std::max(CountSeparators(row, w.separator) + 1, w.columns);
        return size + cells * (kCell + F.between.size()) + ContentSize<F>(w, row);
    }
    std::size_t cells = 0;
    ForEachField(row, w, [&](std::basic_string_view<Char> field) {
        if (cells == w.columns) return false;
        if (cells++) size += F.between.size();
        size += CellSize<F>(w, field);
        return true;
    });
    for (; cells < w.columns; ++cells) size += (cells ? F.between.size() : 0) + kCell;
    return size;
}

// At least what the row takes, found without looking at its characters: every
// character may be a separator or an escape, every field a link. Body rows escape only
// the "$" of a "$ID$", at most one character in three.
template <Fragments F>
std::size_t RowBound(const CellStyle& w, std::size_t chars) {
    constexpr std::size_t kLeastPerChar = F.escape ? 6 : 3;
    static_assert(F.dollar.size() + 2 <= kLeastPerChar * 3, "three characters of a row, \"$ID\", must fit in their bound");
    const std::size_t kPerChar = w.text ? 6 : kLeastPerChar;
    constexpr std::size_t kCell = F.cellOpen.size() + F.cellClose.size() + F.between.size();
    std::size_t bound = F.gap.size() + F.rowOpen.size() + F.rowClose.size() + (chars + 1 + w.columns) * kCell;
    bound += chars * kPerChar;
    if (w.detectUrls) bound += (chars + 1) * LinkSize<F>(w, 0, 0) + chars * kPerChar;
    return bound;
}

// ---- Writing ----------------------------------------------------------------------

char16_t* Put(char16_t* at, std::u16string_view text) {
    std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
    return at + text.size();
}

// Writes c, in the data form escaped when a JSON string cannot hold it as it is.
template <Fragments F>
char16_t* PutChar(char16_t* at, char16_t c) {
    if (F.escape && JsonExtra(c)) return PutJsonEscape(at, c);
    *at++ = c;
    return at;
}

// Writes text, each separator as the cut between two cells and, in the data form,
// each character that a JSON string cannot hold as it is escaped.
template <Fragments F>
char16_t* PutCells(char16_t* at, std::u16string_view text, const CellStyle& w) {
    if (!IsPairSeparator(w.separator)) {
        for (const char16_t c : text) at = c == w.separator ? Put(at, F.cellCut) : PutChar<F>(at, c);
        return at;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSeparatorAt(text, i, w.separator)) {
            at = Put(at, F.cellCut);
            ++i;
        } else {
            at = PutChar<F>(at, text[i]);
        }
    }
    return at;
}

// No ASCII byte is this: a stop that never comes.
constexpr char16_t kNoStop = 0x80;

// Writes ASCII bytes from p on, widened to the characters they are, up to the next stop
// (a separator, a quote) or the end, escaped as PutCells does; p is left where it
// stopped. Sixteen bytes a step between escapes.
template <Fragments F>
char16_t* PutUntil(char16_t* at, const char*& p, const char* end, char32_t stop) {
#if defined(__SSE2__)
    // An ASCII row holds no stop beyond ASCII; 0x80 then matches no byte.
    const __m128i sep = _mm_set1_epi8(char(stop < 0x80 ? stop : 0x80));
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Every byte before the stop gives at least one character, so all sixteen
        // may be stored: what lies past the stop is written over or left unused.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 8), _mm_unpackhi_epi8(v, zero));
        __m128i special = _mm_cmpeq_epi8(v, sep);
        if constexpr (F.escape) {
            const __m128i quoted = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')));
            const __m128i coded = _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(v, _mm_set1_epi8('<')));
            special = _mm_or_si128(special, _mm_or_si128(quoted, coded));
        }
        const unsigned mask = unsigned(_mm_movemask_epi8(special));
        if (!mask) {
            p += 16;
            at += 16;
            continue;
        }
        const int plain = std::countr_zero(mask);
        p += plain;
        at += plain;
        if (char16_t(*p) == stop) return at;
        at = PutJsonEscape(at, char16_t(*p++));
    }
#endif
    for (; p < end; ++p) {
        const char16_t c = char16_t(*p);
        if (c == stop) return at;
        at = PutChar<F>(at, c);
    }
    return at;
}

// Writes one cell's text, escaped in the data form, a typed "$ID$" in both; a separator in
// it is text. A text cell's markup characters are written as their entities.
template <Fragments F, class Char>
char16_t* PutEachOfContent(char16_t* at, std::basic_string_view<Char> text, const CellStyle& w) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = char16_t(text[i]);
        const std::u16string_view entity = w.text ? TextEntity(c) : std::u16string_view();
        if (StartsIdPlaceholder(text, i)) at = Put(at, F.dollar);
        else at = entity.empty() ? PutChar<F>(at, c) : Put(at, entity);
    }
    return at;
}

template <Fragments F>
char16_t* PutContent(char16_t* at, std::u16string_view text, const CellStyle& w) {
    return PutEachOfContent<F>(at, text, w);
}

// Markup is written sixteen bytes a step between its "$ID$"s.
template <Fragments F>
char16_t* PutContent(char16_t* at, std::string_view ascii, const CellStyle& w) {
    if (w.text) return PutEachOfContent<F>(at, ascii, w);
    const char* p = ascii.data();
    for (std::size_t next = FindIdPlaceholder(ascii); next != ascii.npos; next = FindIdPlaceholder(ascii, next + 1)) {
        at = Put(PutUntil<F>(at, p, ascii.data() + next, kNoStop), F.dollar);
        ++p;
    }
    return PutUntil<F>(at, p, ascii.data() + ascii.size(), kNoStop);
}

// Writes the quoted field whose opening quote p is on, without its quotes and with one
// quote for two, up to the separator that ends it, and leaves p there.
template <Fragments F>
char16_t* PutQuotedField(char16_t* at, const char*& p, const char* end, Separator separator) {
    for (++p;;) {
        at = PutUntil<F>(at, p, end, u'"');
        if (p == end) return at;  // never closed
        if (p + 1 < end && p[1] == '"') {
            at = PutChar<F>(at, u'"');
            p += 2;
            continue;
        }
        ++p;
        break;
    }
    const char* const rest = p;
    char16_t* const quotedEnd = at;
    at = PutUntil<F>(at, p, end, separator);
    return AllQuoteBlanks(std::string_view(rest, std::size_t(p - rest)), separator) ? quotedEnd : at;
}

// Where a field starts, the opening quote when it is a quoted one, else null.
const char* OpeningQuote(const char* p, const char* end, Separator separator) {
    while (p < end && IsQuoteBlank(char16_t(*p), separator)) ++p;
    return p < end && *p == '"' ? p : nullptr;
}

// An ASCII row, as PutCells writes 16-bit text; with quoted fields, a quoted one without
// its quotes. Whether they are is fixed for the whole row, and so kept out of its loop.
template <Fragments F, bool kQuoted>
char16_t* PutCells(char16_t* at, std::string_view ascii, const CellStyle& w) {
    const char* p = ascii.data();
    const char* const end = p + ascii.size();
    for (;;) {
        if (const char* quote = kQuoted ? OpeningQuote(p, end, w.separator) : nullptr) {
            p = quote;
            at = PutQuotedField<F>(at, p, end, w.separator);
        } else {
            at = PutUntil<F>(at, p, end, w.separator);
        }
        if (p == end) return at;
        at = Put(at, F.cellCut);
        ++p;
    }
}

bool IsFieldBlank(char c, Separator separator) { return char16_t(c) != separator && IsCellBlank(char16_t(c)); }

const char* SkipBlanks(const char* p, const char* end, Separator separator) {
    while (p < end && IsFieldBlank(*p, separator)) ++p;
    return p;
}

// Takes back what the blanks at the end of the field [start, end) were written as: a
// blank space as itself, the others as \u escapes.
char16_t* UnputBlanks(char16_t* at, const char* start, const char* end, Separator separator) {
    for (; end > start && IsFieldBlank(end[-1], separator); --end) at -= 1 + JsonExtra(char16_t(end[-1]));
    return at;
}

// Where a written cell's text ends without the blanks at its end: the bytes [start, stop)
// were just written up to at, and before them the text ended at shown.
char16_t* ShownEnd(char16_t* shown, char16_t* at, const char* start, const char* stop) {
    const char* p = stop;
    for (; p > start && IsCellBlank(char16_t(p[-1])); --p) at -= 1 + JsonExtra(char16_t(p[-1]));
    return p == start ? shown : at;
}

// A quoted field of a data row, trimmed as a cell of the data form is: the blanks at
// either end of its text go, inside the quotes or not.
template <Fragments F>
char16_t* PutTrimmedQuotedField(char16_t* at, const char*& p, const char* end, Separator separator) {
    char16_t* const cell = at;
    char16_t* shown = at;
    for (++p; p < end && IsCellBlank(char16_t(*p));) ++p;
    for (;;) {
        const char* const run = p;
        at = PutUntil<F>(at, p, end, u'"');
        shown = ShownEnd(shown, at, run, p);
        if (p == end) return shown;  // never closed
        if (p + 1 < end && p[1] == '"') {
            at = shown = PutChar<F>(at, u'"');
            p += 2;
            continue;
        }
        ++p;
        break;
    }
    // Blanks alone after the quotes are dropped, and so are the rest's blanks in front.
    if (shown == cell) p = SkipBlanks(p, end, separator);
    const char* const run = p;
    at = PutUntil<F>(at, p, end, separator);
    return ShownEnd(shown, at, run, p);
}

template <Fragments F>
char16_t* PutTrimmedField(char16_t* at, const char*& p, const char* end, const CellStyle& w) {
    if (w.quoted) {
        if (const char* quote = OpeningQuote(p, end, w.separator)) {
            p = quote;
            return PutTrimmedQuotedField<F>(at, p, end, w.separator);
        }
    }
    p = SkipBlanks(p, end, w.separator);
    const char* const field = p;
    at = PutUntil<F>(at, p, end, w.separator);
    return UnputBlanks(at, field, p, w.separator);
}

// One pass over the bytes: each cell trimmed as it is written, the row cut or filled
// up to the columns.
template <Fragments F>
char16_t* PutPlainDataRow(char16_t* at, std::string_view row, const CellStyle& w) {
    at = Put(at, F.rowOpen);
    if (w.columns == 0) return Put(at, F.rowClose);
    at = Put(at, F.cellOpen);
    const char* const end = row.data() + row.size();
    const char* p = row.data();
    std::size_t cells = 1;
    for (;;) {
        at = PutTrimmedField<F>(at, p, end, w);
        if (p == end || cells == w.columns) break;
        at = Put(at, F.cellCut);
        ++cells;
        ++p;
    }
    for (; cells < w.columns; ++cells) at = Put(at, F.cellCut);
    return Put(Put(at, F.cellClose), F.rowClose);
}

template <Fragments F, class Char>
char16_t* PutCell(char16_t* at, std::basic_string_view<Char> field, const CellStyle& w) {
    at = Put(at, F.cellOpen);
    if (w.detectUrls && IsLinkCell(field)) {
        at = PutContent<F>(Put(at, F.linkOpen), LinkHref(w, field), w);
        at = Put(Put(Put(at, F.linkTarget), w.target), F.linkText);
        at = Put(PutContent<F>(at, LinkText(w, field), w), F.linkClose);
    } else {
        at = PutContent<F>(at, F.escape ? CellTrimmed(field) : field, w);
    }
    return Put(at, F.cellClose);
}

template <Fragments F, class Char>
char16_t* PutRow(char16_t* at, std::basic_string_view<Char> row, const CellStyle& w, bool plain) {
    if constexpr (F.escape && std::is_same_v<Char, char>)
        if (plain) return PutPlainDataRow<F>(at, row, w);
    at = Put(at, F.rowOpen);
    if (plain && !F.escape) {
        at = Put(at, F.cellOpen);
        if constexpr (std::is_same_v<Char, char>) {
            at = w.quoted ? PutCells<F, true>(at, row, w) : PutCells<F, false>(at, row, w);
        } else {
            at = PutCells<F>(at, row, w);
        }
        return Put(Put(at, F.cellClose), F.rowClose);
    }
    std::size_t cells = 0;
    ForEachField(row, w, [&](std::basic_string_view<Char> field) {
        if (cells == w.columns) return false;
        if (cells++) at = Put(at, F.between);
        at = PutCell<F>(at, field, w);
        return true;
    });
    for (; cells < w.columns; ++cells) at = Put(Put(cells ? Put(at, F.between) : at, F.cellOpen), F.cellClose);
    return Put(at, F.rowClose);
}

// Rows gathered in scratch memory and appended to the output in large pieces.
class ScratchWriter {
public:
    explicit ScratchWriter(Text& out) : m_out(out) {}

    // Room for chars more characters, or null when they do not fit in the scratch.
    char16_t* Room(std::size_t chars) {
        if (m_used + chars > kScratchChars) {
            Flush();
            if (chars > kScratchChars) return nullptr;
        }
        return m_scratch.get() + m_used;
    }
    void Commit(const char16_t* end) { m_used = std::size_t(end - m_scratch.get()); }
    void Flush() {
        m_out.append(m_scratch.get(), m_used);
        m_used = 0;
    }

private:
    Text& m_out;
    std::unique_ptr<char16_t[]> m_scratch{new char16_t[kScratchChars]};
    std::size_t m_used = 0;
};

template <Fragments F, class Char>
void AppendRow(Text& out, ScratchWriter& scratch, std::basic_string_view<Char> row, const CellStyle& w, bool first,
               bool plain) {
    if (char16_t* at = scratch.Room(RowBound<F>(w, row.size()))) {
        if (!first) at = Put(at, F.gap);
        scratch.Commit(PutRow<F>(at, row, w, plain));
        return;
    }
    // A row too long for the scratch is measured and written in place; the rare
    // zero-fill of its room is nothing beside writing it.
    const std::size_t start = out.size();
    const std::size_t size = (first ? 0 : F.gap.size()) + RowSize<F>(w, row, plain);
    out.append(size, u'\0');
    char16_t* at = out.data() + start;
    if (!first) at = Put(at, F.gap);
    out.resize(std::size_t(PutRow<F>(at, row, w, plain) - out.data()));
}

// A text row without a character that markup reads is written as any other row, by the
// quick ways for plain rows: without links, escaping it as text changes nothing in it.
template <class Char>
bool HoldsMarkupCharacters(std::basic_string_view<Char> row) {
    bool found = false;
    std::size_t i = 0;
#if defined(__SSE2__)
    if constexpr (std::is_same_v<Char, char>) {
        // Sixteen bytes a step: a large sheet's rows are read through twice.
        __m128i any = _mm_setzero_si128();
        for (; i + 16 <= row.size(); i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + i));
            const __m128i quotes = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\'')));
            const __m128i tags = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(v, _mm_set1_epi8('>')));
            any = _mm_or_si128(any, _mm_or_si128(_mm_or_si128(quotes, tags), _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))));
        }
        found = _mm_movemask_epi8(any) != 0;
    }
#endif
    for (; i < row.size(); ++i) {
        const Char c = row[i];
        found |= c == '&' || c == '<' || c == '>' || c == '"' || c == '\'';
    }
    return found;
}

template <Fragments F>
void AppendRowsInForm(Text& out, RowList& rows, const CellStyle& style, std::size_t trailing) {
    Text target;
    if (F.escape) {
        AppendJsonContent(target, style.target);
    } else {
        target = style.target;
    }
    CellStyle w = style;
    w.target = target;
    CellStyle markupFree = w;
    markupFree.text = false;
    const bool plainText = w.text && !w.detectUrls;  // a link of text points elsewhere than one of markup
    std::vector<bool> free(plainText ? rows.Count() : 0);  // which text rows hold no markup character
    std::vector<bool> plain(rows.Count());                  // which rows are written in one pass
    std::size_t size = out.size() + trailing;
    if (!rows.Empty()) size += (rows.Count() - 1) * F.gap.size();
    for (std::size_t i = 0; i < rows.Count(); ++i) {
        size += rows[i].Visit([&](auto row) {
            if (plainText) free[i] = !HoldsMarkupCharacters(row);
            const CellStyle& style = plainText && free[i] ? markupFree : w;
            plain[i] = IsPlainRow<F>(style, row);
            return RowSize<F>(style, row, plain[i]);
        });
    }
    out.reserve(size);
    PreferLargePages(out.data(), out.capacity() * sizeof(char16_t));
    ScratchWriter scratch(out);
    std::size_t index = 0;
    rows.Drain([&](RowView row) {
        const CellStyle& style = plainText && free[index] ? markupFree : w;
        row.Visit([&](auto text) { AppendRow<F>(out, scratch, text, style, index == 0, plain[index]); });
        ++index;
    });
    scratch.Flush();
}

}  // namespace

// The rows' memory goes back to the system as the output takes their place.
void AppendRows(Text& out, RowList& rows, const CellStyle& style, std::size_t trailing) {
    if (style.form == RowForm::kData)
        AppendRowsInForm<kDataRows>(out, rows, style, trailing);
    else
        AppendRowsInForm<kBodyRows>(out, rows, style, trailing);
}
