/*
 * Supplies the arrival comments from the text resource of the current language. English, Spanish
 * and Traditional Chinese have paths of their own; any other language code falls back to the
 * Korean path.
 */
#include "guests/zkv_party/archive_manager.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "platform/engine/resources.h"

namespace Nimbra::ZkvParty {
namespace {

std::string ResourcePath() {
    using namespace Constants::PARTY;
    static const std::map<std::string, std::string> paths{
        {"en-US", FULL_PATH_EN}, {"es-ES", FULL_PATH_SP}, {"zh-TW", FULL_PATH_ZH}};
    const auto found = paths.find(Localization::Locality::GetLanguage());
    return found == paths.end() ? FULL_PATH_KO : found->second;
}

}  // namespace

ArchiveManager::ArchiveManager() : CommentArchive(Platform::Resources::LoadText(ResourcePath()), ResourcePath()) {}

}  // namespace Nimbra::ZkvParty
