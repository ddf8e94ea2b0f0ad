// The table object's defaults and its non-virtual steps.
#include "core/extension.h"

#include <gtest/gtest.h>

#include "core/column_definition.h"
#include "core/property_sheet_hook.h"
#include "core/stored_values.h"
#include "platform/int_text.h"
#include "support/module_under_test.h"

namespace {

TEST(Defaults, ANewObjectFromTheModuleHoldsTheDocumentedDefaults) {
    // The object comes from the module's own factory, while the tests below construct theirs
    // directly, so this one checks what a caller of the built module receives.
    const auto object = ModuleUnderTest::Get().Create();
    EXPECT_EQ(object->m_arrColumns, (TextList{u"Column1|auto|true|true|true", u"Column2|auto|true|true|true",
                                              u"Column3|auto|true|true|true"}));
    EXPECT_EQ(object->m_nDataSource, kMySql);
    EXPECT_EQ(object->m_nPageLength, 10);
    EXPECT_EQ(object->m_nPagingType, kPagingNumbers);
    EXPECT_EQ(object->m_nBreakpoint, -1);
    // The key is the current breakpoint, -1, as text. The 10 is the font size, not the page length
    // that happens to be equal: StoreBreakpointData files m_nFontSize here.
    EXPECT_EQ(object->m_mapBreakpointData, (TextMap{{u"-1", u"10"}}));
    EXPECT_EQ(object->m_strAssetFileName, u"");
    EXPECT_TRUE(object->m_arrPublishFolders.empty());
    EXPECT_EQ(object->m_bHeaderRow, 0);
    EXPECT_EQ(object->m_bQuotedFields, 0);
    EXPECT_EQ(object->m_nLargeTables, kLargeTablesAutomatic);
    EXPECT_EQ(object->m_bColumnFilters, 0);
    EXPECT_EQ(object->m_strLangColumnFilter, u"Search");
    EXPECT_TRUE(object->m_unknownSettings.empty());
}

TEST(Defaults, EveryDefaultColumnHasTitleTypeThreeFlagsAndNoPriority) {
    const CCorvaneExtension object;
    // Titles count from 1 while the index counts from 0, so i = 0 must give "Column1".
    for (std::size_t i = 0; i < object.m_arrColumns.size(); ++i) {
        const ColumnDefinition column = ColumnDefinition::Parse(object.m_arrColumns[i]);
        EXPECT_EQ(column.Title(), u"Column" + IntToStr(static_cast<int>(i) + 1));
        EXPECT_EQ(column.TypeName(), u"auto");
        for (ColumnSwitch which : {ColumnSwitch::kOrderable, ColumnSwitch::kSearchable, ColumnSwitch::kVisible})
            EXPECT_TRUE(column.IsWrittenOn(which)) << int(which);
        // A default column has five fields; a priority would be a sixth, like the final 1 in
        // "Mine|num|true|true|true|1".
        EXPECT_EQ(column.PriorityText(), u"");
    }
}

// The constructor has already filed "10" under "-1". With the breakpoint at 768, SetDefaults first
// puts the font size back from 30 to 10 and then files it, so "768" gets "10" and 30 never reaches
// the map. The address and the breakpoint itself keep their values.
TEST(Defaults, SetDefaultsAppendsAfterExistingColumnsAndFilesTheSizeUnderTheCurrentBreakpoint) {
    CCorvaneExtension object;
    object.m_arrColumns = {u"Mine|num|true|true|true|1"};
    object.m_nBreakpoint = 768;
    object.m_strUrl = u"https://example.com/data.json";
    object.m_nFontSize = 30;
    object.SetDefaults();
    EXPECT_EQ(object.m_arrColumns, (TextList{u"Mine|num|true|true|true|1", u"Column1|auto|true|true|true",
                                             u"Column2|auto|true|true|true", u"Column3|auto|true|true|true"}));
    EXPECT_EQ(object.m_nFontSize, 10);
    EXPECT_EQ(object.m_mapBreakpointData, (TextMap{{u"-1", u"10"}, {u"768", u"10"}}));
    EXPECT_EQ(object.m_strUrl, u"https://example.com/data.json");
    EXPECT_EQ(object.m_nBreakpoint, 768);
}

TEST(Defaults, StoreBreakpointDataReplacesOnlyTheCurrentEntry) {
    CCorvaneExtension object;
    // The extra field shows that other entries stay untouched: one rebuilt from the font size
    // alone would lose it.
    object.m_mapBreakpointData[u"480"] = u"8|extra";
    object.m_nFontSize = 14;
    object.StoreBreakpointData();
    EXPECT_EQ(object.m_mapBreakpointData, (TextMap{{u"-1", u"14"}, {u"480", u"8|extra"}}));
}

struct RunnerCall {
    CCorvaneExtension* object = nullptr;
    HWND parent = nullptr;
    int calls = 0;
};
// The runner lambda below captures nothing, so it reports through this global.
RunnerCall g_call;

TEST(Properties, RunsTheRegisteredSheetOverTheParentAndNothingWithoutOne) {
    CCorvaneExtension object;
    // Setting a runner returns the one it replaces, which is put back at the end so that later
    // tests find it. The checks between are EXPECT, not ASSERT, so a failure still reaches that
    // last line.
    const PropertySheetRunner before = SetPropertySheetRunner(nullptr);
    object.Properties(nullptr);  // no runner: nothing happens

    SetPropertySheetRunner([](CCorvaneExtension& target, HWND parent) {
        g_call.object = &target;
        g_call.parent = parent;
        ++g_call.calls;
    });
    // Only the address matters: it serves as a window handle that the runner stores and never
    // uses.
    int window = 0;
    object.Properties(&window);
    EXPECT_EQ(g_call.calls, 1);
    EXPECT_EQ(g_call.object, &object);
    EXPECT_EQ(g_call.parent, &window);
    SetPropertySheetRunner(before);
}

}  // namespace
