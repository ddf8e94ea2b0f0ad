// A number format code and a value (the input's first eight bytes, a double): the shown
// text has no blanks at its ends, comes out the same twice, is General's when the code is
// General, and stays within a bound of the code's length; where the value's text as a file
// writes it is shown without reading it, that is what reading it shows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "readers/number_format.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "number format harness: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const std::string_view code(reinterpret_cast<const char*>(data) + sizeof value, size - sizeof value);
    const NumberFormat format = NumberFormat::Parse(code);
    for (const DateSystem system : {DateSystem::k1900, DateSystem::k1904}) {
        std::string shown, again;
        format.Append(shown, value, system);
        format.Append(again, value, system);
        if (shown != again) Fail("two texts for one value");
        if (!shown.empty() && (shown.front() == ' ' || shown.back() == ' ')) Fail("blanks at an end");
        if (shown.size() > 400 + 40 * code.size()) Fail("a text far longer than its format");
        char written[400];
        for (int places = -1; places <= 3; ++places) {
            const auto end = places < 0 ? std::to_chars(written, written + sizeof written, value)
                                        : std::to_chars(written, written + sizeof written, value, std::chars_format::fixed, places);
            if (end.ec != std::errc()) continue;
            const std::string_view text(written, std::size_t(end.ptr - written));
            std::string direct, read;
            if (!format.AppendWritten(direct, text)) {
                if (!direct.empty()) Fail("a text appended where the number must be read");
                continue;
            }
            double back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            format.Append(read, back, system);
            if (direct != read) Fail("the written number shown otherwise than the read one");
        }
        if (format.IsGeneral()) {
            std::string general;
            AppendGeneralNumber(general, value);
            if (shown != general) Fail("General differs from General");
        }
    }
    return 0;
}
