#pragma once

#include <string>
#include <vector>

#include "progress/storage/temporary/heart.h"
#include "progress/storage/temporary/judge.h"
#include "progress/storage/temporary/text_message.h"

namespace Nimbra::Storage::Temporary {

/// What the running chat, novel or thread has earned until its commit. Each `Pop` hands a list over and empties it.
class Arbiter {
public:
    static inline int HourGlassCount = 0;

    static void AddLine(const std::string& lineId);
    static void AddSelect(const std::string& uniqueId);
    static void AddGuest(int guestIndex);
    /// Takes only a picture that the album lists for the current room or for text messages.
    static void AddPhoto(const std::string& name);
    static void AddHeart(const std::string& uid, const std::string& npc, int amount);
    static void AddTextMessage(const std::string& npc, const std::string& section, bool isPresent);
    static bool HasSendUnknwonMessege(const std::string& npc, const std::string& section);
    static void AddJudge(const std::string& uid);

    /// Null when absent; valid until the next change.
    static Heart* FindHeart(const std::string& npc);
    static TextMessage* FindTextMessage(const std::string& section);
    static Judge* FindJudge(const std::string& uid);
    static int GetJudgeCount();
    static void ClearJudge();

    static std::vector<std::string> PopLines();
    static std::vector<int> PopGuests();
    static std::vector<std::string> PopSelects();
    static std::vector<std::string> PopPhotos();
    static std::vector<Heart> PopHearts();
    static std::vector<TextMessage> PopTextMessages();
    /// Empties everything but the judgement points.
    static void Clear();
};

}  // namespace Nimbra::Storage::Temporary
