// What the program prints on stderr is its own: neither Qt's notes about its surroundings
// nor the Access driver's complaints reach the user.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kFoldgrid = std::string(FOLDGRID_BUILD_DIR) + "/foldgrid";

// As a session without a runtime folder runs it (a remote shell, su, a service).
std::vector<std::string> WithoutRuntimeFolder(const std::vector<std::string>& args) {
    std::vector<std::string> command = {"/usr/bin/env", "-u", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM=offscreen",
                                        kFoldgrid};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

struct MessageCase {
    const char* name;
    std::vector<std::string> table;  // the assignments of the table the command works on
    std::vector<std::string> args;   // TABLE and OUT stand for the table file and an output path
    std::string err;
};

const MessageCase kMessageCases[] = {
    {"DrawPaintsQuietly", {}, {"draw", "TABLE", "120x50", "OUT"}, ""},
    {"InfoWritesTheIconQuietly", {}, {"info", "--icon", "OUT"}, ""},
    {"AccessTableNamingNoDatabase", {"m_nDataSource=3"}, {"emit", "TABLE", "html"},
     "foldgrid: Could not open the Access database \"\".\n"},
    {"AccessDatabaseThatIsNotThere",
     {"m_nDataSource=3", "m_strFileName=/nonexistent/none.mdb", "m_strDbTable=Shippers"},
     {"emit", "TABLE", "html"},
     "foldgrid: Could not open the Access database \"/nonexistent/none.mdb\".\n"},
    {"PublishOfAnAccessTableNamingNoDatabase", {"m_nDataSource=3"}, {"publish", "TABLE", "OUT"},
     "foldgrid: warning: the table names no Access database; it is published without rows\n"
     "foldgrid: Could not open the Access database \"\".\n"},
};

class OwnMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(OwnMessages, StderrHoldsOnlyTheProgramsLines) {
    const MessageCase& c = GetParam();
    TempFolder folder;
    const std::string table = (folder.path() / "t.fgt").string();
    std::vector<std::string> make = {"new", table};
    make.insert(make.end(), c.table.begin(), c.table.end());
    ASSERT_EQ(RunProgram(WithoutRuntimeFolder(make)).exitCode, 0);
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
        if (arg == "TABLE") arg = table;
        if (arg == "OUT") arg = (folder.path() / "out").string();
    }
    const ProgramResult result = RunProgram(WithoutRuntimeFolder(args));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnMessages, testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// True once the process has mapped the theme library, which the property sheet loads as it opens.
bool SheetIsOpen(pid_t pid) {
    const std::string maps = ReadWholeFile("/proc/" + std::to_string(pid) + "/maps");
    return maps.find("/libfoldgrid_theme.so") != std::string::npos;
}

TEST(OwnMessagesOfTheSheet, EditOpensTheSheetQuietly) {
    TempFolder folder;
    const std::string table = (folder.path() / "t.fgt").string();
    ASSERT_EQ(RunProgram(WithoutRuntimeFolder({"new", table})).exitCode, 0);
    const std::string errPath = (folder.path() / "err.txt").string();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen(errPath.c_str(), "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        const std::vector<std::string> args = WithoutRuntimeFolder({"edit", table});
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    bool open = false;
    for (int wait = 0; wait < 400 && !open; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        // env replaces itself with the program, so the process is the program.
        open = SheetIsOpen(pid);
    }
    // The sheet has painted once the event loop runs; a moment more for what Qt might print.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(open) << "the sheet did not open: " << ReadWholeFile(errPath);
    EXPECT_EQ(ReadWholeFile(errPath), "");
}

}  // namespace
