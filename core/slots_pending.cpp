// Slots whose real bodies have not landed yet. Whoever builds one moves it to its own
// file and deletes it here; this file goes away when it is empty.
#include "core/extension.h"

void CCorvaneExtension::Draw(CDC*, Rect*) {}
Text CCorvaneExtension::GetHtml(const char16_t*) { return {}; }
Text CCorvaneExtension::GetHeaderHtml() { return {}; }
int CCorvaneExtension::CopyFiles(const char16_t*, const char16_t*) { return 1; }
void CCorvaneExtension::IncludeResource(TextList&) {}
void CCorvaneExtension::SetPublishFolders(TextList&) {}
void CCorvaneExtension::SetRootFolder(const char16_t*) {}
void CCorvaneExtension::SetSharedFolder(const char16_t*) {}
void CCorvaneExtension::IncludeFonts(TextList&) {}
Text CCorvaneExtension::GetPublishSubFolder(const char16_t*) { return {}; }
Text CCorvaneExtension::PrepareImagesFolder(const char16_t*, const char16_t*) { return {}; }
Text CCorvaneExtension::GetPublishRoot(const char16_t* fallback) { return fallback ? Text(fallback) : Text(); }
Text CCorvaneExtension::GetSharedFolder() { return m_strSharedFolder; }
