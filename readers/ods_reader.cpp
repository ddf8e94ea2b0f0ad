/*
 * Reads the tables of an OpenDocument spreadsheet in a forward pass over its content XML.
 * ForEachTable finds the tables and hands them to a visitor: listing takes their names, reading
 * runs a TableReader on the first match and stops there. TableReader goes down from table to row
 * to cell to paragraphs on one shared XmlReader, so a level must read its element's attributes
 * before it moves the reader on. Finished cells and rows go to the SheetRowBuilder, which can end
 * the reading early.
 */
#include "readers/ods_reader.h"

#include <algorithm>
#include <charconv>

#include "readers/number_format.h"
#include "readers/package_part.h"

namespace {

enum Namespace : int { kOffice = 1, kTable, kText, kCalcExtension };

constexpr XmlNamespace kNamespaces[] = {
    {"urn:oasis:names:tc:opendocument:xmlns:office:1.0", kOffice},
    {"urn:oasis:names:tc:opendocument:xmlns:table:1.0", kTable},
    {"urn:oasis:names:tc:opendocument:xmlns:text:1.0", kText},
    {"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0", kCalcExtension},
};

constexpr std::string_view kContent = "content.xml";

struct ValueKind {
    std::string_view type;  // office:value-type
    CellKind kind;
};
// A value type that is not listed here leaves its cell as kText.
constexpr ValueKind kValueKinds[] = {
    {"float", CellKind::kNumber},          {"percentage", CellKind::kFormattedNumber},
    {"currency", CellKind::kFormattedNumber}, {"date", CellKind::kDate},
    {"time", CellKind::kDate},             {"boolean", CellKind::kBoolean},
    {"string", CellKind::kText},
};

// A number the page reads as it is: digits with a point, a minus, an exponent.
bool IsPlainNumber(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text: "1,234" stops at the comma after 1, so it is not plain.
    return ec == std::errc() && end == text.data() + text.size();
}

// A repeat count that is missing, zero, unreadable or too large to hold counts as 1, so an element
// stands at least once. value is only scratch space.
std::size_t Count(XmlReader& xml, int ns, std::string_view name, std::string& value) {
    std::size_t count = 1;
    if (xml.Attribute(ns, name, value)) {
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (ec != std::errc() || count == 0) count = 1;
    }
    return count;
}

class TableReader {
public:
    TableReader(XmlReader& xml, SheetRowBuilder& rows) : m_xml(xml), m_rows(rows) {}

    // Reads the table element just started to its end.
    bool Read() {
        const int depth = m_xml.Depth();
        for (XmlEvent event; (event = m_xml.NextWithin(depth)) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event != XmlEvent::kStart) continue;
            // Other table elements, such as row groups and header rows, are entered rather than
            // skipped, so the rows inside them are found too.
            if (m_xml.Namespace() == kTable && m_xml.Name() == "table-row") {
                if (!ReadRow()) return false;
                // A builder that has stopped ends the table early but is no read error.
                if (m_rows.Stopped()) return true;
            } else if (m_xml.Namespace() == kOffice || (m_xml.Namespace() == kTable && m_xml.Name() == "table")) {
                if (!m_xml.SkipElement()) return false;  // forms, annotations, tables inside cells
            }
        }
        return true;
    }

private:
    bool ReadRow() {
        const std::size_t repeat = Count(m_xml, kTable, "number-rows-repeated", m_value);
        m_column = 0;
        const int depth = m_xml.Depth();
        for (XmlEvent event; (event = m_xml.NextWithin(depth)) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event != XmlEvent::kStart || m_xml.Namespace() != kTable) continue;
            if (m_xml.Name() == "table-cell" || m_xml.Name() == "covered-table-cell") {
                if (!ReadCell(m_xml.Name() == "covered-table-cell")) return false;
            }
        }
        // Rows past the sheet's last are none of its rows.
        const std::size_t times = m_row < kMaxSheetRows ? std::min(repeat, kMaxSheetRows - m_row) : 0;
        // A sheet past kMaxSheetCells stops the builder; the caller says so.
        m_rows.EndRow(m_row, times);
        // Since times is cut to the room left, m_row never passes kMaxSheetRows: 10 rows before
        // the limit, a repeat of 1000 adds 10.
        m_row += times;
        return true;
    }

    bool ReadCell(bool covered) {
        const std::size_t repeat = Count(m_xml, kTable, "number-columns-repeated", m_value);
        CellKind kind = CellKind::kText;
        // Kept apart from m_value, which the attribute reads below overwrite while type is still
        // needed.
        std::string type;
        if (m_xml.Attribute(kOffice, "value-type", type)) {
            for (const ValueKind& known : kValueKinds)
                if (known.type == type) kind = known.kind;
        }
        // The error mark overrides the kind only; type still decides the fallback text.
        if (m_xml.Attribute(kCalcExtension, "value-type", m_value) && m_value == "error") kind = CellKind::kError;
        // What shows when the file holds no paragraph for the cell.
        std::string fallback;
        if (type == "float" || type == "percentage" || type == "currency") {
            double value = 0;
            if (m_xml.Attribute(kOffice, "value", m_value) &&
                std::from_chars(m_value.data(), m_value.data() + m_value.size(), value).ec == std::errc()) {
                // A percentage is stored as a fraction: 0.25 becomes 25 and then "25%".
                AppendGeneralNumber(fallback, type == "percentage" ? value * 100 : value);
                if (type == "percentage") fallback += '%';
            }
        } else if (type == "date") {
            m_xml.Attribute(kOffice, "date-value", fallback);
        } else if (type == "time") {
            // The stored form is shown as it stands, such as PT12H30M00S.
            m_xml.Attribute(kOffice, "time-value", fallback);
        } else if (type == "boolean" && m_xml.Attribute(kOffice, "boolean-value", m_value)) {
            fallback = m_value == "true" ? "TRUE" : "FALSE";
        }
        // Tells an empty paragraph from none at all: a cell with an empty paragraph stays empty
        // and does not take the fallback.
        bool paragraphs = false;
        if (!ReadText(m_text, paragraphs)) return false;
        if (!paragraphs) m_text = fallback;
        // A number shown with marks is a formatted one; one shown without a digit (TRUE) is text.
        if (kind == CellKind::kNumber && !IsPlainNumber(m_text))
            kind = m_text.find_first_of("0123456789") == m_text.npos ? CellKind::kText : CellKind::kFormattedNumber;

        const std::size_t first = m_column;
        // The column moves on for covered and empty cells too, or the cells after them would land
        // too far left. From column 3, a repeat of 4 fills columns 3 to 6 and leaves m_column at
        // 7. At the column limit first equals m_column, and nothing is added.
        m_column = std::min(m_column + repeat, kMaxSheetColumns);
        // A covered cell of a merged range shows nothing, whatever it still holds.
        if (covered || m_text.empty()) return true;
        for (std::size_t column = first; column < m_column; ++column) m_rows.AddCell(column, m_text, kind);
        return true;
    }

    // The cell's paragraphs, joined by line feeds; spans, links and fields by their text,
    // <text:s> as its blanks, tabs and line breaks as themselves; notes left out.
    bool ReadText(std::string& text, bool& paragraphs) {
        text.clear();
        const int cell = m_xml.Depth();
        int paragraph = 0;  // depth of the open paragraph
        for (XmlEvent event; (event = m_xml.NextWithin(cell)) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event == XmlEvent::kEnd) {
                // Only an end that takes the depth below the paragraph's own closes it; the end of
                // a span inside leaves it open.
                if (m_xml.Depth() < paragraph) paragraph = 0;
                continue;
            }
            if (event == XmlEvent::kText) {
                // Text between paragraphs, such as the file's indentation, is dropped.
                if (paragraph) text += m_xml.Text();
                continue;
            }
            // A start inside a paragraph that matches no branch below, such as a span or a link,
            // is entered, and its text arrives as later kText events.
            const std::string_view name = m_xml.Name();
            if (m_xml.Namespace() == kText && (name == "p" || name == "h") && !paragraph) {
                // The feed goes before each paragraph but the first, so "a" and "b" give "a\nb"
                // with none at the end.
                if (paragraphs) text += '\n';
                paragraphs = true;
                paragraph = m_xml.Depth();
            } else if (m_xml.Namespace() == kText && paragraph && name == "s") {
                // Without a count the element is one blank; the cap bounds what a single element
                // can add to the cell.
                text.append(std::min<std::size_t>(Count(m_xml, kText, "c", m_value), 1024), ' ');
            } else if (m_xml.Namespace() == kText && paragraph && name == "tab") {
                text += '\t';
            } else if (m_xml.Namespace() == kText && paragraph && name == "line-break") {
                text += '\n';
            } else if (m_xml.Namespace() == kOffice || (m_xml.Namespace() == kText && name == "note") || !paragraph) {
                if (!m_xml.SkipElement()) return false;  // annotations, notes, drawings
            }
        }
        return true;
    }

    XmlReader& m_xml;
    SheetRowBuilder& m_rows;
    // Index of the next row, counting repeats.
    std::size_t m_row = 0;
    // Column of the next cell; ReadRow sets it back to 0.
    std::size_t m_column = 0;
    std::string m_value;
    std::string m_text;
};

// Calls visit(name) at each table of the content, in order, with the reader on its start;
// visit returns false to stop (ok then says whether all went well).
template <class Visit>
bool ForEachTable(const ZipArchive& archive, std::string& error, Visit&& visit) {
    return ReadPackagePart(archive, kContent, kNamespaces, true, error, [&](XmlReader& xml) {
        std::string name;
        for (XmlEvent event; (event = xml.Next()) != XmlEvent::kDone;) {
            if (event == XmlEvent::kError) return false;
            if (event != XmlEvent::kStart || xml.Namespace() != kTable || xml.Name() != "table") continue;
            // Cleared so that a table without a name cannot pass for the one before it.
            name.clear();
            xml.Attribute(kTable, "name", name);
            bool ok = true;
            if (!visit(xml, FromUtf8(name), ok)) return ok;
            // Jumps over the table's content, so tables nested in its cells are not visited. A
            // visitor that returns true must therefore leave the reader on the table's start.
            if (!xml.SkipElement()) return false;
        }
        return true;
    });
}

}  // namespace

// Goes by the presence of the two parts alone and reads neither.
bool IsOdsPackage(const ZipArchive& archive) {
    return archive.Find(kContent) && archive.Find("META-INF/manifest.xml");
}

// Names are appended as they are met, so those before a failure stay in the list.
bool ListOdsSheets(const ZipArchive& archive, TextList& names, std::string& error) {
    return ForEachTable(archive, error, [&](XmlReader&, const Text& name, bool&) {
        names.push_back(name);
        return true;
    });
}

bool ReadOdsSheet(const ZipArchive& archive, const Text& sheet, SheetRowBuilder& rows, std::string& error) {
    bool found = false;
    const bool read = ForEachTable(archive, error, [&](XmlReader& xml, const Text& name, bool& ok) {
        if (!sheet.empty() && name != sheet) return true;
        found = true;
        // Returning false below ends the walk, so of two tables with the same name the first is
        // read, and ok carries the result out.
        ok = TableReader(xml, rows).Read();
        return false;
    });
    // Only a document that was read without failure can lack the sheet; otherwise the reading's
    // own error must stand.
    if (read && !found) {
        error = MissingSheet(sheet);
        return false;
    }
    return read;
}
