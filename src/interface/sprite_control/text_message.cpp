/*
 * Colours the two pieces of a text message bubble through MessageBase, which keeps the finished
 * sprites. Both pieces take their colour from ColorOf, so they match.
 */
#include "interface/sprite_control/text_message.h"

#include "interface/sprite_control/message_base.h"

namespace Nimbra::SpriteControl {
namespace {

// Only an empty speaker counts as the player; a name made of blanks does not.
const char* ColorOf(const std::string& speaker) { return speaker.empty() ? "#A9E4F8" : "#F1F3FC"; }

}  // namespace

Platform::Sprite TextMessage::GetSpeechBubbleSprite(const std::string& speaker) {
    return MessageBase::Colored("speech", ColorOf(speaker));
}

Platform::Sprite TextMessage::GetSpeechCornerSprite(const std::string& speaker) {
    return MessageBase::Colored("corner", ColorOf(speaker));
}

}  // namespace Nimbra::SpriteControl
