/*
 * Copies the announcement fields out of a server reply, leaving their JSON texts unparsed for
 * EventManager.
 */
#include "web_service/event/event_announcement.h"

#include "web_service/client/reply.h"

namespace Nimbra::Event {

EventAnnouncement EventAnnouncement::FromReply(const Platform::Json& reply) {
    using WebService::Reply::Text;
    if (!reply.is_object()) return {};
    const auto& events = Platform::JsonMember(reply, "event_list");
    // A reply without an event array counts as having no events, which differs from absent Events:
    // EventStateCheckAndActivate stops on the latter.
    return {std::make_optional(events.is_array() ? events : Platform::Json::array()),
            Text(reply, "notice_popup"),
            Text(reply, "image_popup"),
            Text(reply, "special_popup"),
            Text(reply, "seasonal_discount"),
            Text(reply, "hourglass_table")};
}

}  // namespace Nimbra::Event
