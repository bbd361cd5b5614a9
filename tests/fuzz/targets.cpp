#include "fuzz/targets.h"

#include <algorithm>

#include "backends/local/web/answered_requests.h"
#include "foundation/csv_data_loader.h"
#include "foundation/data_model/rows.h"
#include "foundation/table_error.h"
#include "platform/engine/rich_text.h"
#include "platform/nrbf/nrbf.h"
#include "platform/text.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/save/email.h"
#include "progress/cloud/save/heart.h"
#include "progress/cloud/save/phone_call.h"
#include "progress/cloud/save/save_state.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/save/text_message.h"
#include "script_engine/chat/command/resolver.h"
#include "script_engine/dialogue/manager.h"
#include "script_engine/phone/archive/manager.h"
#include "script_engine/text_memo/archive/manager.h"
#include "script_engine/visual_novel/manager.h"
#include "web_service/client/reply.h"
#include "web_service/event/event_announcement.h"

namespace Nimbra::Fuzz {
namespace {

template <class T>
using List = std::vector<std::shared_ptr<T>>;

/// The six files of a save slot, each read as what it must hold.
void ReadSaveFiles(std::string_view bytes) {
    namespace Save = Cloud::Save;
    using Platform::Nrbf::Deserialize;
    (void)Deserialize<List<Save::TextMessage>>(bytes);
    (void)Deserialize<List<Save::PhoneCall>>(bytes);
    (void)Deserialize<List<Save::Script>>(bytes);
    (void)Deserialize<List<Save::Email>>(bytes);
    (void)Deserialize<std::shared_ptr<Save::Heart>>(bytes);
    (void)Deserialize<std::shared_ptr<Save::SaveState>>(bytes);
    (void)Deserialize<std::string>(bytes);
}

/// A table with each kind of column. A cell that does not convert is the loader's own refusal.
void ReadTable(std::string_view text) {
    CSVReader reader(text);
    for (int rows = 0; reader.ReadRow() && rows < 100'000; ++rows) {
    }
    try {
        (void)CSVDataLoader<DataModel::DayModel>().Deserialize(text, "Days");
    } catch (const TableError&) {
    }
    try {
        (void)CSVDataLoader<DataModel::ServerInfoModel>().Deserialize(text, "Servers");
    } catch (const TableError&) {
    }
}

/// Every reader cuts the same text into sections, and every section is read back.
void ReadScripts(std::string_view text) {
    const Archive::Reader file{std::string(text)};
    Dialogue::Manager chat;
    Phone::Archive::Manager phone;
    VisualNovel::Manager novel;
    TextMemo::Archive::Manager texts;
    const auto readAll = [&file](auto& reader) {
        reader.ReadScriptSections(file);
        for (const auto& [section, lines] : reader.Sections) (void)reader.ReadScriptAtSection(section);
    };
    readAll(chat);
    readAll(phone);
    readAll(novel);
    for (const bool present : {true, false}) {
        texts.ReadScriptSections(file, present);
        for (const auto& [section, lines] : chat.Sections) {
            (void)texts.ReadScriptAtSection(section, present);
            (void)texts.DetermineFirstPreviewText(section, present);
        }
    }
}

/// Each line as a command: "id : content", as the script files hold them.
void ResolveCommands(std::string_view text) {
    for (const auto& line : Platform::Text::Split(text, '\n')) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            (void)Chat::Command::Resolver::Resolve(line, "0");
        } else {
            (void)Chat::Command::Resolver::Resolve(line.substr(colon + 1), line.substr(0, colon));
        }
    }
}

void ShowRichText(std::string_view text) {
    namespace RichText = Platform::RichText;
    (void)RichText::Escape(text);
    (void)RichText::Strip(text);
    (void)RichText::HasTags(text);
    const int length = RichText::VisibleLength(text);
    for (const int cut : {0, 1, length / 2, length, length + 1}) (void)RichText::Truncate(text, cut);
    (void)RichText::ToHtml(text, 21, "file:///sprites/");
}

/// What the login reads of its reply, before any screen acts on it.
void ReadLoginReply(std::string_view body) {
    namespace Reply = WebService::Reply;
    const auto reply = Reply::Parse(body);
    for (const char* key : {"code", "banned", "update", "fhg"}) (void)Reply::Integer(reply, key);
    for (const char* key : {"terms_check", "status"}) (void)Reply::Truth(reply, key);
    for (const char* key : {"id", "ban_reason", "user_data", "event_data"}) {
        (void)Reply::Text(reply, key);
        (void)Reply::Nested(reply, key);
        (void)Reply::Number(reply, key);
    }
    (void)Reply::TextsOf(reply);
    (void)Event::EventAnnouncement::FromReply(reply);
}

/// The request ids that the device keeps in its stored settings, and what a paid call's keeps beside its id.
void ReadKeptIds(std::string_view text) {
    for (const auto& waiting : Cloud::KeptRequestIds::Read(text)) {
        const Platform::Json call = Platform::ParseJson(waiting.request).value_or(Platform::Json::object());
        for (const char* key : {"script", "section", "participant"}) (void)Platform::JsonString(call, key);
        (void)Platform::JsonMember(call, "heard").is_number_integer();
    }
}

/// A request that the service kept with its answer, read back as the form it was, and its fields as a route reads
/// them. A field that is not valid is the form's own refusal.
void ReadKeptAnswer(std::string_view text) {
    using Backends::Local::Refusal;
    const std::optional<Backends::Local::Form> form = Backends::Local::AnsweredRequests::CountedRequest(text);
    (void)Platform::ParseJson(std::string(text));
    if (!form) return;
    for (const char* name : {"hourglass", "lift_time_heart", "user_id"}) {
        (void)form->Has(name);
        try {
            (void)form->DecodedInteger(name);
        } catch (const Refusal&) {
        }
    }
}

constexpr Target kTargets[]{
    {"nrbf", ReadSaveFiles},     {"csv", ReadTable},
    {"scripts", ReadScripts},    {"commands", ResolveCommands},
    {"rich_text", ShowRichText}, {"login_reply", ReadLoginReply},
    {"kept_ids", ReadKeptIds},   {"kept_answer", ReadKeptAnswer},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* Find(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &Target::name);
    return found == std::end(kTargets) ? nullptr : found;
}

}  // namespace Nimbra::Fuzz
