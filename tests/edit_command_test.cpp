// foldgrid edit: the sheet opens on the stored table, and the file changes only when the
// sheet ends with OK. The module is loaded as the host program loads it.
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "host/command.h"
#include "host/host_error.h"
#include "host/table_file.h"
#include "tests/support/modal.h"

namespace {

const char kModulePath[] = FOLDGRID_BUILD_DIR "/Foldgrid.ucrv";

class EditCommand : public ::testing::Test {
protected:
    // Stores a newly created table under a folder named after the process, so that test processes
    // running at the same time do not share files.
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() / ("foldgrid-edit-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / "table.fgt").string();
        TableObject table = m_host.module().CreateObject();
        StoreTable(*table, m_path);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    HostContext m_host{kModulePath};
    std::filesystem::path m_folder;
    std::string m_path;
};

// Finds the tab by its label, so the order of the pages does not matter. The index stays -1 when
// no tab has that label, which the assertion catches before the click.
void TypeLanguageFirst(QWidget* sheet, const QString& text) {
    auto* tabs = sheet->findChild<QTabBar*>(QStringLiteral("tabs"));
    ASSERT_NE(tabs, nullptr);
    int language = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QStringLiteral("Language")) language = i;
    ASSERT_GE(language, 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(language).center());
    auto* field = sheet->findChild<QLineEdit*>(QStringLiteral("m_strLangFirst"));
    ASSERT_NE(field, nullptr);
    // With the old text selected, the first key typed replaces it instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace

// Loads the module on the first call and returns the same one afterwards. The reference is good
// only as long as the HostContext that owns the module.
const Module& HostContext::module() {
    if (!m_module) m_module = std::make_unique<Module>(m_moduleOption);
    return *m_module;
}

TEST_F(EditCommand, StoresTheTableOnlyWhenTheSheetEndsWithOk) {
    enum class End { Ok, Cancel, Escape };
    struct Case {
        End end;
        std::vector<std::string> options;
        // A null key marks the endings that must leave the file as it was.
        const char16_t* breakpointKey;  // where the size is filed on OK
    };
    const Case cases[] = {
        {End::Ok, {}, u"-1"},
        {End::Ok, {"--breakpoint", "768"}, u"768"},
        {End::Cancel, {"--breakpoint", "768"}, nullptr},
        {End::Escape, {}, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts from a newly stored table. Without this, the text saved by an earlier
        // OK would still be in the file when a later case begins.
        SetUp();
        const Bytes before = ReadFileBytes(m_path);
        // Registered before RunEdit, which does not return until the sheet is closed by this
        // handler.
        WhenModalShown([&](QWidget* sheet) {
            TypeLanguageFirst(sheet, QStringLiteral("Erste"));
            switch (c.end) {
                case End::Ok: QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton); break;
                case End::Cancel: QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("IDCANCEL")), Qt::LeftButton); break;
                case End::Escape: QTest::keyClick(sheet->focusWidget(), Qt::Key_Escape); break;
            }
        });
        CommandArgs args{m_path};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // Cancel and Escape are normal endings too, so the command returns 0 for them as well.
        EXPECT_EQ(RunEdit(m_host, args), 0);
        if (!c.breakpointKey) {
            // The whole file is compared byte for byte, so even rewriting it with other bytes
            // would show.
            EXPECT_EQ(ReadFileBytes(m_path), before) << int(c.end);
            continue;
        }
        TableObject stored = OpenTable(m_host.module(), m_path);
        EXPECT_EQ(stored->m_strLangFirst, u"Erste");
        // The size goes under the breakpoint given on the command line, here 768, or under -1 when
        // the option is absent.
        EXPECT_EQ(stored->m_mapBreakpointData[c.breakpointKey], u"10") << ToUtf8(c.breakpointKey);
    }
}

TEST_F(EditCommand, RefusesBadArgumentsBeforeOpeningAnything) {
    const Bytes before = ReadFileBytes(m_path);
    // In turn: no path, an option without its value, a value with a letter after the digit, and a
    // second path.
    const std::vector<CommandArgs> bad = {{}, {m_path, "--breakpoint"}, {m_path, "--breakpoint", "7x"}, {m_path, "other.fgt"}};
    for (const CommandArgs& args : bad) EXPECT_THROW(RunEdit(m_host, args), HostError);
    EXPECT_THROW(RunEdit(m_host, {(m_folder / "missing.fgt").string()}), HostError);
    EXPECT_EQ(ReadFileBytes(m_path), before);
}
