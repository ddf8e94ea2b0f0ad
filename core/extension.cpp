#include "core/extension.h"

#include "core/stored_codec.h"

CCorvaneExtension::CCorvaneExtension() {
    // The breakpoint must be set first: SetDefaults files the font size under it.
    m_nBreakpoint = kDefaultBreakpoint;
    SetDefaults();
}

CCorvaneExtension::~CCorvaneExtension() = default;

void CCorvaneExtension::SetDefaults() { ::SetDefaults(*this, m_nBreakpoint); }
