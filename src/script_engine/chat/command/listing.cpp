/*
 * Turns a section's script lines into steps, kept in a stack of queues whose back is the one
 * playing. PrepNextCommandSet takes lines from the queue it is given until it holds one visible
 * command or a whole choice, and ExecuteCommands then performs what was collected. Lines that are
 * hidden or on a branch not taken go to a HeartBlock, which may release them to run ahead of the
 * step. Both calls share the same pending fields, so they must alternate: a second preparation
 * drops what the first one gathered.
 */
#include "script_engine/chat/command/listing.h"

#include <algorithm>

#include "foundation/config/log_constants.h"
#include "foundation/config/presentation_constants.h"
#include "foundation/control/loggly.h"
#include "platform/text.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/chat/command/controller/general.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/foundation/message.h"
#include "script_engine/chat/command/foundation/select.h"
#include "script_engine/chat/command/foundation/select_end.h"
#include "script_engine/chat/command/heart_block.h"
#include "script_engine/chat/command/resolver.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command {
namespace {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Text = Platform::Text;
using Archive::CommandControl;
using Fiddler::Basic;

struct Keyword {
    std::string_view text;
    bool bracketed;
};

// A line with one of these keywords passes through the bridge merge unchanged. The flag becomes
// the bracketed argument of IsCommand.
constexpr Keyword kKeepsOwnText[] = {
    {Syntax::ADD, true},
    {Syntax::BRANCH, true},
    {Syntax::NOTIFICATION_IN, false},
    {Syntax::NOTIFICATION_OUT, false},
    {Syntax::MSG, true},
    {Syntax::IMG, true},
    {Syntax::PHONE_BG, true},
    {Syntax::ICON, true},
    {Syntax::VN_START, true},
    {Syntax::VN_END, true},
    {Syntax::EMOTICON, true},
    {Syntax::GAME_OVER, true},
    {Syntax::SELECT, false},
    {Syntax::SELECT_END, false},
    {Syntax::EVENT_NOTIFICATION, false},
    {Syntax::LINK_BUTTON, false},
};

// The content is declared ahead of the uid because members are initialised in that order and the
// uid is read from it.
struct Line {
    explicit Line(std::string whole) : content(std::move(whole)), uid(Text::Trim(Basic::ExtractUidFromLine(content))) {}

    std::string content;
    std::string uid;
};

void Perform(Foundation::BaseCommand& command) {
    command.Perform();
    Storage::Temporary::Arbiter::AddLine(command.Content);
}

}  // namespace

// The merge comes first, so the VN blocks are cut from the merged lines and the stored blocks
// carry the bridge's text too.
Listing::Listing(Lines mainQueue, bool calculateDepth, const std::optional<Archive::BridgeCommands>& bridgeCommands,
                 bool filterVnCommands) {
    if (bridgeCommands) mainQueue = MergeInBridgeCommands(mainQueue, *bridgeCommands);
    if (filterVnCommands) mainQueue = FilterOutVnCommands(std::move(mainQueue));
    QueueStack.emplace_back(std::move(mainQueue), calculateDepth);
}

DepthQueue* Listing::PeekCommandQueue() { return QueueStack.empty() ? nullptr : &QueueStack.back(); }

DepthQueue Listing::PopCommandQueueOff() {
    if (QueueStack.empty()) return {};
    auto queue = std::move(QueueStack.back());
    QueueStack.pop_back();
    return queue;
}

void Listing::PushCommandQueueOn(Lines queue) { QueueStack.emplace_back(std::move(queue), true); }

void Listing::PrepNextCommandSet(Controller::General& controller, DepthQueue& commandQueue) {
    single.reset();
    answers.clear();
    additionalCommand.clear();
    HeartBlock hearts;
    std::shared_ptr<Foundation::Select> lastAnswer;

    while (commandQueue.Size() > 0) {
        const auto whole = commandQueue.Dequeue();
        const Line line(whole);
        const auto command = Resolver::Resolve(line.content, line.uid);

        if (hearts.Plays()) {
            // Only choice markers at the queue's own depth shape this step. Deeper ones are
            // treated as ordinary lines, and after an answer they join its SubCommands if they can
            // be viewed.
            const bool atThisDepth = command->Depth() == commandQueue.Depth;
            if (atThisDepth && std::dynamic_pointer_cast<Foundation::SelectEnd>(command)) {
                // For a text message the end marker also discards whatever is left in the queue.
                if (controller.TypeName() == Constants::CONTROLLER::TEXT_MESSAGE) commandQueue.Clear();
                return;
            }
            if (const auto answer = std::dynamic_pointer_cast<Foundation::Select>(command); answer && atThisDepth) {
                lastAnswer = CollectAnswer(answer, whole);
                continue;
            }
            if (controller.CanViewUid(line.uid)) {
                if (!lastAnswer) {
                    single = command;
                    return;
                }
                // Kept whole, uid included, so that the line can be parsed again when the answer
                // is played.
                lastAnswer->SubCommands.push_back(whole);
                continue;
            }
        }

        const auto verdict = hearts.Take(whole, line.uid, lastAnswer != nullptr);
        if (verdict == HeartBlock::Verdict::EndStep) return;
        if (verdict == HeartBlock::Verdict::Release) additionalCommand.push_back(command);
    }
}

// On a repeated UniqueId the first answer stays and the second is only logged. The first is also
// what is returned, so lines that follow the duplicate are added to its SubCommands.
std::shared_ptr<Foundation::Select> Listing::CollectAnswer(std::shared_ptr<Foundation::Select> answer,
                                                           const std::string& line) {
    const auto [entry, isNew] = answers.emplace(answer->UniqueId, answer);
    if (!isNew) {
        Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::MESSENGER_QUEUE_ERROR,
                                   Text::Format("select exists: untamperedLine = {0}", line));
    }
    return entry->second;
}

// Released commands run first, then either the choice or the single command, since a preparation
// never fills both. Each field is emptied before its content is used, so nothing is left over to
// run twice.
void Listing::ExecuteCommands(Controller::General& controller) {
    for (const auto& command : std::exchange(additionalCommand, {})) Perform(*command);
    if (!answers.empty()) {
        controller.Config.CanContinue = false;
        controller.DetermineSelectCourse(std::exchange(answers, {}));
    } else if (const auto command = std::exchange(single, nullptr)) {
        Perform(*command);
    }
}

// Peeks without taking the line. An empty queue and a line that is not speech both give
// DEFAULT_COUNT.
int Listing::GetNextCommandTextCount() {
    const DepthQueue* queue = PeekCommandQueue();
    if (!queue || queue->Size() == 0) return Constants::CHAT::DELAY::DEFAULT_COUNT;
    const Line next(queue->Peek());
    const auto speech = std::dynamic_pointer_cast<Foundation::Message>(Resolver::Resolve(next.content, next.uid));
    return speech ? speech->CharacterCount : Constants::CHAT::DELAY::DEFAULT_COUNT;
}

Listing::Lines Listing::GetVnCommandsByUid(std::string_view uid) const {
    const auto block = vnCommands.find(Text::Trim(uid));
    return block == vnCommands.end() ? Lines() : block->second;
}

// Follows the bridge with one cursor into the script, which moves only on a match, so shared uids
// must come in the same order. Script A, C with bridge A, B, C gives A with its extra, a new line
// "B : extra", then C with its extra. An empty script gives an empty result, whatever the bridge
// holds.
Listing::Lines Listing::MergeInBridgeCommands(const Lines& lines, const Archive::BridgeCommands& bridgeCommands) {
    Lines merged;
    if (lines.empty()) return merged;
    // The bridge is the complete list of the section's lines: what it does not reach is left out.
    auto next = lines.begin();
    for (const auto& [uid, extra] : bridgeCommands) {
        if (next != lines.end() && Text::EqualsIgnoreCase(Basic::GetUidFromLine(*next), uid)) {
            merged.push_back(IsIgnoreBridgeCommand(*next) ? *next : *next + " " + extra);
            ++next;
        } else {
            merged.push_back(uid + " : " + extra);
        }
    }
    return merged;
}

bool Listing::IsIgnoreBridgeCommand(std::string_view line) {
    return std::ranges::any_of(kKeepsOwnText, [&](const Keyword& keyword) {
        return CommandControl::IsCommand(line, keyword.text, keyword.bracketed);
    });
}

// The start marker stays in the chat, while the lines after it, up to and including the end
// marker, go under the start marker's uid. For a, start, b, end, c the chat keeps a, start, c and
// the block holds b, end. A later block with the same uid replaces the earlier one, and a block
// with no end marker takes all the remaining lines.
Listing::Lines Listing::FilterOutVnCommands(Lines lines) {
    Lines chat;
    Lines* target = &chat;
    for (auto& whole : lines) {
        const Line line(whole);
        target->push_back(std::move(whole));
        if (CommandControl::IsCommand(line.content, Syntax::VN_START)) {
            // Map entries do not move when others are added, so the pointer stays valid.
            target = &vnCommands[line.uid];
            target->clear();
        } else if (CommandControl::IsCommand(line.content, Syntax::VN_END)) {
            target = &chat;
        }
    }
    return chat;
}

}  // namespace Nimbra::Chat::Command
