#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Nimbra::Native::Push {

/// The table from announced story items to the ids of their notifications. An empty id marks an item whose time had
/// passed. The table is read from its file at first use.
class Control {
public:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    static constexpr char FILE_NAME[] = "notification-android.bin";
    static constexpr char TEXT_PREFIX[] = "text.";
    static constexpr char CHATROOM_PREFIX[] = "chatroom.";
    static constexpr char EMAIL_PREFIX[] = "email.";
    static constexpr char EVENT_PREFIX[] = "event.push_msg_";

    static int GenerateNextReferenceId();

    static std::string CreateTextCacheId(const std::string& id) { return TEXT_PREFIX + id; }
    static std::string CreateChatroomCacheId(const std::string& id) { return CHATROOM_PREFIX + id; }
    static std::string CreateEmailCacheId(const std::string& id) { return EMAIL_PREFIX + id; }

    static void StoreTextMessageReference(const std::string& textMessageId, const std::string& osId);
    static void StoreChatroomOpenReference(const std::string& chatroomId, const std::string& osId);
    static void StoreEmailReference(const std::string& emailId, const std::string& osId);
    static void StoreEventReference(const std::string& customId, const std::string& osId);

    static bool HasTextMessage(const std::string& textMessageId);
    static std::optional<std::string> PopTextMessage(const std::string& textMessageId);
    static bool IsAddedPushKey(const std::string& key, const std::string& prefix);

    static Rows GetAllNotificationsID();
    static Rows GetAllTextMessageNotificationsID();
    static Rows GetAllChatroomNotificationsID();
    static Rows GetAllEventNotificationsID();
    static void RemoveNotificationWithOsId(const std::vector<std::string>& osIds);

    static void Save();
    /// Deletes the file and empties the table.
    static void Remove();
};

}  // namespace Nimbra::Native::Push
