// Where published files go: the host's folder table and its root and shared folders.
#include "output/publish_folders.h"

#include "core/extension.h"
#include "core/folder_paths.h"
#include "core/text_fields.h"
#include "output/lower_case.h"

namespace {

Text TextOf(const char16_t* text) { return text ? Text(text) : Text(); }

// The last path component's part from its last "." on, dot included; empty when none.
Text ExtensionOf(const Text& fileName) {
    const size_t slash = fileName.find_last_of(u'/');
    const size_t nameStart = slash == Text::npos ? 0 : slash + 1;
    const size_t dot = fileName.find_last_of(u'.');
    if (dot == Text::npos || dot < nameStart) return {};
    return fileName.substr(dot);
}

}  // namespace

Text JoinFolder(const Text& folder, const Text& subFolder) {
    if (folder.empty() || subFolder.empty() || folder.back() == u'/') return folder + subFolder;
    return folder + u'/' + subFolder;
}

Text CCorvaneExtension::GetPublishSubFolder(const char16_t* fileName) {
    Text extension = ExtensionOf(TextOf(fileName));
    if (extension.empty()) return {};
    extension = LowerCase(std::move(extension));
    std::erase(extension, u'.');
    Text result;
    // No early exit: the last matching entry wins, and every entry is left lower-cased.
    for (Text& entry : m_arrPublishFolders) {
        entry = LowerCase(std::move(entry));
        if (ExtractField(entry, 0, u'|') == extension) result = ExtractField(entry, 1, u'|');
    }
    return result;
}

Text CCorvaneExtension::PrepareImagesFolder(const char16_t* folder, const char16_t* fileName) {
    Text subFolder = GetPublishSubFolder(fileName);
    CreateFolderPath(JoinFolder(TextOf(folder), subFolder));
    if (!subFolder.empty()) subFolder += u'/';
    return subFolder;
}

void CCorvaneExtension::SetPublishFolders(TextList& folders) { m_arrPublishFolders = folders; }

void CCorvaneExtension::SetRootFolder(const char16_t* folder) { m_strRootFolder = TextOf(folder); }

void CCorvaneExtension::SetSharedFolder(const char16_t* folder) { m_strSharedFolder = TextOf(folder); }

Text CCorvaneExtension::GetPublishRoot(const char16_t* fallback) {
    return m_strRootFolder.empty() ? TextOf(fallback) : m_strRootFolder;
}

Text CCorvaneExtension::GetSharedFolder() { return m_strSharedFolder; }
