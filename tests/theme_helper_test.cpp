/*
 * Checks the theme helper against shared libraries loaded at run time: a path with no library, one
 * lacking functions, a fake that counts its calls, and the project's own. The helper keeps one
 * open handle, remembered by window and class list, and the tests on the fake follow when that
 * handle is reused, closed or dropped. The counters live inside the fake library, so a test reads
 * them through a second handle on the same file.
 */
#include "controls/theme_helper.h"

#include <dlfcn.h>

#include <memory>
#include <string>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const std::string kBuild = FOLDGRID_BUILD_DIR;
const std::string kFake = kBuild + "/libfake_theme.so";
const std::string kPartial = kBuild + "/libfake_theme_partial.so";

// The fake library's counters, reached through a handle of our own.
class FakeTheme {
public:
    // Opening a file that is already loaded shares its data, so calls made through the helper show
    // up in these counters. They outlast a single test while the library stays loaded, hence the
    // reset. Declared before the helper, this object also keeps the library loaded until the
    // helper is gone.
    FakeTheme() : m_handle(dlopen(kFake.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        Reset(false);
    }
    ~FakeTheme() { dlclose(m_handle); }
    int Opens() const { return Call<int (*)()>("FakeThemeOpenCount")(); }
    int Closes() const { return Call<int (*)()>("FakeThemeCloseCount")(); }
    int Draws() const { return Call<int (*)()>("FakeThemeDrawCount")(); }
    void Reset(bool throwOnClose) { Call<void (*)(bool)>("FakeThemeReset")(throwOnClose); }

private:
    // The cast is unchecked: Fn must match the signature of the exported function, and the name
    // must exist in the fake library.
    template <typename Fn>
    Fn Call(const char* name) const {
        return reinterpret_cast<Fn>(dlsym(m_handle, name));
    }
    void* m_handle;
};

TEST(ThemeHelper, WithoutLibraryNothingIsThemedOrDrawn) {
    CThemeHelper theme(kBuild + "/no-such-theme.so");
    QWidget window;
    EXPECT_FALSE(theme.IsLibraryLoaded());
    EXPECT_FALSE(theme.IsAppThemed());
    EXPECT_EQ(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
    // S_FALSE tells the caller that nothing was drawn, as distinct from the S_OK of a successful
    // draw.
    EXPECT_EQ(theme.DrawThemeBackground(nullptr, 1, 1, nullptr, nullptr), S_FALSE);
    EXPECT_EQ(theme.CloseThemeData(false), 0);
}

TEST(ThemeHelper, MissingFunctionsCountAsUnthemed) {
    // This library loads and even opens a handle, so neither of these may be taken as a sign that
    // the application is themed.
    CThemeHelper theme(kPartial);
    QWidget window;
    EXPECT_TRUE(theme.IsLibraryLoaded());
    EXPECT_FALSE(theme.IsAppThemed());
    EXPECT_NE(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
    EXPECT_EQ(theme.DrawThemeBackground(nullptr, 1, 1, nullptr, nullptr), S_FALSE);
    // Without a close function the handle is dropped, and nothing is reported closed.
    EXPECT_EQ(theme.CloseThemeData(false), 0);
}

TEST(ThemeHelper, CachesByClassListIgnoringCaseAndByWindow) {
    FakeTheme fake;
    QWidget first;
    QWidget second;
    {
        // The inner scope ends the helper's life while the fake is still there to count the close
        // made by its destructor.
        CThemeHelper theme(kFake);
        EXPECT_FALSE(theme.LoadedHere()) << "already loaded by the test, so not its own";
        HTHEME handle = theme.OpenThemeData(&first, u"COMBOBOX");
        ASSERT_NE(handle, nullptr);
        // With true the handle stays cached: the two opens that follow return it, and the open
        // count stays at one.
        EXPECT_EQ(theme.CloseThemeData(true), 0);
        EXPECT_EQ(theme.OpenThemeData(&first, u"COMBOBOX"), handle);
        EXPECT_EQ(theme.OpenThemeData(&first, u"combobox"), handle);
        EXPECT_EQ(fake.Opens(), 1);
        EXPECT_EQ(fake.Closes(), 0);

        HTHEME other = theme.OpenThemeData(&second, u"COMBOBOX");
        EXPECT_NE(other, handle);
        EXPECT_EQ(fake.Opens(), 2);
        EXPECT_EQ(fake.Closes(), 1) << "the old handle is closed before the new one opens";

        // A different class list on the same window is enough to replace the handle, just as a
        // different window was.
        EXPECT_NE(theme.OpenThemeData(&second, u"BUTTON"), other);
        EXPECT_EQ(fake.Closes(), 2);
    }
    EXPECT_EQ(fake.Closes(), 3) << "destruction closes the open handle";
}

TEST(ThemeHelper, EmptyClassListUsesTheWindowsClassName) {
    FakeTheme fake;
    CThemeHelper theme(kFake);
    QWidget window;
    EXPECT_NE(theme.OpenThemeData(&window, nullptr), nullptr);
    EXPECT_NE(theme.OpenThemeData(&window, u""), nullptr);
    EXPECT_EQ(fake.Opens(), 1) << "both name the window's class, so the cache holds";
}

TEST(ThemeHelper, HandleOfAVanishedWindowIsDroppedWithoutClosing) {
    FakeTheme fake;
    CThemeHelper theme(kFake);
    // Held by pointer so that the window can be destroyed while the helper still has a handle
    // opened for it.
    auto window = std::make_unique<QWidget>();
    ASSERT_NE(theme.OpenThemeData(window.get(), u"COMBOBOX"), nullptr);
    window.reset();
    EXPECT_EQ(theme.CloseThemeData(false), 0);
    EXPECT_EQ(fake.Closes(), 0);

    QWidget replacement;
    ASSERT_NE(theme.OpenThemeData(&replacement, u"COMBOBOX"), nullptr);
    // A second open shows that the dropped handle was not handed out again for the new window.
    EXPECT_EQ(fake.Opens(), 2);
}

TEST(ThemeHelper, FaultInsideCloseCountsAsSuccess) {
    FakeTheme fake;
    // Must follow the constructor of FakeTheme, which turns throwing off.
    fake.Reset(true);
    CThemeHelper theme(kFake);
    QWidget window;
    ASSERT_NE(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
    // The exception stays inside the helper, which still reports one handle closed and forgets it,
    // so the next call has nothing to close.
    EXPECT_EQ(theme.CloseThemeData(false), 1);
    EXPECT_EQ(fake.Closes(), 1);
    EXPECT_EQ(theme.CloseThemeData(false), 0) << "nothing left open";
}

TEST(ThemeHelper, LibraryLoadedHereOnlyWhenAbsentBefore) {
    // No FakeTheme is used here, so the test itself has not loaded the file beforehand; with one,
    // LoadedHere is false.
    CThemeHelper theme(kPartial);
    EXPECT_TRUE(theme.LoadedHere());
}

// Our own library draws the drop-down part, pressed visibly unlike normal.
TEST(ThemeLibrary, DrawsTheDropDownPartPressedAndNormal) {
    CThemeHelper theme(kBuild + "/libfoldgrid_theme.so");
    QWidget window;
    ASSERT_TRUE(theme.IsAppThemed());
    ASSERT_NE(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
    EXPECT_EQ(theme.OpenThemeData(&window, u"EDIT"), nullptr) << "only the combo box is themed";

    // The helper holds one handle at a time, so after the request for "EDIT" the combo box is
    // opened again before drawing.
    ASSERT_NE(theme.OpenThemeData(&window, u"COMBOBOX"), nullptr);
    auto draw = [&](int state) {
        QImage image(17, 17, QImage::Format_ARGB32);
        // Pixels the library leaves alone stay magenta, which lets the check of the middle pixel
        // (8, 8) tell whether the part was painted there.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        const Rect rect{0, 0, 17, 17};
        EXPECT_EQ(theme.DrawThemeBackground(&painter, CP_DROPDOWNBUTTON, state, &rect, &rect), S_OK);
        return image;
    };
    const QImage normal = draw(CBXS_NORMAL);
    const QImage pressed = draw(CBXS_PRESSED);
    EXPECT_NE(normal.pixel(8, 8), QColor(Qt::magenta).rgb()) << "the part is drawn over the whole rectangle";
    EXPECT_NE(normal, pressed);
}

}  // namespace
