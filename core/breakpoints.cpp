#include "core/extension.h"
#include "core/pixel_size.h"
#include "core/stored_codec.h"
#include "core/text_fields.h"
#include "platform/int_text.h"

namespace {

// The size filed under a breakpoint's key, or null when the map has no such entry.
const Text* FindBreakpointValue(const TextMap& map, int breakpoint) {
    const auto it = map.find(IntToStr(breakpoint));
    return it == map.end() ? nullptr : &it->second;
}

// A stored size as the platform's integer reading takes it: digits up to the first
// non-digit, none read as 0.
int FontSizeOf(const Text& value) { return ReadLeadingNumber(ExtractField(value, 0, u'|')).value; }

}  // namespace

void CCorvaneExtension::StoreBreakpointData() { StoreFontSizeAtBreakpoint(*this, m_nBreakpoint); }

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
