/*
 * Checks the two decisions behind the choice of a drawing path: RendererFor sorts the text by
 * which OpenGL names its renderer into Software or OpenGl, and ReachesGraphicsDevice looks for
 * device nodes in a folder that the test fills.
 */
#include "backends/qt/renderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "drive/scratch_folder.h"

namespace Nimbra::Backends::Quick {
namespace {

TEST(RendererTest, DrawsInSoftwareWhereOpenGlRunsOnTheProcessor) {
    // The Radeon row names LLVM and still expects OpenGl, so a match on LLVM alone would fail
    // here. An empty text counts as software.
    const struct {
        const char* openGl;
        Renderer expected;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Renderer::Software},
        {"softpipe", Renderer::Software},
        {"Software Rasterizer", Renderer::Software},
        {"Mesa X11 swrast", Renderer::Software},
        {"Google SwiftShader", Renderer::Software},
        {"", Renderer::Software},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Renderer::OpenGl},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", Renderer::OpenGl},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", Renderer::OpenGl},
    };
    for (const auto& [openGl, expected] : cases) EXPECT_EQ(RendererFor(openGl), expected) << openGl;
}

TEST(RendererTest, SeesAGraphicsCardOnlyThroughItsDeviceNode) {
    const struct {
        std::vector<const char*> nodes;
        bool reached;
    } cases[] = {
        {{}, false},
        {{"null", "tty0", "fb0"}, false},
        {{"dri/"}, false},
        {{"dri/renderD128"}, true},
        {{"dri/card0", "dri/by-path/"}, true},
        {{"nvidiactl"}, true},
        {{"dxg"}, true},
        {{"mali0"}, true},
    };
    for (const auto& [nodes, reached] : cases) {
        // Made anew for each row, so that a node of one case cannot satisfy the next.
        const Drive::ScratchFolder devices;
        for (const std::string node : nodes) {
            const auto path = devices.Path() / node;
            // A trailing slash asks for a folder, else a file: for "dri/card0" this makes dri
            // alone, and the next line writes the node.
            std::filesystem::create_directories(node.ends_with('/') ? path : path.parent_path());
            if (!node.ends_with('/')) std::ofstream(path).put('\0');
        }
        EXPECT_EQ(ReachesGraphicsDevice(devices.Path()), reached) << testing::PrintToString(nodes);
    }
    EXPECT_FALSE(ReachesGraphicsDevice("/nowhere/at/all"));
}

}  // namespace
}  // namespace Nimbra::Backends::Quick
