#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"
#include "interface/ui/notice_data.h"
#include "platform/action.h"
#include "web_service/event/cloud_event.h"
#include "web_service/event/event_announcement.h"
#include "web_service/event/hour_glass_data.h"
#include "web_service/event/special_poup_data.h"

namespace Nimbra::Archive {
class Script;
}

namespace Nimbra::Event {

/// The server's events, popups, sale and price table. Nothing of it is stored.
class EventManager {
public:
    using CODE = Constants::EVENT::CODE;
    using Texts = std::map<std::string, std::string>;
    using NoticeData = UI::Popup::NoticeData;

    /// Replaces the state piece by piece. The first piece that cannot be read ends it; the later ones stay.
    static void EventStateCheckAndActivate(const EventAnnouncement& announcement);
    /// Asks the server under the loading overlay. The callback gets the action that closes the overlay.
    static void RuntimeEventCheck(Platform::Callback<Platform::Action> callback);

    /// The first event of that kind, ended or not; null when there is none.
    static std::shared_ptr<CloudEvent> GetCloudEventByEventCode(CODE code);
    static bool IsActiveEvent(CODE code);
    /// False at once without such an event; otherwise the server's answer, and false when it does not answer.
    static void IsActiveEventByServer(CODE code, Platform::Callback<bool> action);
    /// The season that the event names; without an event, that of the calendar.
    static Constants::EVENT::BGMEVENTCODE IsCloudEventByEventCodeActive(CODE code);

    static void BirthEventPopupCheck(Platform::Action callback);
    /// Shows the due special popups one after another, then runs the callback. True when one opened.
    static bool ShowSpecialPopup(Platform::Action callback, const std::string& playerId);
    static void ShowNoticePopupMeta(Platform::Action callback);

    static int ApplySkipDayDiscountEvent(int cost);
    static int GetOpenDeepStory_DiscountRate();
    static bool ActiveSeasonalDiscount();
    static int GetSeasonalDiscountRate();
    static std::string GetSeasonalDiscountDesc();
    /// The server's price, or `oldCost` when it sets none.
    static int GetHourGlassCost(eContentType type, eContentValueType valueType, int oldCost);
    static bool HasHourGlassCost(eContentType type, eContentValueType valueType);

    /// Placeholder rooms for the sections 1 to `maxSection` of an intro chat.
    static ChatroomList::Chatrooms MakeIntroDummyChatrooms(const std::shared_ptr<Archive::Script>& archiveScript,
                                                           int maxSection);

    static inline std::vector<std::shared_ptr<CloudEvent>> ActiveEvents;
    static inline std::optional<NoticeData> NoticePopupData;
    static inline bool ActiveImagePopup = false;
    static inline std::vector<SpecialPoupData> SpecialPopupData;
    static inline std::optional<Texts> SeasonalDiscountData;
    /// The birthday event, kept for the link features.
    static inline std::shared_ptr<CloudEvent> AdsEvent;
    static inline Platform::DateTime currentTime;

private:
    /// A row that cannot be read ends the table.
    static void ReadPriceTable(const std::string& text);

    static inline size_t _curActiveSpecialPopup = 0;
    static inline std::map<eContentType, HourGlassData> _hourGlassTable;
};

}  // namespace Nimbra::Event
