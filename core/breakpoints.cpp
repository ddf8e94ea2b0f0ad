#include <climits>

#include "core/extension.h"
#include "core/pixel_size.h"
#include "core/text_fields.h"
#include "platform/int_text.h"

namespace {

// A stored size as the platform's integer reading takes it: leading blanks, an
// optional sign, digits up to the first non-digit; no digits read as 0. Values beyond
// the int range stop at its ends.
int ReadLeadingInt(const Text& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The size filed under a breakpoint's key, or null when the map has no such entry.
const Text* FindBreakpointValue(const TextMap& map, int breakpoint) {
    const auto it = map.find(IntToStr(breakpoint));
    return it == map.end() ? nullptr : &it->second;
}

int FontSizeOf(const Text& value) { return ReadLeadingInt(ExtractField(value, 0, u'|')); }

}  // namespace

void CCorvaneExtension::StoreBreakpointData() {
    m_mapBreakpointData[IntToStr(m_nBreakpoint)] = IntToStr(m_nFontSize);
}

void CCorvaneExtension::LoadBreakpointData(int breakpoint, int) {
    m_nBreakpoint = breakpoint;
    if (const Text* value = FindBreakpointValue(m_mapBreakpointData, breakpoint)) m_nFontSize = FontSizeOf(*value);
}

Text CCorvaneExtension::GetBreakPointCSS(int, int, int breakpoint, int) {
    int size = 0;
    if (const Text* value = FindBreakpointValue(m_mapBreakpointData, breakpoint)) size = FontSizeOf(*value);
    if (size == 0) size = m_nFontSize;
    Text css = u"#cv_$ID$\r\n";
    css += u"{\r\n";
    css += u"   font-size: ";
    css += PointSizeToPixels(size);
    css += u"px;\r\n";
    css += u"}\r\n";
    return css;
}
