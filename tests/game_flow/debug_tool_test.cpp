/*
 * Runs the export over a scratch folder and compares the whole text of the export.txt that it
 * leaves there.
 */
#include "game_flow/developer/debug_tool.h"

#include <gtest/gtest.h>

#include "drive/scratch_folder.h"
#include "platform/files.h"

namespace Nimbra::Control {

TEST(DebugTool, ExportsTheMatchingNamesAndEndsALineAtEveryEighth) {
    const Drive::ScratchFolder folder;
    for (const char name : std::string("abcdefghij"))
        Platform::Files::Write(folder.Path() / (name + std::string(".png")), "");
    Platform::Files::Write(folder.Path() / "b2.wav", "");

    DebugTool::GetDirectoryFileNames(folder.Path(), "*.png");
    // Breaks follow the first and the ninth of the ten names, as if counted from zero; b2.wav
    // stays out.
    EXPECT_EQ(Platform::Files::Read(folder.Path() / "export.txt"), R"("a",
"b", "c", "d", "e", "f", "g", "h", "i",
"j", )");
}

}  // namespace Nimbra::Control
