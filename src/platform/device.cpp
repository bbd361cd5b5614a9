/*
 * Answers questions about the machine from system files, system calls and the environment, and
 * keeps the folders and ids of this installation. Open has to run first: it sets the data folder,
 * from which the storage paths and the free space are worked out, and fills both ids, which are
 * empty until then. A chosen language and the offline switch are also held here, and they overrule
 * what the system reports.
 */
#include "platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace Nimbra::Platform {
namespace {

constexpr size_t kIdBytes = 16;

std::filesystem::path dataFolder;
std::string deviceId;
std::string loggedId;
std::string chosenLanguage;
bool isCutOff = false;

/// Random bytes in hexadecimal, kept in `file` from the first start on.
std::string LoadOrCreateId(const std::filesystem::path& file) {
    // A missing, damaged or wrongly sized file counts as no id, and a new one takes its place.
    // Sixteen bytes are 32 digits.
    std::string id = Text::Trim(Files::Read(file).value_or(""));
    if (Codec::FromHex(id).value_or("").size() == kIdBytes) return id;
    id = Codec::ToHex(Random::SecureBytes(kIdBytes));
    // A failed write is only logged: the id still serves this run, and a later start that finds no
    // valid file makes another.
    if (const Files::Result written = Files::Write(file, id, Files::Access::OwnerOnly); !written) {
        Log::Error("Cannot keep {}: {}", file.filename().string(), written.Message);
    }
    return id;
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

bool IsAnyNetworkUp() {
    ifaddrs* interfaces = nullptr;
    // If the interfaces cannot be listed, a network is assumed, so that this failure alone does
    // not put the game offline.
    if (getifaddrs(&interfaces) != 0) return true;
    bool isUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Running and not loopback: the mask keeps both bits, and the comparison wants the first
        // one alone.
        isUp = isUp || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return isUp;
}

}  // namespace

void Device::Open(const std::filesystem::path& dataDir) {
    // Set before the loop below, because the three roots are built from it.
    dataFolder = dataDir;
    Files::CreateFolder(dataDir, Files::Access::OwnerOnly);
    for (const auto& root : {PersistentDataPath(), InternalDataPath(), TemporaryCachePath()}) Files::CreateFolder(root);
    deviceId = LoadOrCreateId(dataDir / "device-id");
    const std::string salt = LoadOrCreateId(dataDir / "log-salt");
    // Cut to 32 digits, the length of the id itself.
    loggedId = Codec::ToHex(Codec::HmacSha256(salt, deviceId)).substr(0, kIdBytes * 2);
}

std::string Device::Id() { return deviceId; }

std::string Device::LoggedId() { return loggedId; }

std::string Device::Model() {
    const std::string product = Text::Trim(Files::Read("/sys/devices/virtual/dmi/id/product_name").value_or(""));
    return product.empty() ? Text::Format("Desktop {0}", std::string(System().machine)) : product;
}

std::string Device::Kind() {
    // The firmware's chassis codes of portable and of hand-held cases; anything else stands on a desk.
    constexpr int kPortable[]{8, 9, 10, 14, 31, 32};
    constexpr int kHandHeld[]{11, 30};
    const auto chassis =
        Text::ParseInt(Text::Trim(Files::Read("/sys/devices/virtual/dmi/id/chassis_type").value_or("")));
    if (chassis && std::ranges::count(kPortable, *chassis)) return "Laptop";
    if (chassis && std::ranges::count(kHandHeld, *chassis)) return "Tablet";
    return "Desktop";
}

std::string Device::PlatformName() { return System().sysname; }

std::string Device::OperatingSystem() {
    const utsname system = System();
    return std::string(system.sysname) + " " + system.release;
}

std::string Device::Language() {
    if (!chosenLanguage.empty()) return chosenLanguage;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // "ko_KR.UTF-8" becomes "ko_KR" here and "ko-KR" below.
        const std::string locale = Text::SplitAny(value, ".@").front();
        // The first variable with a value decides: with LC_ALL=C the answer is "en-US", whatever
        // LANG says.
        if (locale == "C" || locale == "POSIX") break;
        return Text::Replace(locale, "_", "-");
    }
    return "en-US";
}

void Device::SetLanguage(const std::string& tag) { chosenLanguage = tag; }

std::string Device::TimeZone() { return Clock::LocalZone(); }

std::filesystem::path Device::PersistentDataPath() { return dataFolder / "files"; }
std::filesystem::path Device::InternalDataPath() { return dataFolder / "internal"; }
std::filesystem::path Device::TemporaryCachePath() { return dataFolder / "cache"; }

int64_t Device::FreeSpace() {
    std::error_code code;
    const std::filesystem::space_info space = std::filesystem::space(dataFolder, code);
    return code ? 0 : static_cast<int64_t>(space.available);
}

// The offline switch is looked at first, so it cuts off local services too.
bool Device::IsReachable() { return !isCutOff && (Settings::Current().WebBackend == "local" || IsAnyNetworkUp()); }

void Device::SetOffline(bool offline) { isCutOff = offline; }

}  // namespace Nimbra::Platform
