/*
 * Loads the visual-styles library at run time, binds its functions by name and keeps at most one
 * open theme handle. A library or function that is not found leaves a null pointer, which the
 * calls answer with false, null or S_FALSE. The handle is cached with its window and class list,
 * and is closed when a different request arrives, on CloseThemeData(false) or with the helper.
 */
#include "controls/theme_helper.h"

#include <dlfcn.h>

#include <QString>

namespace {

constexpr char kThemeLibraryName[] = "libfoldgrid_theme.so";
// The class-list buffer of the visual-styles API holds this many characters.
constexpr std::size_t kMaxClassList = 260;

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
std::string& ThemeLibraryOverride() {
    static std::string path;
    return path;
}

template <typename Fn>
void BindFunction(void* library, const char* name, Fn& target) {
    target = reinterpret_cast<Fn>(dlsym(library, name));
}

bool StartsWithIgnoringCase(const Text& text, const Text& prefix) {
    if (prefix.size() > text.size()) return false;
    const QString head = QString::fromUtf16(text.data(), static_cast<qsizetype>(prefix.size()));
    return head.compare(QString::fromStdU16String(prefix), Qt::CaseInsensitive) == 0;
}

}  // namespace

// dladdr names the module that contains this function, so "/opt/app/x.so" leads to the theme
// library in "/opt/app/". Without a directory the bare name is left to dlopen's own search.
std::string DefaultThemeLibraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DefaultThemeLibraryPath), &info) == 0 || !info.dli_fname)
        return kThemeLibraryName;
    std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return kThemeLibraryName;
    return path.substr(0, slash + 1) + kThemeLibraryName;
}

void SetThemeLibraryPath(const std::string& path) { ThemeLibraryOverride() = path; }

// The override is read once, at construction; helpers that already exist keep their library.
CThemeHelper::CThemeHelper()
    : CThemeHelper(ThemeLibraryOverride().empty() ? DefaultThemeLibraryPath()
                                                  : ThemeLibraryOverride()) {}

CThemeHelper::CThemeHelper(const std::string& libraryPath) { Bind(libraryPath); }

CThemeHelper::~CThemeHelper() {
    // Must come before dlclose, because the closing function lives in that library.
    CloseThemeData(false);
    // A library found already loaded was opened here too (it holds a reference), so
    // closing it only balances that; it is unloaded only when nobody else holds it.
    if (m_hLibrary) dlclose(m_hLibrary);
}

void CThemeHelper::Bind(const std::string& libraryPath) {
    // RTLD_NOLOAD succeeds only if the library is already in the process, which is how
    // m_bLoadedHere tells the two cases apart.
    m_hLibrary = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!m_hLibrary) {
        m_hLibrary = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        m_bLoadedHere = m_hLibrary != nullptr;
    }
    if (m_hLibrary) {
        BindFunction(m_hLibrary, "OpenThemeData", m_pfnOpenThemeData);
        BindFunction(m_hLibrary, "CloseThemeData", m_pfnCloseThemeData);
        BindFunction(m_hLibrary, "DrawThemeBackground", m_pfnDrawThemeBackground);
        BindFunction(m_hLibrary, "GetThemePartSize", m_pfnGetThemePartSize);
        BindFunction(m_hLibrary, "IsThemeActive", m_pfnIsThemeActive);
        BindFunction(m_hLibrary, "IsAppThemed", m_pfnIsAppThemed);
        BindFunction(m_hLibrary, "EnableThemeDialogTexture", m_pfnEnableThemeDialogTexture);
        BindFunction(m_hLibrary, "GetThemeAppProperties", m_pfnGetThemeAppProperties);
    }
    ClearCache();
}

bool CThemeHelper::IsAppThemed() {
    return m_hLibrary && m_pfnIsAppThemed && m_pfnIsAppThemed() != 0;
}

HTHEME CThemeHelper::OpenThemeData(QWidget* window, const char16_t* classList) {
    if (!m_pfnOpenThemeData) return nullptr;
    Text requested = classList ? Text(classList) : Text();
    // Without a class list, the window's Qt class name stands in for it.
    if (requested.empty() && window)
        requested = QString::fromLatin1(window->metaObject()->className()).toStdU16String();
    // Cuts to 259 characters, leaving room for the terminator.
    if (requested.size() > kMaxClassList - 1) requested.resize(kMaxClassList - 1);

    // The address alone does not identify a window, since a new one may reuse a destroyed one's;
    // the guard rules that out. A cached "COMBOBOX;EDIT" also serves a request for "combobox".
    if (m_hTheme && window == m_hCachedWnd && CachedWindowExists() &&
        StartsWithIgnoringCase(m_strCachedClassList, requested))
        return m_hTheme;

    CloseThemeData(false);
    m_hTheme = m_pfnOpenThemeData(window, requested.c_str());
    ClearCache();
    if (m_hTheme) {
        m_strCachedClassList = requested;
        m_hCachedWnd = window;
        m_cachedWndGuard = window;
    }
    return m_hTheme;
}

// With keep set, nothing happens and the handle stays cached. The theme object is a child of its
// window and is deleted with it, so closing it afterwards would delete it twice.
HRESULT CThemeHelper::CloseThemeData(bool keep) {
    if (!m_hTheme || keep) return 0;
    HRESULT result = 0;
    // The handle of a window that is gone is dropped without asking the library.
    if (m_pfnCloseThemeData && CachedWindowExists()) {
        // The destructor comes through here, so an exception from the library becomes a result
        // code instead of escaping.
        try {
            result = m_pfnCloseThemeData(m_hTheme);
        } catch (...) {
            result = 1;
        }
    }
    m_hTheme = nullptr;
    ClearCache();
    return result;
}

HRESULT CThemeHelper::DrawThemeBackground(void* dc, int part, int state, const Rect* rect,
                                          const Rect* clip) {
    if (!m_pfnDrawThemeBackground) return S_FALSE;
    return m_pfnDrawThemeBackground(m_hTheme, dc, part, state, rect, clip);
}

// Having no window at all is not a window that went away.
bool CThemeHelper::CachedWindowExists() const {
    return m_hCachedWnd == nullptr || !m_cachedWndGuard.isNull();
}

// Leaves m_hTheme alone. CloseThemeData must check the window before calling this, because a
// cleared cache counts as having no window.
void CThemeHelper::ClearCache() {
    m_strCachedClassList.clear();
    m_hCachedWnd = nullptr;
    m_cachedWndGuard = nullptr;
}
