#include "backends/qt/renderer.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace Nimbra::Backends::Quick {

namespace {

/// Parts of the renderer strings of the rasterizers that run on the processor.
constexpr std::array kSoftwareRasterizers = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};

/// The nodes, beside the DRM folder's, of graphics drivers that keep their own: NVIDIA's, a Windows host's GPU under
/// WSL, and the embedded GPUs of Arm, Vivante, Qualcomm and Imagination.
constexpr std::array kOwnDeviceNodes = {"nvidiactl", "nvidia0", "dxg", "mali0", "galcore", "kgsl-3d0", "pvr_sync"};

}  // namespace

std::optional<Renderer> RendererNamed(std::string_view name) {
    if (name == "software") return Renderer::Software;
    if (name == "opengl") return Renderer::OpenGl;
    return std::nullopt;
}

std::string_view NameOf(Renderer renderer) { return renderer == Renderer::Software ? "software" : "opengl"; }

Renderer RendererFor(std::string_view openGlRenderer) {
    const std::string lower = Platform::Text::ToLower(openGlRenderer);
    const bool onProcessor = std::ranges::any_of(
        kSoftwareRasterizers, [&](std::string_view rasterizer) { return lower.find(rasterizer) != std::string::npos; });
    return openGlRenderer.empty() || onProcessor ? Renderer::Software : Renderer::OpenGl;
}

bool ReachesGraphicsDevice(const std::filesystem::path& devices) {
    std::error_code failed;
    if (!std::filesystem::is_empty(devices / "dri", failed) && !failed) return true;
    return std::ranges::any_of(kOwnDeviceNodes, [&](const char* node) {
        std::error_code missing;
        return std::filesystem::exists(devices / node, missing);
    });
}

}  // namespace Nimbra::Backends::Quick
