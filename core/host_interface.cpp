// The slots whose whole behaviour is a constant or one member copied in or out.
#include "core/extension.h"

int CCorvaneExtension::GetVersion() { return 10; }

// A null rectangle leaves the stored position as it was.
void CCorvaneExtension::Move(Rect* pRect) {
    if (pRect) m_rcPosition = *pRect;
}

int CCorvaneExtension::UseDIV() { return 1; }

void CCorvaneExtension::GetMinimumSize(int& width, int& height) {
    width = 100;
    height = 100;
}

Text CCorvaneExtension::GetBkColor() { return {}; }
Text CCorvaneExtension::GetBkImage() { return {}; }
Text CCorvaneExtension::GetUniqueName() { return {}; }
void CCorvaneExtension::SetUniqueName(const char16_t*) {}
void CCorvaneExtension::SetSiteStructure(const char16_t*) {}
// The ID is the first of the stored settings, so Serialize saves what is set here.
void CCorvaneExtension::SetID(int id) { m_nID = id; }
int CCorvaneExtension::GetURLCount() { return 0; }
int CCorvaneExtension::IncludePngFix() { return 0; }
Text CCorvaneExtension::GetURL(int) { return {}; }
void CCorvaneExtension::SetURL(int, const char16_t*) {}

// An empty name counts as one asset, a set name as none.
int CCorvaneExtension::GetAssetCount() { return m_strAssetFileName.empty() ? 1 : 0; }

// The index is ignored, since there is a single name: every index gets the same text.
Text CCorvaneExtension::GetAssetFileName(int) { return m_strAssetFileName; }

// Null is stored as an empty text, which GetAssetCount then counts as one asset; the index is
// ignored here too.
void CCorvaneExtension::SetAssetFileName(int, const char16_t* name) { m_strAssetFileName = name ? name : u""; }

Text CCorvaneExtension::GetTheme() { return {}; }
void CCorvaneExtension::SetStyleSheet(const char16_t*) {}
Text CCorvaneExtension::GetBeginOfBodyHTML() { return {}; }
Text CCorvaneExtension::GetEndOfBodyHTML() { return {}; }
// Also a stored setting, so a loaded table reports its saved mode.
int CCorvaneExtension::GetDisplayMode() { return m_nDisplayMode; }
