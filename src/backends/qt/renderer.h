#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbra::Backends::Quick {

/// How the window draws.
enum class Renderer {
    /// Qt Quick's own renderer on the processor, which repaints only what changed.
    Software,
    /// OpenGL, which repaints the whole window for any change: cheap on a graphics card, dear on the processor.
    OpenGl,
};

/// "software" or "opengl"; nothing for any other name.
std::optional<Renderer> RendererNamed(std::string_view name);
std::string_view NameOf(Renderer renderer);

/// For OpenGL's renderer string: the software renderer where OpenGL is missing (an empty string) or is itself a
/// rasterizer on the processor, OpenGL where a graphics card draws.
Renderer RendererFor(std::string_view openGlRenderer);

/// Whether `devices` holds a node through which a graphics card draws: a DRM card or render node, or the node of a
/// driver that has its own. Without one, OpenGL can only draw on the processor.
bool ReachesGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace Nimbra::Backends::Quick
