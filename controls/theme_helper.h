#pragma once
// CThemeHelper: optional access to our visual-styles library, bound by name at run
// time so that the controls work, drawing classically, where it is missing.
#include <string>

#include <QPointer>
#include <QWidget>

#include "controls/theme/theme_api.h"

// The library file beside the module (or beside the program that links the controls).
std::string DefaultThemeLibraryPath();
// Which library new helpers bind; an empty path restores the default. For tests and
// for running without visual styles.
void SetThemeLibraryPath(const std::string& path);

class CThemeHelper {
public:
    CThemeHelper();
    explicit CThemeHelper(const std::string& libraryPath);
    ~CThemeHelper();
    CThemeHelper(const CThemeHelper&) = delete;
    CThemeHelper& operator=(const CThemeHelper&) = delete;

    bool IsAppThemed();
    // The wrapper owns the handle; callers never close it themselves.
    HTHEME OpenThemeData(QWidget* window, const char16_t* classList);
    HRESULT CloseThemeData(bool keep);
    HRESULT DrawThemeBackground(void* dc, int part, int state, const Rect* rect, const Rect* clip);

    bool IsLibraryLoaded() const { return m_hLibrary != nullptr; }
    bool LoadedHere() const { return m_bLoadedHere; }

private:
    void Bind(const std::string& libraryPath);
    bool CachedWindowExists() const;
    void ClearCache();

    void* m_hLibrary = nullptr;
    unsigned m_bLoadedHere : 1 = 0;
    OpenThemeDataFn m_pfnOpenThemeData = nullptr;
    CloseThemeDataFn m_pfnCloseThemeData = nullptr;
    DrawThemeBackgroundFn m_pfnDrawThemeBackground = nullptr;
    GetThemePartSizeFn m_pfnGetThemePartSize = nullptr;
    IsThemeActiveFn m_pfnIsThemeActive = nullptr;
    IsAppThemedFn m_pfnIsAppThemed = nullptr;
    EnableThemeDialogTextureFn m_pfnEnableThemeDialogTexture = nullptr;
    GetThemeAppPropertiesFn m_pfnGetThemeAppProperties = nullptr;
    HTHEME m_hTheme = nullptr;
    Text m_strCachedClassList;
    QWidget* m_hCachedWnd = nullptr;
    QPointer<QWidget> m_cachedWndGuard;  // turns null when m_hCachedWnd is destroyed
};
