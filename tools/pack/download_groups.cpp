/*
 * Keeps the download lists that a JSON description names, and fills them with bundles. The
 * constructor fixes the set of lists, Assign adds bundles to them, and Emit writes the description
 * and one file per list, so it must run after the last Assign.
 */
#include "pack/download_groups.h"

#include "platform/json.h"

namespace Nimbra::Pack {

DownloadGroups::DownloadGroups(const Path& file) : description(ReadSource(file)) {
    using Platform::JsonMember;
    const auto json = Platform::ParseJson(description);
    if (!json) Place{file}.Fail("this is not JSON");
    const auto& groups = JsonMember(*json, "SoundAssetBundle");
    for (const auto& group : groups) {
        for (const auto& name : JsonMember(group, "All")) {
            if (!lists.try_emplace(name.get<std::string>()).second)
                Place{file}.Fail(name.get<std::string>() + " is in two groups");
        }
    }
    // A second pass, because a list may be named in one group before a later group's "All"
    // declares it.
    for (const auto& group : groups) {
        for (const auto& item : group) {
            for (const auto& name : item) {
                if (!lists.contains(name.get<std::string>()))
                    Place{file}.Fail(name.get<std::string>() + " is in no group's \"All\"");
            }
        }
    }
}

void DownloadGroups::Assign(const Place& place, const std::string& list, const std::string& bundle) {
    const auto found = lists.find(list);
    if (found == lists.end()) place.Fail("there is no download list " + list);
    // A set, so assigning a bundle twice has no effect and the order of calls does not show: "b",
    // "a", "b" is written as "a", then "b".
    found->second.insert(bundle);
}

void DownloadGroups::Emit(Output& output) const {
    const std::string bundle = "Data/splitdownloadassetbundle/";
    output.Add({}, bundle + "SplitDownloadAssetBundleInfo.txt", {description});
    // A list to which nothing was assigned still gets its file.
    for (const auto& [name, keys] : lists) {
        output.Add({}, bundle + name + ".txt", {Text::Join("\n", {keys.begin(), keys.end()}) + "\n"});
    }
}

}  // namespace Nimbra::Pack
