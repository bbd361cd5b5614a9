#include "platform/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <ctime>

namespace Nimbra::Platform::Zip {
namespace {

/// zlib's own default. The archive library's is its best compression, which packed a long story's save files no
/// smaller and took half as long again.
constexpr zip_uint32_t kDeflateLevel = 6;

/// Bounds what an archive that unpacks to far more than its size can cost, all its entries together.
constexpr zip_uint64_t kMaxUnpackedSize = 512u << 20;

using Handle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The archive takes its own share of the source.
Handle OpenSource(const Source& source, int flags) {
    Handle handle(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (handle) zip_source_keep(source.get());
    return handle;
}

/// Entry times are stored as local time, so a fixed local time gives the same bytes in every zone.
time_t FixedEntryTime() {
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool Add(zip_t* archive, const std::string& name, const std::string& bytes, Compression compression) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const int method = compression == Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, compression == Compression::Store ? 0 : kDeflateLevel) ==
               0 &&
           zip_file_set_mtime(archive, index, FixedEntryTime(), 0) == 0;
}

/// `read` fills a block and gives its length, 0 at the end, or a negative number on failure. More than `bound`
/// bytes fail.
template <typename Read>
std::optional<std::string> ReadAll(Read read, zip_uint64_t bound = kMaxUnpackedSize) {
    std::string bytes;
    for (char block[1 << 16]; bytes.size() <= bound;) {
        const zip_int64_t count = read(block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0) break;
        bytes.append(block, count);
    }
    return std::nullopt;
}

/// The size that the directory gives an entry, which its reading may not pass.
std::optional<zip_uint64_t> StatedSize(zip_t* archive, zip_int64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    return stat.size;
}

/// Whether the entries' stated sizes together stay within the bound.
bool IsWithinBound(zip_t* archive) {
    zip_uint64_t total = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const auto size = StatedSize(archive, index);
        if (!size || *size > kMaxUnpackedSize - total) return false;
        total += *size;
    }
    return true;
}

}  // namespace

struct Archive::State {
    std::string bytes;
    Handle handle{nullptr, zip_discard};
};

std::optional<Archive> Archive::Open(const Files::Path& file) {
    Archive archive;
    archive.state = std::make_shared<State>();
    if (!Files::Exists(file)) return std::nullopt;
    archive.state->handle.reset(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
    return archive.state->handle && IsWithinBound(archive.state->handle.get()) ? std::optional(archive) : std::nullopt;
}

std::optional<Archive> Archive::FromBytes(std::string bytes) {
    if (bytes.empty()) return std::nullopt;
    Archive archive;
    archive.state = std::make_shared<State>();
    const std::string& kept = archive.state->bytes = std::move(bytes);
    const Source source(zip_source_buffer_create(kept.data(), kept.size(), 0, nullptr), zip_source_free);
    archive.state->handle = OpenSource(source, ZIP_RDONLY);
    return archive.state->handle && IsWithinBound(archive.state->handle.get()) ? std::optional(archive) : std::nullopt;
}

std::vector<std::string> Archive::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(state->handle.get(), 0); ++index) {
        const char* name = zip_get_name(state->handle.get(), index, 0);
        names.emplace_back(name ? name : "");
    }
    return names;
}

bool Archive::Contains(const std::string& name) const {
    return zip_name_locate(state->handle.get(), name.c_str(), 0) >= 0;
}

bool Archive::IsRegularFile(const std::string& name) const {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    const zip_int64_t index = zip_name_locate(state->handle.get(), name.c_str(), 0);
    if (index < 0 || zip_file_get_external_attributes(state->handle.get(), index, 0, &system, &attributes) != 0)
        return false;
    const mode_t type = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
    return type == 0 || type == S_IFREG;
}

std::optional<uint64_t> Archive::Size(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(state->handle.get(), name.c_str(), 0);
    return index < 0 ? std::nullopt : StatedSize(state->handle.get(), index);
}

std::optional<std::string> Archive::Read(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(state->handle.get(), name.c_str(), 0);
    const auto size = index < 0 ? std::nullopt : StatedSize(state->handle.get(), index);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        size ? zip_fopen_index(state->handle.get(), index, 0) : nullptr, zip_fclose);
    if (!entry) return std::nullopt;
    // Read in place at the stated size, which the whole archive's bound has checked, so the entry is never copied.
    std::string bytes(*size, '\0');
    for (zip_uint64_t done = 0; done < *size;) {
        const zip_int64_t count = zip_fread(entry.get(), bytes.data() + done, *size - done);
        if (count <= 0) return std::nullopt;
        done += count;
    }
    char beyond;
    if (zip_fread(entry.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

std::optional<std::string> Pack(const Entries& entries, Compression compression) {
    // The library writes nothing at all for an empty archive; this is the bare end-of-directory record.
    if (entries.empty()) return std::string("PK\5\6").append(18, '\0');

    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Handle archive = OpenSource(memory, ZIP_TRUNCATE);
    if (!archive) return std::nullopt;
    for (const auto& [name, bytes] : entries) {
        if (!Add(archive.get(), name, bytes, compression)) return std::nullopt;
    }
    if (zip_close(archive.get()) != 0) return std::nullopt;
    (void)archive.release();  // Closing freed it.

    if (zip_source_open(memory.get()) != 0) return std::nullopt;
    return ReadAll([&](char* block, size_t size) { return zip_source_read(memory.get(), block, size); });
}

Files::Result PackFolder(const Files::Path& folder, const Files::Path& zipFile,
                         const std::vector<std::string>& leaveOut) {
    if (!Files::FolderExists(folder)) return {Files::Error::NotFound, "There is no such folder"};
    Entries entries;
    for (const Files::Path& file : Files::List(folder)) {
        if (std::ranges::find(leaveOut, file.filename().string()) != leaveOut.end()) continue;
        std::optional<std::string> bytes = Files::Read(file);
        if (!bytes) return {Files::Error::Other, "Cannot read " + file.string()};
        entries.emplace_back(file.filename().string(), std::move(*bytes));
    }
    const std::optional<std::string> packed = Pack(entries);
    return packed ? Files::Write(zipFile, *packed) : Files::Result{Files::Error::Other, "Cannot pack the folder"};
}

Files::Result Extract(const Files::Path& zipFile, const Files::Path& folder) {
    if (!Files::Exists(zipFile)) return {Files::Error::NotFound, "There is no such archive"};
    const std::optional<Archive> archive = Archive::Open(zipFile);
    if (!archive) return {Files::Error::BadData, "The archive is damaged"};

    Entries entries;
    size_t total = 0;
    for (const std::string& name : archive->Names()) {
        if (!Files::IsPlainPathPart(name) || !archive->IsRegularFile(name)) {
            return {Files::Error::BadData, "The archive holds more than plain files"};
        }
        std::optional<std::string> bytes = archive->Read(name);
        if (!bytes || (total += bytes->size()) > kMaxUnpackedSize)
            return {Files::Error::BadData, "The archive is damaged"};
        entries.emplace_back(name, std::move(*bytes));
    }
    Files::Result result = Files::CreateFolder(folder);
    for (const auto& [name, bytes] : entries) {
        if (result) result = Files::Write(folder / name, bytes);
    }
    return result;
}

}  // namespace Nimbra::Platform::Zip
