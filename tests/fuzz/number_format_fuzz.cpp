// A number format code and a value (the input's first eight bytes, a double): the shown
// text has no blanks at its ends, comes out the same twice, is General's when the code is
// General, and stays within a bound of the code's length.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
        if (format.IsGeneral()) {
            std::string general;
            AppendGeneralNumber(general, value);
            if (shown != general) Fail("General differs from General");
        }
    }
    return 0;
}
