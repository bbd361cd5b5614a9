/*
 * Draws pictures from SVG sources and puts them into the output, together with the table rows that
 * describe them. Get is the way to a picture by name: it draws each one once, through Draw, and
 * keeps it in `drawn`, while Load calls back into Get for the pictures that a source uses. Emit
 * takes plain sources first, then recipes, which Follow carries out step by step, and thumbnails
 * last. It reads PhotoAlbumList and adds to ImageSize and PhotoThumbnail, so it must run after the
 * album rows are in and before the tables are written.
 */
#include "pack/gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace Nimbra::Pack {
namespace {

constexpr int kThumbnailSize = 240;
// The first part of a name that DrawMember puts together from layers. Other names stand for one
// file.
const std::set<std::string> kMemberSources{"portrait", "cast", "bust", "face"};

/// The game draws some speakers with another's pictures: "o" is someone who writes from Corvin's account.
const std::map<std::string, std::string> kStickersShownAs{{"o", "s"}, {"u", "x"}};
// Apart from the stickers, because the two differ: "u" borrows the stickers of "x" but has no
// entry here.
const std::map<std::string, std::string> kMemberPicturesShownAs{{"o", "s"}};
constexpr std::string_view kStickerFolder = "resources/Animation/AnimatorControllers/Emoticon/";
constexpr std::string_view kMemberPictureFolder = "Texture/MemberProfile/";

/// A sticker or member picture of a speaker whom the game shows with another's pictures would be packed for nothing.
void RefuseUnshown(const Row& recipe) {
    const std::string& target = recipe.Cells[0];
    const auto refuse = [&](const char* what, const std::string& code, const std::string& shownAs) {
        recipe.Where.Fail(
            fmt::format("{} is never shown: the game shows the {} of {} with those of {}, so leave {} out "
                        "of this recipe",
                        target, what, code, shownAs, code));
    };
    if (target.starts_with(kStickerFolder)) {
        // The folder right below the sticker folder is the speaker's code: a target that goes on
        // with "u/happy" is refused, as "u" is shown with the stickers of "x".
        const std::string code = Text::Split(target.substr(kStickerFolder.size()), '/').front();
        if (const auto shown = kStickersShownAs.find(code); shown != kStickersShownAs.end())
            refuse("stickers", code, shown->second);
    }
    if (target.starts_with(kMemberPictureFolder)) {
        // The code may be any piece of the file name between underscores, so "a_o_1" is refused
        // for its "o".
        for (const auto& piece : Text::Split(Path(target).filename().string(), '_')) {
            if (const auto shown = kMemberPicturesShownAs.find(piece); shown != kMemberPicturesShownAs.end())
                refuse("member pictures", piece, shown->second);
        }
    }
}

// Writes the children without the parent's own tag. An empty node has no children and gives an
// empty text, which Load relies on for an absent layer.
std::string Markup(const pugi::xml_node& parent) {
    std::ostringstream markup;
    for (const auto& child : parent.children()) child.print(markup, "", pugi::format_raw);
    return markup.str();
}

std::vector<int> Numbers(const Place& place, const std::string& list, size_t count) {
    std::vector<int> numbers;
    for (const auto& piece : Text::Split(list, ',')) numbers.push_back(place.Number(piece));
    // Callers index the result without looking at its size, so the count must be exact.
    if (numbers.size() != count) place.Fail(fmt::format("\"{}\" should be {} numbers", list, count));
    return numbers;
}

}  // namespace

std::string Gallery::StickersOf(const std::string& speaker) {
    const auto shown = kStickersShownAs.find(speaker);
    return shown == kStickersShownAs.end() ? speaker : shown->second;
}

const Picture& Gallery::Get(const Place& place, const std::string& name) {
    if (!drawn.contains(name)) {
        // Names stay in `beingDrawn` for good, but a finished picture is found in `drawn` first.
        // So a name that is here and not there is still being drawn: if a uses b and b uses a, the
        // second request for a fails here instead of recursing without end.
        if (!beingDrawn.insert(name).second) place.Fail(fmt::format("the picture {} contains itself", name));
        drawn.emplace(name, Draw(place, name));
    }
    return drawn.at(name);
}

Picture Gallery::Draw(const Place& place, const std::string& name) {
    const Strings parts = Text::Split(name, '/');
    if (parts.size() > 1 && kMemberSources.contains(parts[0])) return DrawMember(place, parts);
    return Load(place, content / (name + ".svg"));
}

Picture Gallery::Load(const Place& place, const Path& file, const std::string& layer) {
    if (!Files::Exists(file)) place.Fail("there is no picture " + file.string());
    const std::string source = ReadSource(file);
    const auto placeOf = [&](ptrdiff_t offset) {
        // pugixml gives -1 for an offset it does not know; the clamp turns that into the first
        // line. Otherwise the line is one more than the line breaks before the offset.
        const auto end = source.begin() + std::clamp<ptrdiff_t>(offset, 0, source.size());
        return Place{file, 1 + int(std::count(source.begin(), end, '\n'))};
    };
    pugi::xml_document document;
    if (const auto parsed = document.load_string(source.c_str()); !parsed) {
        placeOf(parsed.offset).Fail(parsed.description());
    }
    const auto root = document.document_element();
    // as_int gives 0 for a missing attribute, which the check below then refuses.
    Picture picture{root.attribute("width").as_int(), root.attribute("height").as_int(), {}};
    if (picture.Width <= 0 || picture.Height <= 0) Place{file}.Fail("a picture needs a width and a height");

    // Gathered before the first one is filled in, since pugixml can tell offsets only while the
    // document has a single buffer, and append_buffer adds another.
    std::vector<std::pair<pugi::xml_node, Place>> uses;
    for (const auto& use : root.select_nodes(".//use[@href]")) {
        uses.emplace_back(use.node(), placeOf(use.node().offset_debug()));
    }
    for (auto& [node, where] : uses) {
        // What Get returns has its own uses filled in already, so one pass is enough here.
        const std::string& elements = Get(where, node.attribute("href").value()).Elements;
        // The node becomes a group around the used elements and keeps its other attributes, so a
        // transform on it still applies.
        node.set_name("g");
        node.remove_attribute("href");
        node.append_buffer(elements.data(), elements.size());
    }
    // Looks for the layer only among the root's direct children. One that is absent yields no
    // elements and no error.
    picture.Elements = Markup(layer.empty() ? root : root.find_child_by_attribute("id", layer.c_str()));
    return picture;
}

/// A mood's layers replace the portrait's own; a character without a mouth keeps none.
Picture Gallery::DrawMember(const Place& place, const Strings& nameParts) {
    const Path portrait = portraits / (nameParts[1] + ".svg");
    const auto ofMood = [&](const char* layer) {
        // Without a third part in the name there is no mood, and the portrait's own layers stay.
        if (nameParts.size() < 3) return std::string();
        return Load(place, content / "parts/moods" / (nameParts[2] + ".svg"), layer).Elements;
    };
    // Loaded for each kind, since the width and height come from here; only "portrait" keeps the
    // ground itself. Later layers are painted over earlier ones, so the order is ground, figure,
    // eyes, mouth, front. "cast" leaves out the ground, "face" also the figure, and "bust" is the
    // figure alone.
    Picture member = Load(place, portrait, "ground");
    if (nameParts[0] != "portrait") member.Elements.clear();
    if (nameParts[0] != "face") member.Elements += Load(place, portrait, "figure").Elements;
    if (nameParts[0] == "bust") return member;
    for (const char* layer : {"eyes", "mouth"}) {
        const std::string own = Load(place, portrait, layer).Elements;
        const std::string changed = ofMood(layer);
        member.Elements += own.empty() || changed.empty() ? own : changed;
    }
    // Unlike eyes and mouth, a mood's front is added over the portrait's and does not replace it.
    member.Elements += Load(place, portrait, "front").Elements + ofMood("front");
    return member;
}

Picture Gallery::Follow(const Row& recipe) {
    const auto& [place, words] = recipe;
    // A copy, so the steps leave the picture kept in `drawn` as it was. The first word is the
    // target, the second the source; the rest are steps, each working on the result of the one
    // before, so cropping before sizing differs from the reverse.
    Picture picture = Get(place, words[1]);
    for (size_t index = 2; index < words.size(); ++index) {
        const Strings step = Text::Split(words[index], '=');
        if (step[0] == "grey") {
            picture = picture.Grey();
        } else if (step[0] == "crop") {
            const auto box = Numbers(place, step.back(), 4);
            picture = picture.Cropped(box[0], box[1], box[2], box[3]);
        } else if (step[0] == "size") {
            const auto size = Numbers(place, step.back(), 2);
            picture = picture.Covering(size[0], size[1]);
        } else if (step[0] == "with") {
            // Laid over what is there; the width and height do not change.
            picture.Elements += Get(place, step.back()).Elements;
        } else {
            place.Fail("there is no picture step " + step[0]);
        }
    }
    return picture;
}

void Gallery::Emit(Output& output, DataTables& tables) {
    std::map<std::string, Picture> bigImages;
    const auto addBigImage = [&](const Place& place, const std::string& name, const Picture& picture) {
        output.Add(place, BigImage(name) + ".svg", {picture.Svg()});
        tables.Add("ImageSize", {place, {name, std::to_string(picture.Width), std::to_string(picture.Height)}});
        bigImages.emplace(name, picture);
    };
    for (const auto& file : SourcesIn(content / "pictures", ".svg")) {
        // Get wants the path below `content`, such as "pictures/a/b", while the big image is
        // called by the bare file name, "b".
        const Path name = file.lexically_relative(content).replace_extension();
        addBigImage({file}, file.stem(), Get({file}, name));
    }
    for (const auto& file : SourcesIn(content / "pictures", ".list")) {
        for (const auto& recipe : ReadRecipes(file)) {
            const std::string& target = recipe.Cells[0];
            // A target without a slash names a big image, which gets a size row and can appear in
            // an album. One with a slash is an output path and gets neither.
            if (target.find('/') == std::string::npos) {
                addBigImage(recipe.Where, target, Follow(recipe));
            } else {
                RefuseUnshown(recipe);
                output.Add(recipe.Where, target + ".svg", {Follow(recipe).Svg()});
            }
        }
    }
    // Last, because an album may show big images from either loop.
    EmitThumbnails(output, tables, bigImages);
}

void Gallery::EmitThumbnails(Output& output, DataTables& tables, const std::map<std::string, Picture>& bigImages) {
    std::set<std::string> albums;
    // Add has made sure of six cells, so the index 5 below exists. Adding to PhotoThumbnail inside
    // the loop does not disturb it, as each table has its own vector.
    for (const auto& [place, cells] : tables.Rows("PhotoAlbumList")) {
        const auto photo = bigImages.find(cells[1]);
        if (photo == bigImages.end()) place.Fail("there is no picture " + cells[1]);
        const std::string bundle = "album_" + cells[0];
        // The first column of PhotoThumbnail allows no repeats, so only an album's first photo
        // adds a row: three photos of "x" give one row, "x" and "album_x", and three files.
        if (albums.insert(cells[0]).second) tables.Add("PhotoThumbnail", {place, {cells[0], bundle}});
        output.Add(place, fmt::format("Texture/PhotoThumbnail/{}/{}.svg", bundle, cells[5]),
                   {photo->second.Covering(kThumbnailSize, kThumbnailSize).Svg()});
    }
}

}  // namespace Nimbra::Pack
