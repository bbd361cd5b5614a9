/*
 * Loads the server table and finds the server's time, each as a routine that hands on to `next`
 * when it is done. The table is indispensable, so its loop has no way out but success. The time is
 * not: its requests are limited, a good answer is shared through ServerTimeInfo, and the device's
 * clock stands in otherwise.
 */
#include "web_service/client/server_information_helper.h"

#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "interface/component/modal_popup.h"
#include "interface/control/user_interface.h"
#include "platform/clock.h"
#include "platform/engine/application.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "web_service/client/reply.h"
#include "web_service/client/web_request_manager.h"
#include "web_service/client/web_service_constants.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra {

using Control::UserInterface;
using Localization::Translation;
using Network::WebRequestManager;
using Platform::Clock;
using Platform::Routine;

namespace {

constexpr int kFailuresBeforeNotice = 3;
constexpr int kTimeRetries = 3;

UserInterface::ModalPopupRef OfferToQuit() {
    return UserInterface::ShowPopup(
        Translation::Get("server.unreachable"),
        {.okEvent = Platform::Application::Quit, .cancelHide = true, .okText = Translation::Get("server.quit")});
}

}  // namespace

Routine ServerInformationHelper::RequestServerInfo(Platform::Action next) {
    const char* file = PublisherManager::IsRegionalService() ? "/ServerInfo_tw.csv" : "/ServerInfo.csv";
    auto request = WebRequestManager::GetWebGet(Platform::Settings::Current().ServerInfoUrl + file);
    UserInterface::ModalPopupRef notice;
    for (int attempt = 1;; ++attempt) {
        co_await request.Send();
        // A reply that arrives but does not load as a table counts as a failure too.
        if (!request.Failed() && DataModel::NXDataTable::LoadServerInfoData(request.Response.Body)) break;
        // Equality, not a minimum, so the popup opens once, at the third failure. The requests go
        // on behind it, and a later success closes it.
        if (attempt == kFailuresBeforeNotice) notice = OfferToQuit();
        co_await Platform::Seconds(1);
    }
    if (notice) notice->CloseDown();
    next();
}

Routine ServerInformationHelper::GetServerTime(Platform::Callback<double> next) {
    if (ServerTimeInfo::IsResponse) {
        // With ServerTime 1000 taken at GameTime 50, a call at monotonic 80 gets 1030.
        next(ServerTimeInfo::ServerTime + (Clock::Monotonic() - ServerTimeInfo::GameTime));
        co_return;
    }
    for (int retries = 0; retries <= kTimeRetries; ++retries) {
        if (retries > 0) co_await Platform::Seconds(1);
        // The query only keeps caches from answering.
        auto request = WebRequestManager::GetWebGet(Constants::WEB_SERVICE::INFO::TIME.Url() +
                                                    Platform::Text::Format("?timestamp={0}", Clock::UtcNow().Ticks()));
        co_await request.Send();
        if (const auto now = WebService::Reply::Number(request.Json(), "utc_now")) {
            ServerTimeInfo::ServerTime = *now;
            // Read together with ServerTime, since the two are only meaningful as a pair.
            ServerTimeInfo::GameTime = Clock::Monotonic();
            ServerTimeInfo::IsResponse = true;
            next(*now);
            co_return;
        }
    }
    // This answer is not kept: IsResponse stays false, so the next call asks the server again.
    next((Clock::UtcNow() - Platform::DateTime::UnixEpoch()).TotalSeconds());
}

}  // namespace Nimbra
