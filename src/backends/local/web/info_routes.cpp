#include <algorithm>

#include "backends/local/web/service.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

namespace {

/// There is one campaign, so the name that the count is asked under does not matter.
constexpr char kDonations[] = "Donation";
constexpr char kCampaign[] = "campaign";
/// The causes on the board, by the names that it sends.
constexpr std::string_view kChoices[] = {"greenhouse", "balloon", "cellar", "goose"};

Json ServerTime(Service&, const Form&) {
    return {{"code", 1}, {"utc_now", (Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()}};
}

/// The filter names a bundle by its key, or by the last part of it.
Json ListBundles(Service& service, const Form& form) {
    const std::vector<std::string> filter = Text::Split(form.Text("filter_list"), ',', Text::Empties::Remove);
    const std::vector<ContentLibrary::Bundle> bundles = service.content.List(form.Text("category"));
    Json assets = Json::object();
    Json aliases = Json::object();
    for (const ContentLibrary::Bundle& bundle : bundles) {
        const std::vector<std::string> parts = Text::Split(bundle.key, '/');
        const auto namesIt = [&](const std::string& name) { return name == bundle.key || name == parts.back(); };
        if (!filter.empty() && std::ranges::none_of(filter, namesIt)) continue;
        assets[bundle.key] = Text::Format("{0};{1}", bundle.version, bundle.size);
        // The game replaces an alias wherever it occurs in a name, so the only safe alias is the name itself.
        aliases[parts.front()] = parts.front();
    }
    return {{"code", bundles.empty() ? 0 : 1}, {"assets", assets}, {"dummymap", aliases}};
}

Json CheckEvents(Service& service, const Form&) {
    Json reply = Code(1);
    reply.update(service.Announced().EventData());
    return reply;
}

Cloud::Document Donations(Service& service) {
    return service.stores.documents.Get(kDonations, kCampaign).value_or(Cloud::Document{});
}

Json CountDonations(Service& service, const Form&) {
    int64_t count = 0;
    const Cloud::Document donations = Donations(service);
    for (const std::string_view choice : kChoices)
        count += Cloud::Attribute(donations, std::string(choice)).AsLong().value_or(0);
    return {{"code", 1}, {"count", count}};
}

Json ChooseDonation(Service& service, const Form& form) {
    const std::string choice = form.Text("value");
    if (std::ranges::find(kChoices, choice) == std::end(kChoices))
        throw Refusal(Refusal::Malformed, "There is no such choice");
    Cloud::Document donations = Donations(service);
    donations[choice] = donations[choice].AsLong().value_or(0) + 1;
    service.stores.documents.Put(kDonations, kCampaign, donations);
    return CountDonations(service, form);
}

}  // namespace

Routes InfoRoutes() {
    return {
        {"/info/time", ServerTime},
        {"/info/assets", ListBundles},
        {"/info/event/runtime-event-checker", CheckEvents},
        {"/info/check/title/image", [](Service& service, const Form&) { return service.Announced().TitleImage(); }},
        {"/info/donation/get_count", CountDonations},
        {"/info/donation/select_update", ChooseDonation},
    };
}

std::string ServerInfoTable(const Service& service, bool isRegional) {
    const EditionSettings& edition = isRegional ? service.settings.Regional : service.settings.Global;
    const auto row = [&](bool isClosed, const std::string& version) {
        return Text::Join(",", {isClosed ? "true" : "false", version, isRegional ? "Taiwan_Live" : "Global_Live",
                                edition.GameServerUrl, edition.InfoServerUrl, edition.GameServerUrl,
                                edition.InfoServerUrl, edition.IdentityPoolId,
                                Text::Split(edition.IdentityPoolId, ':').front(), edition.ContentUrl, edition.Bucket});
    };
    // A version without a row of its own is served by the first.
    std::vector<std::string> rows{
        "ServerCheck,Version,ServerType,AndroidBaseURL,AndroidInfoBaseURL,iOSBaseURL,iOSInfoBaseURL,CognitoPoolId,"
        "Region,CdnPath,S3BucketName",
        row(false, "any")};
    const Announcements announced = service.Announced();
    for (const Json& version : announced["closed_versions"])
        rows.push_back(row(true, Announcements::Embedded(version)));
    return Text::Join("\n", rows);
}

}  // namespace Nimbra::Backends::Local
