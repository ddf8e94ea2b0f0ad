#pragma once
// CCorvaneExtension: the one object the host creates per table on a page. The host
// reaches it only through the virtual interface below, whose slot order is fixed by
// the host's own declaration; never reorder, insert or remove a virtual. Beside each
// operation, the file that defines it. Its settings are the plain TableSettings it
// derives from (core/table_settings.h), a copyable value; only what the host hands in
// is the object's own.
#include "core/table_settings.h"
#include "platform/archive.h"
#include "platform/dc.h"
#include "platform/text.h"

// Keeps the class's symbols, its virtual table included, visible from outside the module even when
// the build hides symbols by default.
#define FOLDGRID_EXPORT __attribute__((visibility("default")))

class FOLDGRID_EXPORT CCorvaneExtension : public TableSettings {
public:
    CCorvaneExtension();
    CCorvaneExtension(const CCorvaneExtension&) = delete;
    CCorvaneExtension& operator=(const CCorvaneExtension&) = delete;

    /* 0 */ virtual ~CCorvaneExtension();  // core/extension.cpp
    /* 1 */ virtual int GetVersion();  // core/host_interface.cpp
    /* 2 */ virtual void Draw(CDC* pDC, Rect* pRect);  // core/editor_placeholder.cpp
    /* 3 */ virtual void Properties(HWND hwndParent);  // core/properties.cpp
    /* 4 */ virtual Text GetHtml(const char16_t* unused);  // output/markup.cpp
    /* 5 */ virtual Text GetHeaderHtml();  // output/header_includes.cpp
    /* 6 */ virtual int CopyFiles(const char16_t* folder, const char16_t* unused);  // output/copy_files.cpp
    /* 7 */ virtual void Move(Rect* pRect);  // core/host_interface.cpp
    /* 8 */ virtual void Serialize(CArchive& ar);  // core/serialize.cpp
    /* 9 */ virtual int UseDIV();  // core/host_interface.cpp
    /* 10 */ virtual void GetMinimumSize(int& width, int& height);  // core/host_interface.cpp
    /* 11 */ virtual Text GetBkColor();  // core/host_interface.cpp
    /* 12 */ virtual Text GetBkImage();  // core/host_interface.cpp
    /* 13 */ virtual Text GetUniqueName();  // core/host_interface.cpp
    /* 14 */ virtual void SetUniqueName(const char16_t* name);  // core/host_interface.cpp
    /* 15 */ virtual void SetSiteStructure(const char16_t* structure);  // core/host_interface.cpp
    /* 16 */ virtual void SetID(int id);  // core/host_interface.cpp
    /* 17 */ virtual int GetURLCount();  // core/host_interface.cpp
    /* 18 */ virtual int IncludePngFix();  // core/host_interface.cpp
    /* 19 */ virtual Text GetURL(int index);  // core/host_interface.cpp
    /* 20 */ virtual void SetURL(int index, const char16_t* url);  // core/host_interface.cpp
    /* 21 */ virtual Text GetStartofPageHTML();  // output/start_of_page.cpp
    /* 22 */ virtual int GetAssetCount();  // core/host_interface.cpp
    /* 23 */ virtual Text GetAssetFileName(int index);  // core/host_interface.cpp
    /* 24 */ virtual void SetAssetFileName(int index, const char16_t* name);  // core/host_interface.cpp
    /* 25 */ virtual Text GetDocumentReadyScript();  // output/init_script.cpp
    /* 26 */ virtual void IncludeResource(TextList& resources);  // output/header_includes.cpp
    /* 27 */ virtual Text GetTheme();  // core/host_interface.cpp
    /* 28 */ virtual void SetPublishFolders(TextList& folders);  // output/publish_folders.cpp
    /* 29 */ virtual void SetStyleSheet(const char16_t* styleSheet);  // core/host_interface.cpp
    /* 30 */ virtual void SetRootFolder(const char16_t* folder);  // output/publish_folders.cpp
    /* 31 */ virtual void SetSharedFolder(const char16_t* folder);  // output/publish_folders.cpp
    /* 32 */ virtual Text GetBeginOfBodyHTML();  // core/host_interface.cpp
    /* 33 */ virtual Text GetEndOfBodyHTML();  // core/host_interface.cpp
    /* 34 */ virtual Text GetCSS();  // output/stylesheet.cpp
    /* 35 */ virtual void IncludeFonts(TextList& fonts);  // output/header_includes.cpp
    /* 36 */ virtual int GetDisplayMode();  // core/host_interface.cpp
    /* 37 */ virtual void LoadBreakpointData(int breakpoint, int unused);  // core/breakpoints.cpp
    /* 38 */ virtual Text GetBreakPointCSS(int unused1, int unused2, int breakpoint, int unused4);  // core/breakpoints.cpp

    // Public, non-virtual; reachable by the host because the class is exported whole.
    void SetDefaults();  // core/extension.cpp
    void StoreBreakpointData();  // core/breakpoints.cpp
    Text GetPublishSubFolder(const char16_t* fileName);  // output/publish_folders.cpp
    Text PrepareImagesFolder(const char16_t* folder, const char16_t* fileName);  // output/publish_folders.cpp
    Text GetPublishRoot(const char16_t* fallback);  // output/publish_folders.cpp
    Text GetSharedFolder();  // output/publish_folders.cpp

    // What the host hands in; the stored settings are the TableSettings this derives from.
    Rect m_rcPosition;
    TextList m_arrPublishFolders;
    Text m_strRootFolder;
    Text m_strSharedFolder;
    int m_nBreakpoint;
};
