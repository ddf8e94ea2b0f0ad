// foldgrid draw, run as a person runs it: the placeholder of a stored table in a PNG file.
#include <unistd.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

int RunFoldgrid(const std::string& arguments) {
    // The offscreen platform lets Qt run without a display, and the messages of the runs that are
    // meant to fail are dropped.
    std::string command = "QT_QPA_PLATFORM=offscreen " FOLDGRID_BUILD_DIR "/foldgrid " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. A run ended by a signal becomes -1,
    // which matches none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(DrawCommand, PaintsTheStoredColoursIntoThePicture) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("foldgrid-draw-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string table = (folder / "t.fgt").string();
    std::string picture = (folder / "p.png").string();
    ASSERT_EQ(RunFoldgrid("new " + table + " m_clrBorder=#00FF00"), 0);

    ASSERT_EQ(RunFoldgrid("draw " + table + " 120x50 " + picture), 0);
    QImage image(QString::fromStdString(picture));
    ASSERT_EQ(image.size(), QSize(120, 50));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    // The last pixel of a 120x50 picture is (119, 49), so both opposite corners belong to the
    // frame.
    EXPECT_EQ(image.pixel(119, 49), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));

    // The earlier picture has to go first, or the check that a refused size writes no file would
    // find the old one.
    std::filesystem::remove(picture);
    for (const char* size : {"0x50", "120", "ax50", "120x-3"}) {
        EXPECT_EQ(RunFoldgrid("draw " + table + " " + size + " " + picture), 2) << size;
        EXPECT_FALSE(std::filesystem::exists(picture)) << size;
    }
    EXPECT_EQ(RunFoldgrid("draw " + (folder / "missing.fgt").string() + " 120x50 " + picture), 2);
    std::filesystem::remove_all(folder);
}
