#include "backends/qt/renderer.h"

#include <gtest/gtest.h>

namespace Nimbra::Backends::Quick {
namespace {

TEST(RendererTest, DrawsInSoftwareWhereOpenGlRunsOnTheProcessor) {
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

}  // namespace
}  // namespace Nimbra::Backends::Quick
