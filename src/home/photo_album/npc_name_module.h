#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace Nimbra::PhotoAlbum::Component {

/// An album's icon and name, with the number of its pictures that are not locked.
class NpcNameModule : public Platform::Component {
public:
    static int CountOpen(const std::vector<int>& statuses);
    void SetDataFromCloudPhotos(const std::vector<int>& statuses, const std::string& code);

private:
    Platform::Image labelImage{this, "labelImage"};
    Platform::Label nameText{this, "nameText"};
};

}  // namespace Nimbra::PhotoAlbum::Component
