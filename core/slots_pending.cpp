// Slots whose real bodies have not landed yet. Whoever builds one moves it to its own
// file and deletes it here; this file goes away when it is empty.
#include "core/extension.h"

int CCorvaneExtension::GetVersion() { return 10; }
void CCorvaneExtension::Draw(CDC*, Rect*) {}
void CCorvaneExtension::Properties(HWND) {}
Text CCorvaneExtension::GetHtml(const char16_t*) { return {}; }
Text CCorvaneExtension::GetHeaderHtml() { return {}; }
int CCorvaneExtension::CopyFiles(const char16_t*, const char16_t*) { return 1; }
void CCorvaneExtension::Move(Rect*) {}
void CCorvaneExtension::Serialize(CArchive&) {}
int CCorvaneExtension::UseDIV() { return 1; }
void CCorvaneExtension::GetMinimumSize(int& width, int& height) { width = height = 100; }
Text CCorvaneExtension::GetBkColor() { return {}; }
Text CCorvaneExtension::GetBkImage() { return {}; }
Text CCorvaneExtension::GetUniqueName() { return {}; }
void CCorvaneExtension::SetUniqueName(const char16_t*) {}
void CCorvaneExtension::SetSiteStructure(const char16_t*) {}
void CCorvaneExtension::SetID(int) {}
int CCorvaneExtension::GetURLCount() { return 0; }
int CCorvaneExtension::IncludePngFix() { return 0; }
Text CCorvaneExtension::GetURL(int) { return {}; }
void CCorvaneExtension::SetURL(int, const char16_t*) {}
Text CCorvaneExtension::GetStartofPageHTML() { return {}; }
int CCorvaneExtension::GetAssetCount() { return 1; }
Text CCorvaneExtension::GetAssetFileName(int) { return {}; }
void CCorvaneExtension::SetAssetFileName(int, const char16_t*) {}
Text CCorvaneExtension::GetDocumentReadyScript() { return {}; }
void CCorvaneExtension::IncludeResource(TextList&) {}
Text CCorvaneExtension::GetTheme() { return {}; }
void CCorvaneExtension::SetPublishFolders(TextList&) {}
void CCorvaneExtension::SetStyleSheet(const char16_t*) {}
void CCorvaneExtension::SetRootFolder(const char16_t*) {}
void CCorvaneExtension::SetSharedFolder(const char16_t*) {}
Text CCorvaneExtension::GetBeginOfBodyHTML() { return {}; }
Text CCorvaneExtension::GetEndOfBodyHTML() { return {}; }
Text CCorvaneExtension::GetCSS() { return {}; }
void CCorvaneExtension::IncludeFonts(TextList&) {}
int CCorvaneExtension::GetDisplayMode() { return m_nDisplayMode; }
void CCorvaneExtension::LoadBreakpointData(int, int) {}
Text CCorvaneExtension::GetBreakPointCSS(int, int, int, int) { return {}; }
Text CCorvaneExtension::GetPublishSubFolder(const char16_t*) { return {}; }
Text CCorvaneExtension::PrepareImagesFolder(const char16_t*, const char16_t*) { return {}; }
Text CCorvaneExtension::GetPublishRoot(const char16_t* fallback) { return fallback ? Text(fallback) : Text(); }
Text CCorvaneExtension::GetSharedFolder() { return m_strSharedFolder; }
