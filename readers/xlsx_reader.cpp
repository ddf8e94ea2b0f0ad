/*
 * Reads the sheet names, or one sheet's rows, of an .xlsx package. ReadWorkbook follows
 * relationships from the package root to the workbook part and on to the parts that one names.
 * ReadXlsxSheet picks the sheet and loads the shared strings and styles before the sheet itself,
 * since cells refer to both by index. SheetReader takes plain rows straight from the bytes and the
 * others from XML events; both ways meet in BeginRow and ShowCell, which keep rows and columns in
 * ascending order. Failures leave a phrase in error that follows the file's name.
 */
#include "readers/xlsx_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "readers/cell_reference.h"
#include "readers/number_format.h"
#include "readers/package_part.h"
#include "readers/sheet_row_scan.h"

namespace {

enum Namespace : int { kMain = 1, kRelationships, kPackage };

// Strict files use the purl.oclc.org names and transitional ones the others. Giving both the same
// id lets one set of tests read either kind.
constexpr XmlNamespace kNamespaces[] = {
    {"http://schemas.openxmlformats.org/spreadsheetml/2006/main", kMain},
    {"http://purl.oclc.org/ooxml/spreadsheetml/main", kMain},
    {"http://schemas.openxmlformats.org/officeDocument/2006/relationships", kRelationships},
    {"http://purl.oclc.org/ooxml/officeDocument/relationships", kRelationships},
    {"http://schemas.openxmlformats.org/package/2006/relationships", kPackage},
};

// A merged range past these many is left as it is: no file needs them, and each costs a
// pass over its rows.
constexpr std::size_t kMaxMergedRanges = 100000;

// The type is a whole URI, compared by its last segment through TypeIs.
struct Relationship {
    std::string type;
    std::string target;  // the part's name in the package
};
// Filled by emplace: operator[] and try_emplace would leave std::piecewise_construct among
// the module's exported symbols in a build without optimization.
using Relationships = std::map<std::string, Relationship>;

// The relationship is an id to look up in Workbook::relationships, not a part's name.
struct SheetEntry {
    Text name;
    std::string relationship;
};

struct Workbook {
    std::string part;
    DateSystem system = DateSystem::k1900;
    std::vector<SheetEntry> sheets;
    Relationships relationships;
};

// Compares the last segment only, so the strict and transitional URIs both match. The slash must
// stand right before it: "styles" matches ".../relationships/styles" but not ".../mystyles". The
// size test keeps the index of that slash from going below zero.
bool TypeIs(const Relationship& relationship, std::string_view kind) {
    return relationship.type.size() > kind.size() && relationship.type.ends_with(kind) &&
           relationship.type[relationship.type.size() - kind.size() - 1] == '/';
}

// A target relative to the folder of the part whose relationships name it.
std::string ResolveTarget(std::string_view source, std::string_view target) {
    std::string path;
    // A leading slash means the package's root, so the source's folder is left out.
    if (target.starts_with('/')) {
        target.remove_prefix(1);
    } else {
        const std::size_t slash = source.rfind('/');
        if (slash != source.npos) path.assign(source.substr(0, slash));
    }
    std::vector<std::string> parts;
    // From "xl/workbook.xml", the target "../docProps/app.xml" is joined to
    // "xl/../docProps/app.xml" and comes out as "docProps/app.xml".
    std::string joined = path.empty() ? std::string(target) : path + "/" + std::string(target);
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t end = joined.find('/', start);
        if (end == joined.npos) end = joined.size();
        const std::string piece = joined.substr(start, end - start);
        if (piece == "..") {
            // A ".." above the root is dropped, so the result stays a name inside the package.
            if (!parts.empty()) parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& piece : parts) out += (out.empty() ? "" : "/") + piece;
    return out;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty name, standing for the
// package itself, gives "_rels/.rels".
std::string RelationshipsPart(std::string_view part) {
    const std::size_t slash = part.rfind('/');
    const std::string_view folder = slash == part.npos ? std::string_view() : part.substr(0, slash + 1);
    const std::string_view file = slash == part.npos ? part : part.substr(slash + 1);
    return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

bool ReadRelationships(const ZipArchive& archive, const std::string& source, Relationships& relationships,
                       std::string& error) {
    return ReadPackagePart(archive, RelationshipsPart(source), kNamespaces, false, error, [&](XmlReader& xml) {
        std::string id, type, target, mode;
        for (XmlEvent event; (event = xml.Next()) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event != XmlEvent::kStart || xml.Namespace() != kPackage || xml.Name() != "Relationship") continue;
            if (!xml.Attribute(kNoNamespace, "Id", id) || !xml.Attribute(kNoNamespace, "Target", target)) continue;
            // An external target is an address outside the package, so resolving it to a part's
            // name would be meaningless.
            if (xml.Attribute(kNoNamespace, "TargetMode", mode) && mode == "External") continue;
            xml.Attribute(kNoNamespace, "Type", type);
            // Of relationships with the same id the first is kept, as emplace does not replace.
            relationships.emplace(id, Relationship{type, ResolveTarget(source, target)});
        }
        return true;
    });
}

// Falls back to the usual name when no relationship leads to a part that is there. A failed read
// returns an empty name with error set, and ReadWorkbook tells by error alone, so error must come
// in empty.
std::string WorkbookPart(const ZipArchive& archive, std::string& error) {
    Relationships package;
    if (!ReadRelationships(archive, "", package, error)) return {};
    for (const auto& [id, relationship] : package)
        if (TypeIs(relationship, "officeDocument") && archive.Find(relationship.target)) return relationship.target;
    return "xl/workbook.xml";
}

bool ReadWorkbook(const ZipArchive& archive, Workbook& workbook, std::string& error) {
    workbook.part = WorkbookPart(archive, error);
    if (!error.empty()) return false;
    const bool read = ReadPackagePart(archive, workbook.part, kNamespaces, true, error, [&](XmlReader& xml) {
        std::string value, relationship;
        for (XmlEvent event; (event = xml.Next()) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event != XmlEvent::kStart || xml.Namespace() != kMain) continue;
            if (xml.Name() == "workbookPr" && xml.Attribute(kNoNamespace, "date1904", value) &&
                (value == "1" || value == "true"))
                workbook.system = DateSystem::k1904;
            // The id is looked up in the relationships namespace, unlike the plain name. A sheet
            // lacking either attribute is left out of the list.
            if (xml.Name() == "sheet" && xml.Attribute(kNoNamespace, "name", value) &&
                xml.Attribute(kRelationships, "id", relationship)) {
                workbook.sheets.push_back({FromUtf8(value), relationship});
            }
        }
        return true;
    });
    // Comes after the workbook's part is known, since both the name of its relationships part and
    // their relative targets depend on it.
    return read && ReadRelationships(archive, workbook.part, workbook.relationships, error);
}

// "_x000D_" stands for the character U+000D in the file's strings.
void DecodeEscapes(std::string& text) {
    std::size_t at = text.find("_x");
    if (at == text.npos) return;
    std::string out(text.substr(0, at));
    while (at < text.size()) {
        unsigned code = 0;
        // An escape is seven characters, and from_chars must stop right at the closing underscore,
        // so that all four between are hex digits: "a_x0041_b" becomes "aAb", while "_x41_" stays
        // as written.
        const bool escape = text.size() - at >= 7 && text[at] == '_' && text[at + 1] == 'x' && text[at + 6] == '_' &&
                            std::from_chars(text.data() + at + 2, text.data() + at + 6, code, 16).ptr == text.data() + at + 6;
        if (!escape) {
            out += text[at++];
            continue;
        }
        // Half of a surrogate pair has no UTF-8 form of its own, so U+FFFD takes its place.
        if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
        char16_t unit[1] = {char16_t(code)};
        out += ToUtf8(std::u16string_view(unit, 1));
        // The closing underscore is used up and cannot open another escape: "_x005F_x0041_" gives
        // "_x0041_", not "A".
        at += 7;
    }
    text.swap(out);
}

// The strings lie end to end in one pool, with the offset where each ends. "ab", "" and "c" give
// the pool "abc" and the ends 2, 2, 3, so string 1 runs from 2 to 2 and is empty. The views At
// returns point into the pool and do not survive its growing.
struct SharedStrings {
    std::u16string pool;
    std::vector<std::size_t> ends;
    std::optional<std::u16string_view> At(std::size_t index) const {
        if (index >= ends.size()) return std::nullopt;
        const std::size_t begin = index ? ends[index - 1] : 0;
        return std::u16string_view(pool).substr(begin, ends[index] - begin);
    }
};

// The text of the element just started (an <si> or <is>): its own <t> or its runs' <t>,
// without the phonetic runs <rPh>. Ends after the element's end.
bool ReadStringItem(XmlReader& xml, std::string& text) {
    text.clear();
    const int depth = xml.Depth();
    bool inText = false;
    for (XmlEvent event; (event = xml.NextWithin(depth)) != XmlEvent::kDone;) {
        if (event == XmlEvent::kError) return false;
        if (event == XmlEvent::kStart) {
            // Skips the whole <rPh>, since the <t> inside it would otherwise add the reading aid
            // to the cell's text.
            if (xml.Namespace() == kMain && xml.Name() == "rPh" && !xml.SkipElement()) return false;
            else if (xml.Namespace() == kMain && xml.Name() == "t") inText = true;
        } else if (event == XmlEvent::kEnd) {
            inText = false;
        } else if (inText) {
            // Rich text comes in runs, which are joined here: "Hel" and "lo" give "Hello".
            text += xml.Text();
        }
    }
    // Decoded after joining, and only once, so callers must not decode the result again.
    DecodeEscapes(text);
    return true;
}

bool ReadSharedStrings(const ZipArchive& archive, const std::string& part, SharedStrings& strings, std::string& error) {
    return ReadPackagePart(archive, part, kNamespaces, false, error, [&](XmlReader& xml) {
        std::string text;
        for (XmlEvent event; (event = xml.Next()) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            // Each <si> gets an entry, even an empty one, because cells refer to strings by their
            // position.
            if (event != XmlEvent::kStart || xml.Namespace() != kMain || xml.Name() != "si") continue;
            if (!ReadStringItem(xml, text)) return false;
            AppendCellText(strings.pool, text);
            strings.ends.push_back(strings.pool.size());
        }
        return true;
    });
}

// formats must not be empty, as Of falls back to formats[0] for a style index out of range;
// ReadStyles puts that entry in before it reads anything.
struct CellStyles {
    std::vector<NumberFormat> formats;
    std::vector<std::size_t> xfFormats;  // cellXfs index to formats index
    const NumberFormat& Of(std::size_t xf) const {
        return xf < xfFormats.size() ? formats[xfFormats[xf]] : formats[0];
    }
};

// Gathers the format codes and the cell styles' format ids first and joins them after the part is
// read, so their order in the file does not matter. Styles with the same id share one format: ids
// 0, 14, 14 give xfFormats 1, 2, 2, with index 0 kept for the fallback.
bool ReadStyles(const ZipArchive& archive, const std::string& part, CellStyles& styles, std::string& error) {
    styles.formats.emplace_back();  // General, for cells without a style
    std::map<int, std::string> codes;
    std::vector<int> xfIds;
    const bool read = ReadPackagePart(archive, part, kNamespaces, false, error, [&](XmlReader& xml) {
        std::string value, code;
        int inCellXfs = 0;
        for (XmlEvent event; (event = xml.Next()) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event == XmlEvent::kEnd && xml.Namespace() == kMain && xml.Name() == "cellXfs") inCellXfs = 0;
            if (event != XmlEvent::kStart || xml.Namespace() != kMain) continue;
            int id = 0;
            if (xml.Name() == "numFmt" && xml.Attribute(kNoNamespace, "numFmtId", value) &&
                xml.Attribute(kNoNamespace, "formatCode", code) &&
                std::from_chars(value.data(), value.data() + value.size(), id).ec == std::errc()) {
                codes.emplace(id, code);
            } else if (xml.Name() == "cellXfs") {
                // The depth serves both as the flag for being inside and to pick out direct
                // children. An <xf> elsewhere, as in <cellStyleXfs>, must not be counted, or the
                // cells' style indexes would point at the wrong entries.
                inCellXfs = xml.Depth();
            } else if (xml.Name() == "xf" && inCellXfs && xml.Depth() == inCellXfs + 1) {
                // An <xf> without a readable id still takes its place, with id 0; leaving it out
                // would shift the styles after it.
                if (!xml.Attribute(kNoNamespace, "numFmtId", value) ||
                    std::from_chars(value.data(), value.data() + value.size(), id).ec != std::errc())
                    id = 0;
                xfIds.push_back(id);
            }
        }
        return true;
    });
    std::map<int, std::size_t> byId;
    for (const int id : xfIds) {
        // The size before the push is the index the new format will have. A known id keeps its
        // first index and adds nothing.
        auto [at, added] = byId.emplace(id, styles.formats.size());
        if (added) {
            const auto code = codes.find(id);
            // A code written in the file wins over the built-in format of the same id.
            styles.formats.push_back(code != codes.end() ? NumberFormat::Parse(code->second) : NumberFormat::BuiltIn(id));
        }
        styles.xfFormats.push_back(at->second);
    }
    return read;
}

// A whole number of digits alone, as a sheet writes its indexes: a loop beats the
// library's general reading for these few digits, which every cell has.
bool ReadIndex(std::string_view text, std::size_t& value) {
    // Eighteen digits stay below 10 to the 18th, which a 64-bit size_t holds, so the loop needs no
    // overflow test. On false, value is left untouched.
    if (text.empty() || text.size() > 18) return false;
    std::size_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + std::size_t(c - '0');
    }
    value = n;
    return true;
}

CellKind KindOf(const NumberFormat& format) {
    switch (format.Look()) {
        case NumberLook::kDate: return CellKind::kDate;
        case NumberLook::kFormatted: return CellKind::kFormattedNumber;
        case NumberLook::kPlain: break;
    }
    return CellKind::kNumber;
}

// What a sheet's XML is read with.
struct SheetContext {
    // These are references, and SheetReader keeps a reference to the context too, so the tables
    // and the context must outlive the reader.
    const SharedStrings& strings;
    const CellStyles& styles;
    DateSystem system;
    SheetRowBuilder& rows;
    std::string& error;
};

// Reads one sheet in a single pass forward. m_nextRow and m_nextColumn hold the lowest index the
// next row or cell may have, whichever way it is read, which is what lets plain and other rows mix
// in one sheet.
class SheetReader {
public:
    SheetReader(XmlReader& xml, const SheetContext& context) : m_xml(xml), m_c(context) {}

    // Inside <sheetData> the plain rows are tried before each event. Where they stop, one event is
    // taken, and a row among those is read to its end by ReadRow before the bytes are tried again.
    // Merged ranges are gathered on the way and applied at the end, once the rows they cover have
    // been handed on.
    bool Read() {
        std::vector<CellRange> merged;
        for (;;) {
            if (m_inSheetData && !ReadPlainRows()) return false;
            // A builder that wants no more is no failure: the rest of the sheet, its merged ranges
            // included, is left unread.
            if (m_c.rows.Stopped()) return true;
            const XmlEvent event = m_xml.Next();
            if (event == XmlEvent::kDone) break;
            if (event == XmlEvent::kError) return false;
            if (m_xml.Namespace() != kMain) continue;
            // Turns the plain way off, as what follows the rows is for the events alone.
            if (event == XmlEvent::kEnd && m_xml.Name() == "sheetData") m_inSheetData = false;
            if (event != XmlEvent::kStart) continue;
            if (m_xml.Name() == "sheetData") {
                m_inSheetData = true;
            } else if (m_xml.Name() == "row") {
                if (!ReadRow()) return false;
            } else if (m_xml.Name() == "mergeCell" && merged.size() < kMaxMergedRanges) {
                CellRange range;
                // A range that cannot be parsed is passed over; it does not make the sheet
                // unreadable.
                if (m_xml.Attribute(kNoNamespace, "ref", m_value) && ParseCellRange(m_value, range))
                    merged.push_back(range);
            }
        }
        for (const CellRange& range : merged) m_c.rows.Merge(range);
        return true;
    }

private:
    // Bytes looked at for a row at first; a longer row is looked at again in twice as many.
    static constexpr std::size_t kRowLookAhead = std::size_t(64) << 10;
    // Eight doublings lead from 64 KiB to these 16 MiB. A row still cut at that size is left to
    // the XML events, which do not need it whole.
    static constexpr std::size_t kMaxRowLookAhead = std::size_t(16) << 20;

    // Returns false in each case, so that callers can return its result directly. The reason
    // continues "its sheet", as in "has more rows than a sheet can hold".
    bool Refuse(std::string reason) {
        m_c.error = "is damaged: its sheet " + reason;
        return false;
    }

    // The plain rows from here on, straight from the bytes, up to the first thing that is
    // not one; false on a failure of the input or of a row's content.
    bool ReadPlainRows() {
        std::size_t want = kRowLookAhead;
        // The scan is given bytes without their namespaces, so it is used only where an unprefixed
        // name means the main one.
        while (m_xml.DefaultNamespace() == kMain && !m_c.rows.Stopped()) {
            std::string_view bytes;
            // Without an error this is no failure; the events carry on from the same place.
            if (!m_xml.Unread(want, bytes)) return m_xml.Error().empty();
            const std::size_t blanks = std::min(bytes.find_first_not_of(" \t\n\r"), bytes.size());
            m_xml.Consume(blanks);
            if (blanks == bytes.size()) {
                // Nothing but blanks, and fewer bytes than asked for: no more to scan. A full
                // window of blanks is followed by another look.
                if (bytes.size() < want) return true;
                continue;
            }
            bytes.remove_prefix(blanks);
            std::size_t length = 0;
            switch (ScanPlainRow(bytes, m_scanned, length)) {
                case RowScan::kRow:
                    if (!ShowScannedRow()) return false;
                    m_xml.Consume(length);
                    // One long row does not make the later looks larger.
                    want = kRowLookAhead;
                    break;
                // Only the blanks before it have been consumed, so the events meet this row from
                // its start.
                case RowScan::kNotPlain: return true;
                case RowScan::kCut:
                    // Doubling helps only when the look was filled and may still grow; otherwise
                    // the events take the row.
                    if (bytes.size() < want || want >= kMaxRowLookAhead) return true;
                    want *= 2;
                    break;
            }
        }
        return true;
    }

    // Takes the same steps as ReadRow, in the same order, for a row already cut into cells. A cell
    // without a type is a number.
    bool ShowScannedRow() {
        std::size_t row = 0;
        if (!BeginRow(m_scanned.number, row)) return false;
        for (const ScannedCell& cell : m_scanned.cells)
            if (!ShowCell(row, cell.reference, cell.style, cell.type.empty() ? "n" : cell.type, cell.value, false))
                return false;
        m_nextRow = row + 1;
        m_c.rows.EndRow(row);
        return true;
    }

    // The row's index from its number (empty: the one after the last).
    bool BeginRow(std::string_view number, std::size_t& row) {
        // Numbers count from 1 and rows from 0. After row "3" m_nextRow is 3: "5" gives index 4, a
        // row without a number gives 3, and a second "3" is refused, since 2 is below 3.
        row = m_nextRow;
        if (!number.empty()) {
            std::size_t n = 0;
            const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
            // Zero is refused here, before n - 1 below could wrap around.
            if (ec != std::errc() || end != number.data() + number.size() || n == 0 || n > kMaxSheetRows)
                return Refuse("has a row number out of range: " + std::string(number));
            if (n - 1 < m_nextRow) return Refuse("has its rows out of order at row " + std::string(number));
            row = n - 1;
        }
        // Still needed for a row without a number, which follows the last one and has passed no
        // range test.
        if (row >= kMaxSheetRows) return Refuse("has more rows than a sheet can hold");
        // Each row starts again at the first column, so BeginRow must come before the row's cells.
        m_nextColumn = 0;
        return true;
    }

    // The view of the number is used up by BeginRow before the next event is read. ReadCell then
    // takes each cell to its end, so the loop goes from cell to cell until the row closes.
    bool ReadRow() {
        std::string_view number;
        m_xml.Attribute(kNoNamespace, "r", number);
        std::size_t row = 0;
        if (!BeginRow(number, row)) return false;
        const int depth = m_xml.Depth();
        for (XmlEvent event; (event = m_xml.NextWithin(depth)) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event == XmlEvent::kStart && m_xml.Namespace() == kMain && m_xml.Name() == "c" && !ReadCell(row))
                return false;
        }
        m_nextRow = row + 1;
        m_c.rows.EndRow(row);
        return true;
    }

    bool ReadCell(std::size_t row) {
        // Its reference, style and type, in one pass over its attributes: a sheet is mostly cells.
        std::string_view reference, styleIndex, type = "n";
        for (std::size_t i = 0; i < m_xml.AttributeCount(); ++i) {
            int ns = kNoNamespace;
            const std::string_view name = m_xml.AttributeName(i, ns);
            // The three attributes wanted are single letters without a prefix, so the length alone
            // turns most others away.
            if (ns != kNoNamespace || name.size() != 1) continue;
            if (name == "r") m_xml.AttributeValue(i, reference);
            else if (name == "s") m_xml.AttributeValue(i, styleIndex);
            else if (name == "t") m_xml.AttributeValue(i, type);
        }
        // Kept past the events of its content, which the views do not outlive.
        m_reference.assign(reference);
        m_style.assign(styleIndex);
        m_type.assign(type);

        // The cached value <v>, or an inline string <is>; a formula <f> is left as it is.
        m_text.clear();
        bool inValue = false, inline_ = false;
        const int depth = m_xml.Depth();
        for (XmlEvent event; (event = m_xml.NextWithin(depth)) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event == XmlEvent::kEnd) {
                inValue = false;
            } else if (event == XmlEvent::kStart && m_xml.Namespace() == kMain) {
                if (m_xml.Name() == "v") inValue = true;
                else if (m_xml.Name() == "is") {
                    // This reads past the end of <is>, and its text comes back decoded already;
                    // inline_ tells Show to take it as it is, whatever the cell's type says.
                    if (!ReadStringItem(m_xml, m_text)) return false;
                    inline_ = true;
                } else if (!m_xml.SkipElement()) return false;
            } else if (event == XmlEvent::kText && inValue) {
                m_text += m_xml.Text();
            }
        }
        return ShowCell(row, m_reference, m_style, m_type, m_text, inline_);
    }

    // A cell of the row by its attributes and its value's text.
    bool ShowCell(std::size_t row, std::string_view reference, std::string_view styleIndex, std::string_view type,
                  std::string_view text, bool inlineString) {
        // A cell without a reference follows the one before it. After C5 m_nextColumn is 3, so
        // such a cell is D5, while B5 or a second C5 is refused as out of order.
        std::size_t column = m_nextColumn;
        if (!reference.empty()) {
            CellReference at;
            if (!ParseCellReference(reference, at))
                return Refuse("has a cell reference out of range: " + std::string(reference));
            // The reference repeats the row, and the two must agree, or the cell would be shown in
            // the wrong place.
            if (at.row != row) return Refuse("has the cell " + std::string(reference) + " in another row");
            if (at.column < m_nextColumn) return Refuse("has its cells out of order at " + std::string(reference));
            column = at.column;
        }
        if (column >= kMaxSheetColumns) return Refuse("has more columns than a sheet can hold");
        m_nextColumn = column + 1;
        std::size_t style = 0;
        // The slower reading is for what ReadIndex turns down. An empty or unreadable index leaves
        // style at 0, the first cell style.
        if (!ReadIndex(styleIndex, style)) std::from_chars(styleIndex.data(), styleIndex.data() + styleIndex.size(), style);
        return Show(column, type, style, text, inlineString);
    }

    // The cell's types by their letters: "s", "n", "b", "e", "d", "str", "inlineStr".
    static char TypeLetter(std::string_view type) {
        // One-letter types pass through unchanged, known or not; Show treats the ones it has no
        // case for as numbers.
        if (type.size() == 1) return type[0];
        if (type == "str") return 'S';
        if (type == "inlineStr") return 'i';
        return 'n';  // an unknown type is read as a number, as the file's own default
    }

    // Adds at most one cell. An empty value adds none for numbers, booleans and shared strings,
    // while the other kinds add their text even when it is empty. False comes only with a refusal,
    // here for a shared string that is not there.
    bool Show(std::size_t column, std::string_view type, std::size_t style, std::string_view text, bool inlineString) {
        SheetRowBuilder& rows = m_c.rows;
        switch (inlineString ? 'i' : TypeLetter(type)) {
            case 'i': rows.AddCell(column, text, CellKind::kText); return true;
            case 's': {
                if (text.empty()) return true;
                std::size_t index = 0;
                const auto shared = ReadIndex(text, index) ? m_c.strings.At(index) : std::nullopt;
                if (!shared) return Refuse("refers to a shared string that does not exist: " + std::string(text));
                rows.AddCell(column, *shared, CellKind::kText);
                return true;
            }
            case 'S':
                // Copied first, since decoding works in place and text is only a view.
                m_decoded.assign(text);
                DecodeEscapes(m_decoded);
                rows.AddCell(column, std::string_view(m_decoded), CellKind::kText);
                return true;
            case 'b':
                if (!text.empty()) rows.AddCell(column, std::u16string_view(text == "0" ? u"FALSE" : u"TRUE"), CellKind::kBoolean);
                return true;
            case 'e': rows.AddCell(column, text, CellKind::kError); return true;
            // A date of this type is written as text, so it is shown as it stands, without the
            // cell's number format.
            case 'd': rows.AddCell(column, text, CellKind::kDate); return true;
            default: break;
        }
        if (text.empty()) return true;
        const NumberFormat& format = m_c.styles.Of(style);
        // Both ways of showing a number write to the end of m_shown, and the date memo stores it
        // whole, so it must start empty.
        m_shown.clear();
        // The format is tried on the written text first, and the number is parsed only if that
        // gives nothing. A value that is no number is shown as text and does not fail the sheet.
        if (!format.AppendWritten(m_shown, text) && !ShowNumber(format, style, text)) {
            rows.AddCell(column, text, CellKind::kText);
            return true;
        }
        rows.AddCell(column, std::string_view(m_shown), KindOf(format));
        return true;
    }

    // The number read and shown through its format into m_shown; false when the text is
    // no number. A date column repeats its days, so dates are shown once each.
    bool ShowNumber(const NumberFormat& format, std::size_t style, std::string_view text) {
        // Stays null for values that are not dates and for long texts, which are then worked out
        // each time.
        ShownDate* memo = nullptr;
        if (format.Look() == NumberLook::kDate && text.size() <= kMemoTextSize) {
            std::size_t hash = style;
            for (const char c : text) hash = hash * 31 + static_cast<unsigned char>(c);
            // Each hash has one slot, and a later date falling on it replaces the earlier one. So
            // both style and text are compared before use: the same number looks different under
            // another style.
            memo = &m_dates[hash % m_dates.size()];
            if (memo->style == style && memo->text == text) {
                m_shown = memo->shown;
                return true;
            }
        }
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "12abc" is refused, not read as 12.
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        format.Append(m_shown, value, m_c.system);
        if (memo) *memo = {style, std::string(text), m_shown};
        return true;
    }

    struct ShownDate {
        // An unused slot has an empty text and so matches nothing, as Show turns empty values away
        // before the lookup.
        std::size_t style = SIZE_MAX;
        std::string text, shown;
    };
    static constexpr std::size_t kMemoTextSize = 24;

    XmlReader& m_xml;
    const SheetContext& m_c;
    std::vector<ShownDate> m_dates = std::vector<ShownDate>(4096);
    bool m_inSheetData = false;
    // One past the last row read, so the first row may have index 0.
    std::size_t m_nextRow = 0;
    std::size_t m_nextColumn = 0;
    ScannedRow m_scanned;
    std::string m_value;
    // Members rather than locals, so that their memory is used again from cell to cell.
    std::string m_reference, m_style, m_type;
    std::string m_text;
    std::string m_decoded;
    std::string m_shown;
};

// The map is ordered by id as text, so of several with the type the first in that order is taken:
// "rId10" comes before "rId2".
const Relationship* FindByType(const Relationships& relationships, std::string_view type) {
    for (const auto& [id, relationship] : relationships)
        if (TypeIs(relationship, type)) return &relationship;
    return nullptr;
}

}  // namespace

// Looks at part names only. The root relationships count as well because the workbook may have
// another name, which WorkbookPart finds through them.
bool IsXlsxPackage(const ZipArchive& archive) {
    return archive.Find("[Content_Types].xml") && (archive.Find("xl/workbook.xml") || archive.Find("_rels/.rels"));
}

// Hidden sheets are listed too, since a sheet's state is not looked at.
bool ListXlsxSheets(const ZipArchive& archive, TextList& names, std::string& error) {
    Workbook workbook;
    if (!ReadWorkbook(archive, workbook, error)) return false;
    for (const SheetEntry& sheet : workbook.sheets) names.push_back(sheet.name);
    return true;
}

bool ReadXlsxSheet(const ZipArchive& archive, const Text& sheet, SheetRowBuilder& rows, std::string& error) {
    Workbook workbook;
    if (!ReadWorkbook(archive, workbook, error)) return false;
    const SheetEntry* entry = nullptr;
    // An empty name matches the first sheet; otherwise the name must be equal in case as well, and
    // the first match is taken.
    for (const SheetEntry& candidate : workbook.sheets)
        if (sheet.empty() || candidate.name == sheet) {
            entry = &candidate;
            break;
        }
    if (!entry) {
        error = MissingSheet(sheet);
        return false;
    }
    const auto target = workbook.relationships.find(entry->relationship);
    // The part is looked for here so that the error can name the sheet.
    if (target == workbook.relationships.end() || !archive.Find(target->second.target)) {
        error = "is damaged: the part of its sheet \"" + ToUtf8(entry->name) + "\" is missing";
        return false;
    }
    const Relationship* strings = FindByType(workbook.relationships, "sharedStrings");
    const Relationship* styles = FindByType(workbook.relationships, "styles");
    SharedStrings sharedStrings;
    CellStyles cellStyles;
    // Without a relationship for them, the usual part names are tried. Both tables must be
    // complete before the first cell is shown.
    if (!ReadSharedStrings(archive, strings ? strings->target : "xl/sharedStrings.xml", sharedStrings, error) ||
        !ReadStyles(archive, styles ? styles->target : "xl/styles.xml", cellStyles, error))
        return false;
    const SheetContext context = {sharedStrings, cellStyles, workbook.system, rows, error};
    return ReadPackagePart(archive, target->second.target, kNamespaces, true, error,
                           [&](XmlReader& xml) { return SheetReader(xml, context).Read(); });
}
