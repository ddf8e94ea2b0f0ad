// An .ods file read as publishing reads it. Input "Z" and then bytes: the bytes are the
// file. Any other input is its content.xml, packed into a document here.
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
    spreadsheet_fuzz::Check(ZipArchiveOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
                                          {"META-INF/manifest.xml", "<manifest/>", false},
                                          {"content.xml", std::string(bytes), false}}));
    return 0;
}
