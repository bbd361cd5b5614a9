/*
 * Builds one SVG for a guest by laying the pieces of its Look over a common figure, colouring the
 * whole by the guest's index, and adding the result as picture and thumbnail.
 */
#include "pack/guest_pictures.h"

#include <fmt/format.h>

#include "pack/gallery.h"

namespace Nimbra::Pack {
namespace {

constexpr int kSize = 200;
/// This guest has a second picture for the party, and a second thumbnail.
constexpr int kGuestWithTwoPictures = 16;

/// The pieces name these in place of colours. The lengths share no factor, so that few guests look alike.
const std::map<std::string, Strings> kPalettes{
    {"GROUND", {"#9AD7F5", "#F5C76B", "#F4A9B8", "#A5E8B0", "#C7BCFF", "#F7B68A", "#8FDAD0"}},
    {"SKIN", {"#F2C29B", "#B97A52", "#FBD9BC", "#D9A074", "#96603F"}},
    {"HAIR", {"#3A2C35", "#B5542F", "#6B4430", "#DDE0E8", "#D9A441", "#2B2438"}},
    {"COAT",
     {"#3E7D5A", "#C4504A", "#3F5C9E", "#7A4E91", "#2F6F7C", "#B9772C", "#54607A", "#A84472", "#5F7334", "#34406B",
      "#8C4A36"}},
};

Picture Draw(const GuestBook::Guest& guest, Gallery& gallery) {
    const auto piece = [&](const std::string& name) {
        return gallery.Get(guest.Where, "parts/guests/" + name).Elements;
    };
    std::string figure = piece("figure");
    for (const auto& name : guest.Look) {
        if (name != "pair") {
            figure += piece(name);
            continue;
        }
        // Two smaller copies replace all that is drawn so far, and pieces named after "pair" are
        // drawn once, at full size. A copy is 200 * .72 = 144 high, and 56 + 144 = 200 keeps it on
        // the lower edge.
        figure = fmt::format(
            R"svg(<g transform="translate(-12 56) scale(.72)">{0}</g><g transform="translate(68 56) scale(.72)">{0}</g>)svg",
            figure);
    }
    // The ground comes in only now, so that it lies behind and "pair" does not shrink it.
    std::string elements = piece("ground") + figure;
    for (const auto& [name, colours] : kPalettes)
        elements = Text::Replace(elements, name, colours[guest.Index % colours.size()]);
    return {kSize, kSize, elements};
}

}  // namespace

void EmitGuestPictures(const GuestBook::Guest& guest, Gallery& gallery, Output& output) {
    const Asset picture{Draw(guest, gallery).Svg()};
    const auto add = [&](const std::string& suffix) {
        output.Add(guest.Where, fmt::format("Texture/guest/{}{}.svg", guest.Index + 1, suffix), picture);
        output.Add(guest.Where, fmt::format("resources/Guest/guest_thumb/{:03}{}.svg", guest.Index + 1, suffix),
                   picture);
    };
    add("");
    if (guest.Index == kGuestWithTwoPictures) add("_1");
}

}  // namespace Nimbra::Pack
