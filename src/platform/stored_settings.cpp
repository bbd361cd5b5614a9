/*
 * Keeps keyed values in one JSON object in memory and writes that object whole to a file on Save.
 * Open chooses the file and replaces the values; the getters and setters then touch memory only.
 * Each edit marks the store as changed, and a successful Save clears the mark. All access goes
 * through one mutex, which Save releases before it calls the failure notice.
 */
#include "platform/stored_settings.h"

#include <mutex>
#include <utility>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace Nimbra::Platform {
namespace {

// The mutex guards every other field. Open resets the values and both flags, but leaves
// `lastError` and `tellFailure` as they were.
struct Store {
    std::mutex mutex;
    std::filesystem::path file;
    Json values = Json::object();
    bool isChanged = false;
    bool isFailureTold = false;
    Files::Error lastError = Files::Error::None;
    std::function<void()> tellFailure;
};

Store& TheStore() {
    static Store store;
    return store;
}

// A value of another type gives the fallback without conversion: a stored integer 3 is not a float
// to GetFloat. The result is copied out before the lock is released.
template <typename T>
T Get(const std::string& key, bool (Json::*hasType)() const noexcept, const T& fallback) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    const Json& value = JsonMember(store.values, key);
    return (value.*hasType)() ? value.get<T>() : fallback;
}

// `change` runs under a mutex that is not recursive, so it must not call StoredSettings. The store
// counts as changed even if the edit made no difference, such as erasing an absent key.
template <typename Change>
void Edit(Change change) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    change(store.values);
    store.isChanged = true;
}

}  // namespace

void StoredSettings::Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    store.file = file;
    // A write cut off by a kill leaves its unfinished file beside the settings.
    Files::DeleteUnfinished(file.parent_path());
    // Emptied before the read, so that a missing or damaged file cannot leave the previous file's
    // values behind. Edits not yet saved are dropped too.
    store.values = Json::object();
    store.isChanged = false;
    store.isFailureTold = false;
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return;
    if (const std::optional<Json> values = ParseJson(*text); values && values->is_object()) {
        store.values = *values;
    } else {
        // The damaged file is not overwritten here, because nothing is marked as changed; the
        // first Save after an edit does that.
        Log::Warning("The stored settings in {} are damaged and start afresh", file.string());
    }
}

int StoredSettings::GetInt(const std::string& key, int fallback) {
    return Get(key, &Json::is_number_integer, fallback);
}
float StoredSettings::GetFloat(const std::string& key, float fallback) {
    return Get(key, &Json::is_number_float, fallback);
}
std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, &Json::is_string, fallback);
}

void StoredSettings::SetInt(const std::string& key, int value) {
    Edit([&](Json& values) { values[key] = value; });
}

void StoredSettings::SetFloat(const std::string& key, float value) {
    Edit([&](Json& values) { values[key] = value; });
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    Edit([&](Json& values) { values[key] = value; });
}

bool StoredSettings::HasKey(const std::string& key) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return store.values.contains(key);
}

void StoredSettings::DeleteKey(const std::string& key) {
    Edit([&](Json& values) { values.erase(key); });
}

void StoredSettings::DeleteAll() {
    Edit([](Json& values) { values.clear(); });
}

bool StoredSettings::Save() {
    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    // Without a file there is nothing to fail, so this counts as success.
    if (!store.isChanged || store.file.empty()) return true;
    const Files::Result written = Files::Write(store.file, JsonText(store.values), Files::Access::OwnerOnly);
    // A failed write keeps the mark, so the next Save tries again.
    store.isChanged = !written;
    store.lastError = written.Kind;
    // The exchange runs only on failure. The first one finds false and goes on to the log and the
    // notice; later ones find true and return false here.
    if (written || std::exchange(store.isFailureTold, true)) return !store.isChanged;
    Log::Error("The stored settings cannot be saved in {}, and last until the game closes: {}", store.file.string(),
               written.Message);
    // Copied and then called without the lock, because a notice that uses StoredSettings would
    // otherwise wait for the mutex its own thread holds.
    const std::function<void()> tell = store.tellFailure;
    lock.unlock();
    if (tell) tell();
    return false;
}

bool StoredSettings::SaveAsFarAsCan() {
    if (Save()) return true;
    // Locked only now, since Save takes the same mutex itself.
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    std::error_code ignored;
    // A link is judged as itself, not by its target. A directory at the path gives true; a regular
    // file, or nothing at all, gives false, as a later try may succeed.
    const auto type = std::filesystem::symlink_status(store.file, ignored).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular;
}

Files::Error StoredSettings::LastSaveError() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return store.lastError;
}

// Needs to be set before a Save can fail: the first failure counts as told even when there is no
// notice to call.
void StoredSettings::SetFailureNotice(std::function<void()> tell) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    store.tellFailure = std::move(tell);
}

}  // namespace Nimbra::Platform
