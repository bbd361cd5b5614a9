#include "backends/qt/renderer.h"

#include <array>

#include "platform/text.h"

namespace Nimbra::Backends::Quick {

namespace {

/// Parts of the renderer strings of the rasterizers that run on the processor.
constexpr std::array kSoftwareRasterizers = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};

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

}  // namespace Nimbra::Backends::Quick
