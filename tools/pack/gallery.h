#pragma once

#include <set>

#include "pack/data_tables.h"
#include "pack/picture.h"

namespace Nimbra::Pack {

/// The drawings, by source name: "pictures/<name>" and "parts/<name>" (files of the content), "cast/<code>[/<mood>]"
/// (a portrait's figure) and "portrait/<code>[/<mood>]" (the same with its ground). A drawing takes in another with
/// <use href="source name"/>.
class Gallery {
public:
    Gallery(Path content, Path portraits) : content(std::move(content)), portraits(std::move(portraits)) {}

    const Picture& Get(const Place& place, const std::string& name);

    /// Makes a big image of each file of pictures/, follows the recipe lists there, and adds the album's thumbnails.
    void Emit(Output& output, DataTables& tables);

    /// Where the big image of that name is packed, without its extension.
    static std::string BigImage(const std::string& name) { return "Texture/BigImage/" + name + "/" + name; }
    /// The speaker whose stickers the game shows for this one's.
    static std::string StickersOf(const std::string& speaker);

private:
    Picture Draw(const Place& place, const std::string& name);
    /// With `layer`, only the file's top-level group of that id.
    Picture Load(const Place& place, const Path& file, const std::string& layer = {});
    Picture DrawMember(const Place& place, const Strings& nameParts);
    Picture Follow(const Row& recipe);
    void EmitThumbnails(Output& output, DataTables& tables, const std::map<std::string, Picture>& bigImages);

    Path content;
    Path portraits;
    std::map<std::string, Picture> drawn;
    std::set<std::string> beingDrawn;
};

}  // namespace Nimbra::Pack
