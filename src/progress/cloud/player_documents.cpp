/*
 * Saves, loads, deletes and queries the player's cloud documents, and reports each outcome through
 * callbacks instead of return values. A save forks on its table: tables with several writers go
 * through `shared`, and the others are put whole through `documents`. What ReadShared passes on
 * after a load belongs to the same path, for it tells `shared` what this device has read. Queries
 * run through QueryLogged, which logs a failure before the caller's action decides what happens
 * next. The MultiAttempt methods wrap a save in a retry prompt that repeats the whole call.
 */
#include "progress/cloud/player.h"

#include <set>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/cloud/value.h"
#include "platform/engine/rich_text.h"
#include "progress/cloud/load_facilitator.h"
#include "progress/cloud/prompts.h"

namespace Nimbra::Cloud::Client {

namespace {

using Control::Loggly;
using Control::UserInterface;
using Platform::Action;
using Platform::Cloud::Document;
using Platform::Cloud::DocumentStore;
using Platform::Cloud::SharedWrites;
using Platform::Cloud::Status;
using Threading::MainThread;

/// The error of the call, or else what `handle` throws; empty when all went well.
template <class Handler>
std::string FailureOf(const DocumentStore::Found& found, Handler handle) {
    // A failed call ends here, so `handle` runs just for calls that succeeded. A missing document
    // is no failure: the handler then gets an empty value and must test for it.
    if (!found.Ok()) return found.Error;
    try {
        handle(found.Value);
        return "";
    } catch (const std::exception& failure) {
        // Callers read an empty string as success, so an exception without a text needs a
        // substitute here.
        return *failure.what() ? failure.what() : "Unknown error";
    }
}

Platform::Cloud::DocumentKey KeyOf(const Save::Table& table, const Document& document) {
    // A document that lacks a text under the hash key gets an empty key value rather than an
    // error.
    return {table.name, table.hashKey, Platform::Cloud::Attribute(document, table.hashKey).AsString().value_or("")};
}

/// The documents that more than one writer changes: the player's other devices, or the web service. A save slot is
/// not one of them: a slot is replaced whole, by whichever device saves it.
bool IsShared(const Save::Table& table) {
    // Built at the first call and kept. A new table that several writers change must be added
    // here, or SaveAsync will put it whole and overwrite what the others wrote.
    static const std::set<std::string> kShared{
        Save::User::TABLE.name,          Save::UserMeta::TABLE.name,     Save::LifeTimeGuest::TABLE.name,
        Save::LifeTimePhoto::TABLE.name, Save::LifeTimeChat::TABLE.name, Save::LifeTimePhone::TABLE.name,
    };
    return kShared.contains(table.name);
}

}  // namespace

void Player::SaveAsync(const std::shared_ptr<const Save::CloudDocument>& unit, const Action& success,
                       const Action& fail) {
    // With no store or no unit, `fail` goes to the main thread like the other outcomes, so callers
    // are answered in one way.
    if (!documents || !unit) return MainThread::EnqueueAction(fail);

    const auto saved = Guard([this, success, fail](const Status& status) {
        MainThread::EnqueueAction(Guard(status.Ok() ? success : fail));
    });
    const Save::Table table = unit->GetTable();
    // Asks for a merge when another writer has changed the document, where
    // MultiAttemptSaveIfUnchanged asks for a refusal.
    if (IsShared(table)) return WriteShared(unit, SharedWrites::OnConflict::Merge, saved);
    // The key is read out of the very document that is put, so the two cannot disagree.
    const Document document = unit->ToDocument();
    documents->Put(KeyOf(table, document), document, saved);
}

void Player::MultiAttemptSaveAsync(const std::shared_ptr<const Save::CloudDocument>& unit, const Action& success) {
    // Holds the unit by pointer. It becomes a document when it is written, so a retry stores what
    // the unit holds by then, not what it held at the first attempt.
    const Action again = Guard([=, this] { MultiAttemptSaveAsync(unit, success); });
    if (Prompts::RetryIfOffline(again)) return;
    SaveAsync(unit, success, [again] { Prompts::OfferRetry("general.error_network", again); });
}

void Player::MultiAttemptSaveIfUnchanged(const std::shared_ptr<const Save::CloudDocument>& unit, const Action& success,
                                         const Action& changed) {
    const Action again = Guard([=, this] { MultiAttemptSaveIfUnchanged(unit, success, changed); });
    const Action offerRetry = [again] { Prompts::OfferRetry("general.error_network", again); };
    if (Prompts::RetryIfOffline(again)) return;
    // A missing store or unit offers a retry and does not run `changed`, which is kept for a real
    // conflict.
    if (!documents || !unit) return MainThread::EnqueueAction(offerRetry);

    // Goes to WriteShared without asking IsShared, so the unit should belong to one of the shared
    // tables: ReadShared passes on nothing about the others.
    WriteShared(unit, SharedWrites::OnConflict::Refuse, Guard([success, changed, offerRetry](const Status& status) {
                    // There are three outcomes: stored, refused because of a conflict, or failed
                    // in another way. A conflict runs `changed` without a retry prompt.
                    MainThread::EnqueueAction(status.Ok() ? success : status.Conflict ? changed : offerRetry);
                }));
}

// Does not test `shared` itself. Its callers test `documents`, and the constructor sets both.
void Player::WriteShared(const std::shared_ptr<const Save::CloudDocument>& unit, SharedWrites::OnConflict onConflict,
                         const Platform::Callback<const Status&>& done) {
    SharedWrites::Adopt adopt;
    // The user document is shown as it is stored, balances and all; the others' copies take what this device wrote.
    if (unit.get() == User.get()) {
        // The lambda has its own pointer to the user, so the object outlives the write even if
        // `User` is replaced meanwhile.
        adopt = [user = User](const Document& changed) { user->InitNewUserFromRemoteDocument(changed); };
    }
    // The key is fixed now, but the document is handed over as a function, so whenever `shared`
    // calls it, it gets the unit's values of that moment.
    shared->Write(
        KeyOf(unit->GetTable(), unit->ToDocument()), [unit] { return unit->ToDocument(); }, adopt, onConflict, done);
}

void Player::ReadShared(const Save::Table& table, const Document& document) {
    if (shared && IsShared(table)) shared->Read(KeyOf(table, document), document);
}

void Player::UserTookFromService(const std::vector<std::string>& attributes) {
    if (!shared) return;
    // The values come from the user in memory, so User must already hold what the service answered
    // when this is called.
    const Document user = User->ToDocument();
    Document took;
    for (const std::string& name : attributes) took[name] = Platform::Cloud::Attribute(user, name);
    shared->Took(KeyOf(User->GetTable(), user), took);
}

bool Player::UserReflectsLaterThan(int64_t revision) const {
    // The comparison is strict: if the latest revision is 7, asking about 6 gives true and asking
    // about 7 gives false. Without `shared` the answer is false.
    return shared && shared->LatestRevision(KeyOf(User->GetTable(), User->ToDocument())) > revision;
}

void Player::LoadDocument(Save::Table table, const std::string& key, const DocumentParser& parse, const Action& fail,
                          bool showErrorMessage, bool isHeldCopy) {
    if (!documents) return MainThread::EnqueueAction(fail);

    documents->Get({table.name, table.hashKey, key}, Guard([=, this](const DocumentStore::Found& found) {
                       // Starts as `fail` and is replaced when `parse` returns, so a failed call
                       // and a throwing `parse` both lead to `fail`.
                       Action next = fail;
                       const std::string error = FailureOf(found, [&](const auto& document) {
                           next = parse(document);
                           // Stands after `parse`, so a document that cannot be parsed is not
                           // reported as read.
                           if (document && isHeldCopy) ReadShared(table, *document);
                       });
                       if (!error.empty() && showErrorMessage) HandleError(error);
                       MainThread::EnqueueAction(Guard(next));
                   }));
}

void Player::DeleteDocument(Save::Table table, const std::string& key, const Action& success, const Action& fail) {
    if (!documents) return MainThread::EnqueueAction(fail);

    documents->Delete({table.name, table.hashKey, key}, Guard([this, success, fail](const Status& status) {
                          // Queued ahead of the popup below, which appears on failure whatever
                          // `fail` does.
                          MainThread::EnqueueAction(Guard(status.Ok() ? success : fail));
                          if (status.Ok()) return;
                          MainThread::EnqueueAction(
                              [error = status.Error] { UserInterface::ShowPopup(Platform::RichText::Escape(error)); });
                      }));
}

void Player::QueryAsync(const std::string& tableName, const std::string& primaryKey, const std::string& hashKey,
                        const DocumentReceiver& success, const Action& fail) {
    // Leaves out `fail`, because this action is used just when the caller gave none.
    const Action again = Guard([=, this] { QueryAsync(tableName, primaryKey, hashKey, success); });
    // On failure `fail` is not run directly: it becomes what the prompt's retry does, in place of
    // repeating the query.
    QueryLogged(tableName, primaryKey, hashKey, success,
                [retry = fail ? fail : again] { Prompts::OfferRetry("general.error_network", retry); });
}

void Player::QueryLogged(const std::string& tableName, const std::string& primaryKey, const std::string& hashKey,
                         const DocumentReceiver& success, const Action& failed) {
    const auto answered = [=](const DocumentStore::Found& found) {
        // An exception from `success` counts as a failed query too. A retry then runs `success`
        // again, so it must bear being repeated after part of its work is done.
        const std::string error = FailureOf(found, success);
        if (error.empty()) return;
        Loggly::LogNotice(Constants::LOGGLY::ERROR::QUERY_ASYNC,
                          tableName + " table load fail. Error Message : " + error, "", "", hashKey);
        failed();
    };
    // Takes the usual failure path, log included, but before this method returns.
    if (!documents) return answered({{"Not signed in"}});
    documents->Query({tableName, primaryKey, hashKey}, Guard(answered));
}

void Player::QueryAllAsync(const std::string& tableName, const std::string& primaryKey,
                           const std::vector<std::string>& hashKeys, const DocumentReceiver& each,
                           const Action& success, const Action& fail) {
    // No keys means nothing to wait for, so `success` is called directly and no batch is made.
    if (hashKeys.empty()) return success();

    const auto query = [=, this](const std::string& key, const DocumentReceiver& answered, const Action& failed) {
        // Uses QueryLogged rather than QueryAsync, so a failing key reports to the batch and
        // raises no retry prompt of its own.
        QueryLogged(tableName, primaryKey, key, answered, failed);
    };
    const auto batch = std::make_shared<LoadFacilitator>(hashKeys, Guard(query), each, fail);
    batch->PrepForDownload();
    MainThread::EnqueueCoroutine(LoadFacilitator::ContinueWhenFinished(batch, Guard(success)));
}

void Player::HandleError(const std::string& message) {
    // The message is escaped because the popup shows rich text, where markup in an error would
    // change the display.
    UserInterface::ShowPopup("Network error: " + Platform::RichText::Escape(message));
}

}  // namespace Nimbra::Cloud::Client
