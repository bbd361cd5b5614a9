#pragma once

#include "script_engine/dialogue/manager.h"
#include "script_engine/phone/archive/manager.h"
#include "script_engine/text_memo/archive/manager.h"
#include "script_engine/visual_novel/manager.h"

namespace Nimbra::Archive {

/// Holds one reader of each kind for the whole process, so that a scene reads what its loader parsed.
class Stem {
public:
    static Stem& GetInstance();

    static TextMemo::Archive::Manager& TextMessageManager() { return GetInstance().textMessageManager; }
    static VisualNovel::Manager& VisualNovelManager() { return GetInstance().visualNovelManager; }
    static Dialogue::Manager& DialogueManager() { return GetInstance().dialogueManager; }
    static Phone::Archive::Manager& PhoneManager() { return GetInstance().phoneManager; }

private:
    Stem() = default;

    TextMemo::Archive::Manager textMessageManager;
    VisualNovel::Manager visualNovelManager;
    Dialogue::Manager dialogueManager;
    Phone::Archive::Manager phoneManager;
};

}  // namespace Nimbra::Archive
