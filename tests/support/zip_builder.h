/*
 * Turns a list of named contents into the bytes of one ZIP archive, and can draw up such a list
 * for a small workbook. The usual path is XlsxParts, then changes to the returned parts if wanted,
 * then ZipArchiveOf, which packs each part through Deflated or as it stands and writes every
 * number through PutLittle. No state is shared between calls. The contents are passed around
 * uncompressed up to the last step, so a changed part needs no other field adjusted.
 */
#pragma once
// ZIP archives made in memory, for spreadsheet files the tests shape themselves: each
// entry stored or deflated, with its size or checksum set wrong on purpose when asked.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ZipPart {
    std::string name;
    std::string content;
    bool deflate = true;
    std::int64_t declaredSize = -1;  // the size the directory states; -1 for the real one
    bool wrongChecksum = false;
};

// Appends the lowest byte first and drops what lies above the given count: 0x04034b50 in 4 bytes
// becomes 50 4b 03 04, the "PK" mark that opens an entry.
inline void PutLittle(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

inline std::string Deflated(std::string_view content) {
    z_stream stream{};
    // Negative window bits give a raw deflate stream without zlib's header and trailer, which is
    // the form a ZIP entry holds.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after deflateInit2. With that
    // much room a single Z_FINISH call can complete the stream.
    std::string out(deflateBound(&stream, uLong(content.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = uInt(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Entries go straight to out while their directory records gather separately, because the
// directory follows the last entry. An empty list gives just the 22-byte end record.
inline std::string ZipArchiveOf(const std::vector<ZipPart>& parts) {
    std::string out, directory;
    for (const ZipPart& part : parts) {
        const std::string data = part.deflate ? Deflated(part.content) : part.content;
        // The checksum covers the uncompressed content, whichever method is used.
        std::uint32_t crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(part.content.data()), uInt(part.content.size())));
        // Flipping one bit is certain to give a different value.
        if (part.wrongChecksum) crc ^= 1;
        // A declared size of 0 counts as a stated size. The compressed size written below stays
        // the real one.
        const std::uint64_t size = part.declaredSize < 0 ? part.content.size() : std::uint64_t(part.declaredSize);
        // Taken before the entry is appended, as the directory record must point at the entry's
        // first byte.
        const std::size_t offset = out.size();
        // These 26 bytes are the same in the entry's header and in its directory record, so a
        // false size or checksum appears in both.
        std::string common;
        PutLittle(common, 20, 2);                    // version needed
        PutLittle(common, 0, 2);                     // flags
        PutLittle(common, part.deflate ? 8 : 0, 2);  // method
        PutLittle(common, 0, 4);                     // time and date
        PutLittle(common, crc, 4);
        PutLittle(common, data.size(), 4);
        PutLittle(common, size, 4);
        PutLittle(common, part.name.size(), 2);
        PutLittle(common, 0, 2);  // extra
        PutLittle(out, 0x04034b50, 4);
        out += common + part.name + data;
        PutLittle(directory, 0x02014b50, 4);
        PutLittle(directory, 20, 2);  // made by
        directory += common;
        PutLittle(directory, 0, 2);  // comment
        PutLittle(directory, 0, 2);  // disk
        PutLittle(directory, 0, 2);  // internal attributes
        PutLittle(directory, 0, 4);  // external attributes
        PutLittle(directory, offset, 4);
        directory += part.name;
    }
    const std::size_t directoryAt = out.size();
    out += directory;
    PutLittle(out, 0x06054b50, 4);
    PutLittle(out, 0, 4);
    // The count on this disk and the count in total; two bytes each hold at most 65535 parts.
    PutLittle(out, parts.size(), 2);
    PutLittle(out, parts.size(), 2);
    PutLittle(out, directory.size(), 4);
    PutLittle(out, directoryAt, 4);
    PutLittle(out, 0, 2);
    return out;
}

// The parts of a one-sheet workbook around what its worksheet element holds (its
// <sheetData>, <mergeCells>); shared strings and styles are left out when empty.
inline std::vector<ZipPart> XlsxParts(const std::string& worksheet, const std::string& sharedStrings = {},
                                      const std::string& styles = {}, const std::string& workbookProperties = {}) {
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The closing tag is added at the end, so that the optional parts can still append their
    // relationships.
    std::string workbookRelationships =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" + relationships + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    std::vector<ZipPart> parts = {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + relationships + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "</Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + relationships + "\">" + workbookProperties +
                                "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + main + "\">" + worksheet + "</worksheet>"},
    };
    if (!sharedStrings.empty()) {
        workbookRelationships += "<Relationship Id=\"rId2\" Type=\"" + relationships + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts.push_back({"xl/sharedStrings.xml", "<sst xmlns=\"" + main + "\">" + sharedStrings + "</sst>"});
    }
    if (!styles.empty()) {
        workbookRelationships += "<Relationship Id=\"rId3\" Type=\"" + relationships + "/styles\" Target=\"styles.xml\"/>";
        parts.push_back({"xl/styles.xml", "<styleSheet xmlns=\"" + main + "\">" + styles + "</styleSheet>"});
    }
    // Pushed last, once the relationships are complete. The worksheet is therefore at index 3 with
    // or without the optional parts.
    parts.push_back({"xl/_rels/workbook.xml.rels", workbookRelationships + "</Relationships>"});
    return parts;
}
