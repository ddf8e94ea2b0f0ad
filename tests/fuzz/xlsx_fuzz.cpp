// An .xlsx file read as publishing reads it. Input "Z" and then bytes: the bytes are the
// file. Any other input: the sheet's XML, then at zero bytes the shared strings, the
// styles and the workbook's XML, packed into a workbook here so that the fuzzer works on
// what the parts say rather than on their compression.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "spreadsheet_fuzz_support.h"
#include "tests/support/zip_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with('Z')) {
        spreadsheet_fuzz::Check(bytes.substr(1));
        return 0;
    }
    const std::vector<std::string> parts = spreadsheet_fuzz::Parts(bytes, 4);
    std::vector<ZipPart> zip = XlsxParts("", "<si/>", "<cellXfs/>");
    for (ZipPart& part : zip) {
        part.deflate = false;
        if (part.name == "xl/worksheets/sheet1.xml") part.content = parts[0];
        if (part.name == "xl/sharedStrings.xml" && !parts[1].empty()) part.content = parts[1];
        if (part.name == "xl/styles.xml" && !parts[2].empty()) part.content = parts[2];
        if (part.name == "xl/workbook.xml" && !parts[3].empty()) part.content = parts[3];
    }
    spreadsheet_fuzz::Check(ZipArchiveOf(zip));
    return 0;
}
