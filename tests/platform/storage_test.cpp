/*
 * Exercises what reaches the disk: file writes and folder swaps that may fail, zip archives and
 * bundles with their limits, settings and device ids. The codecs and the cipher are tested at the
 * end without any files. The Storage fixture gives each of its tests a scratch folder of its own.
 * Hooks, the failure notice and the files opened by StoredSettings and Device hold beyond a single
 * call, so a test that installs a hook or a notice clears it again, and one that needs stored
 * values opens its own file first.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "drive/scratch_folder.h"
#include "platform/bundle.h"
#include "platform/cipher.h"
#include "platform/codec.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/stored_settings.h"
#include "platform/zip.h"

namespace Nimbra::Platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class Storage : public testing::Test {
protected:
    Drive::ScratchFolder scratch;
    // Has to stay declared after scratch, since members are initialized in the order of their
    // declaration and this one asks scratch for its path.
    const fs::path folder = scratch.Path();
};

TEST_F(Storage, AFailedWriteLeavesTheOldFileAndNoLitter) {
    // The folder "deep" does not exist yet, so this also shows that a write creates the folders it
    // needs.
    ASSERT_TRUE(Files::Write(folder / "deep/save.bin", "old"));
    // Makes the next write report a full disk without filling one. It stays in force until an
    // empty hook replaces it.
    Files::SetWriteHook([](const fs::path&) { return Files::Error::DiskFull; });
    EXPECT_EQ(Files::Write(folder / "deep/save.bin", "new").Kind, Files::Error::DiskFull);
    Files::SetWriteHook({});
    EXPECT_EQ(Files::Read(folder / "deep/save.bin"), "old");

    // A file cannot take the place of a folder, and a name of 300 bytes is longer than the 255
    // that usual Linux file systems allow.
    EXPECT_FALSE(Files::Write(folder / "deep", "a folder is in the way"));
    EXPECT_EQ(Files::Write(folder / std::string(300, 'n'), "").Kind, Files::Error::PathTooLong);
    // Only "deep" may lie directly in the folder. A temporary file left there by either of the
    // last two writes would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(Storage, AFolderSurvivesPackingAndPacksAlikeEveryTime) {
    // The s suffix keeps the zero byte at the start, where a plain C string would end.
    const std::string bytes = "\0\1\2"s + std::string(200'000, 'x');
    Files::Write(folder / "in/저장.bin", bytes);
    Files::Write(folder / "in/empty.bin", "");
    ASSERT_TRUE(Zip::PackFolder(folder / "in", folder / "slot.zip"));
    ASSERT_TRUE(Zip::Extract(folder / "slot.zip", folder / "out"));
    EXPECT_EQ(Files::Read(folder / "out/저장.bin"), bytes);
    EXPECT_EQ(Files::Read(folder / "out/empty.bin"), "");

    // The zone changes between the two packings, and the entries are given with empty.bin first
    // although the files were written the other way round. The bytes match only if neither the
    // zone nor the order of creation gets into the archive.
    setenv("TZ", "Asia/Seoul", 1);
    EXPECT_EQ(Zip::Pack({{"empty.bin", ""}, {"저장.bin", bytes}}), Files::Read(folder / "slot.zip"));
}

TEST_F(Storage, AnUnsafeOrDamagedArchiveWritesNothing) {
    std::vector<std::string> archives;
    // The good entry comes before the bad one, so all names have to be checked before the first
    // file is written. A name with a folder in it is refused too, as "inner/file" shows.
    for (const char* name : {"../escaped", "/tmp/absolute", "inner/file", "..", "back\\slash"}) {
        archives.push_back(*Zip::Pack({{"fine", "1"}, {name, "2"}}));
    }
    // Stored without compression, the content can be found in the bytes and changed there, after
    // which it no longer matches the entry's checksum.
    const std::string sound = *Zip::Pack({{"fine", "1"}, {"other", "some content"}}, Zip::Compression::Store);
    archives.push_back(sound.substr(0, sound.size() / 2));
    // emplace_back returns a reference to the new copy, so the index changes that copy and leaves
    // the sound archive as it is for the next case.
    archives.emplace_back(sound)[sound.find("some")] = 'S';
    // The top byte of the last entry's attributes makes it a symbolic link.
    archives.emplace_back(sound)[sound.rfind("PK\1\2") + 41] = '\xA1';

    for (const std::string& archive : archives) {
        Files::Write(folder / "bad.zip", archive);
        EXPECT_EQ(Zip::Extract(folder / "bad.zip", folder / "out").Kind, Files::Error::BadData);
        EXPECT_THAT(Files::ListRecursive(folder), testing::ElementsAre(folder / "bad.zip"));
    }
}

// A swap is on the disk only once the folder that holds it is flushed: one whose flush fails is no success.
TEST_F(Storage, AFlushThatFailsFailsTheSwapThatWaitsForIt) {
    ASSERT_TRUE(Files::Write(folder / "next/a.bin", "new"));
    ASSERT_TRUE(Files::Write(folder / "set/a.bin", "old"));
    ASSERT_TRUE(Files::Write(folder / "other/b.bin", "older"));
    std::vector<fs::path> asked;
    // Notes each path that is to be flushed and fails the flush.
    Files::SetFlushHook([&](const fs::path& path) {
        asked.push_back(path);
        return Files::Error::Other;
    });
    EXPECT_FALSE(Files::Flush(folder / "set/a.bin"));
    // With Sync::Later the swap does not flush, so it succeeds under the failing hook and adds
    // nothing to the list of paths.
    EXPECT_TRUE(Files::ReplaceFolder(folder / "next", folder / "set", Files::Sync::Later));
    EXPECT_EQ(Files::ReplaceFolder(folder / "set", folder / "other").Kind, Files::Error::Other);
    Files::SetFlushHook({});
    EXPECT_THAT(asked, testing::ElementsAre(folder / "set/a.bin", folder));
    // The failed call has still swapped: "new" went from next to set and from there to other. A
    // failure told by the flush therefore does not mean that the old content is in place.
    EXPECT_EQ(Files::Read(folder / "other/a.bin"), "new");
}

TEST_F(Storage, StoredSettingsThatCannotBeWrittenAreToldOnceAndKeptUntilTheyCanBe) {
    const fs::path file = folder / "stored.json";
    // A folder where the file belongs makes each save fail, until it is deleted further down.
    ASSERT_TRUE(Files::CreateFolder(file));
    int told = 0;
    StoredSettings::SetFailureNotice([&] { ++told; });
    StoredSettings::Open(file);
    testing::internal::CaptureStderr();
    for (const int value : {1, 2}) {
        StoredSettings::SetInt("count", value);
        EXPECT_FALSE(StoredSettings::Save());
    }
    const std::string logged = testing::internal::GetCapturedStderr();
    // Two failed saves give one notice and one line in the log.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_NE(logged.find("cannot be saved"), std::string::npos) << logged;

    ASSERT_TRUE(Files::DeleteFolder(file));
    EXPECT_TRUE(StoredSettings::Save());
    // The notice holds a reference to the local counter, so it must not outlive this test.
    StoredSettings::SetFailureNotice({});
    // Opening again reads from the disk, so the 2 shows that the later value outlasted both failed
    // saves.
    StoredSettings::Open(file);
    EXPECT_EQ(StoredSettings::GetInt("count"), 2);
    EXPECT_EQ(told, 1);
}

TEST_F(Storage, StoredSettingsKeepTheirTypesInAPrivateFile) {
    const fs::path file = folder / "stored.json";
    StoredSettings::Open(file);
    StoredSettings::SetInt("", 3);
    StoredSettings::SetFloat("volume", 1.0f);
    StoredSettings::SetString("name", "아라");
    ASSERT_TRUE(StoredSettings::Save());

    StoredSettings::Open(file);
    EXPECT_EQ(StoredSettings::GetInt(""), 3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 1.0f);
    // The volume was stored as a float, and being a whole number does not turn it into an int:
    // asking for one gives the fallback.
    EXPECT_EQ(StoredSettings::GetInt("volume", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("name"), "아라");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, ADeviceIdBelongsToItsDataFolder) {
    const auto idIn = [&](const char* name) {
        Device::Open(folder / name);
        return Device::Id();
    };
    const std::string first = idIn("first");
    EXPECT_NE(idIn("second"), first);
    EXPECT_EQ(idIn("first"), first);
}

TEST_F(Storage, AnArchiveIsBoundedAsAWhole) {
    // Each entry is within the bound that one entry had; the three together are not.
    const std::string zeros(200u << 20, '\0');
    const std::string packed = *Zip::Pack({{"a.png", zeros}, {"b.png", zeros}, {"c.png", zeros}});
    // All those zeros pack into less than 2 MB, so it is the unpacked size that gets the archive
    // refused, not the size of its bytes.
    ASSERT_LT(packed.size(), 2u << 20);
    EXPECT_FALSE(Zip::Archive::FromBytes(packed));
    EXPECT_FALSE(Bundle::FromBytes(packed));
    Files::Write(folder / "big.zip", packed);
    EXPECT_EQ(Zip::Extract(folder / "big.zip", folder / "out").Kind, Files::Error::BadData);

    // Two entries make 400 MB and pass, three make 600 MB and do not: the bound on the whole lies
    // between them.
    const auto two = Zip::Archive::FromBytes(*Zip::Pack({{"a.png", zeros}, {"b.png", zeros}}));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->Read("b.png"), zeros);
}

TEST_F(Storage, ABundleEntryIsBoundedByWhatItsKindCanNeed) {
    // Small on the wire and huge inside: each is refused as no bundle, so the game fetches it again and then says that
    // the story data could not be read, instead of filling its memory.
    const struct {
        const char* name;
        size_t largest;
    } kinds[] = {{"table.txt", 8u << 20},
                 {"icon.svg", 4u << 20},
                 {"photo.png", 32u << 20},
                 {"photo.jpg", 32u << 20},
                 {"voice.wav", 64u << 20}};
    // At its largest size an entry is taken, and one byte more refuses the whole bundle, the
    // harmless note included.
    for (const auto& [name, largest] : kinds) {
        SCOPED_TRACE(name);
        const auto within = Bundle::FromBytes(*Zip::Pack({{name, std::string(largest, '\0')}, {"note.txt", "hi"}}));
        ASSERT_TRUE(within);
        EXPECT_EQ(within->LoadText("note"), "hi");
        EXPECT_FALSE(Bundle::FromBytes(*Zip::Pack({{name, std::string(largest + 1, '\0')}, {"note.txt", "hi"}})));
    }
    // Entries of no kind that the game reads are left to the archive's own bound.
    EXPECT_TRUE(Bundle::FromBytes(*Zip::Pack({{"notes.bin", std::string(80u << 20, '\0')}})));
}

TEST_F(Storage, OnlyARegularFileIsRead) {
    // Opening a pipe for reading normally waits for a writer, and none comes here. A reader that
    // does not look at the kind of file first would hang instead of failing.
    ASSERT_EQ(mkfifo((folder / "stored-settings.json").c_str(), 0600), 0);
    EXPECT_EQ(Files::Read(folder / "stored-settings.json"), std::nullopt);
    EXPECT_EQ(Files::Read(folder), std::nullopt);
    EXPECT_FALSE(Zip::Archive::Open(folder / "stored-settings.json"));
    EXPECT_FALSE(Bundle::Open(folder / "stored-settings.json"));
}

TEST_F(Storage, TheSettingsFileIsCheckedAsItIsRead) {
    const auto load = [&](const char* text) {
        Files::Write(folder / "settings.json", text);
        return Settings::Load(folder / "settings.json");
    };
    const Settings settings = load(R"({"regional.bucket": "mine", "links.shop": "https://shop.example"})");
    EXPECT_EQ(settings.Regional.Bucket, "mine");
    EXPECT_EQ(settings.Link("shop", "built in"), "https://shop.example");
    // Among these are broken JSON, a misspelled key, a number where a text belongs and the aws
    // backend without its endpoints. The last one pairs local documents and objects with an
    // identity service elsewhere.
    for (const char* text : {"{", R"({"bukcet": "x"})", R"({"log_url": 1})", R"({"cipher_key": "c2hvcnQ="})",
                             R"({"web_backend": "remote"})", R"({"cloud_backend": "aws"})",
                             R"({"cloud_backend": "aws", "aws.documents_endpoint": "http://127.0.0.1:1",
                                 "aws.objects_endpoint": "http://127.0.0.1:2",
                                 "aws.identity_endpoint": "https://identity.example"})"}) {
        EXPECT_THROW(load(text), std::runtime_error) << text;
    }
    // Stand-ins on this machine may trust the local web service.
    EXPECT_EQ(load(R"({"cloud_backend": "aws", "aws.documents_endpoint": "http://127.0.0.1:1",
                       "aws.objects_endpoint": "http://127.0.0.1:2", "aws.identity_endpoint": "http://127.0.0.1:3"})")
                  .CloudBackend,
              "aws");
}

TEST(Codec, DecodersRefuseWhatNoEncoderWrites) {
    // Line breaks between groups are skipped, but a group without its full padding, such as "Zm9",
    // is refused.
    EXPECT_EQ(Codec::FromBase64("Zm9v\r\nYg=="), "foob");
    for (const char* text : {"Zm9", "Zm=v", "Z===", "Zm9*"}) EXPECT_EQ(Codec::FromBase64(text), std::nullopt) << text;
    EXPECT_EQ(Codec::UrlEscape("a+b /한"), "a%2Bb%20%2F%ED%95%9C");
    // A plus sign reads as a space, and a percent sign without two hex digits after it stays as
    // written.
    EXPECT_EQ(Codec::UrlUnescape("a+%2B%zz%2"), "a +%zz%2");

    const std::string plain(100'000, 'a');
    const std::string packed = Codec::Deflate(plain);
    EXPECT_EQ(Codec::Inflate(packed), plain);
    // The second argument bounds the output: 99,999 bytes are one too few for this text, so there
    // is no result rather than a shortened one.
    EXPECT_EQ(Codec::Inflate(packed, plain.size() - 1), std::nullopt);
    EXPECT_EQ(Codec::Inflate(packed.substr(0, packed.size() - 2)), std::nullopt);
}

TEST(Cipher, MatchesThePublishedVectorForAes192) {
    const std::string key = *Codec::FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const std::string vector = *Codec::FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = *Codec::FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string encrypted = *Cipher::Encrypt(plain, key, vector);
    // The published result covers one block of 16 bytes, so only that much is compared.
    EXPECT_EQ(Codec::ToHex(encrypted.substr(0, 16)), "4f021db243bc633d7178183a9fa071e8");
    EXPECT_EQ(Cipher::Decrypt(encrypted, key, vector), plain);
    // Without its first byte the input is no longer a whole number of blocks; in the next line the
    // vector is not 16 bytes long.
    EXPECT_EQ(Cipher::Decrypt(encrypted.substr(1), key, vector), std::nullopt);
    EXPECT_EQ(Cipher::Decrypt(encrypted, key, "short"), std::nullopt);
}

}  // namespace
}  // namespace Nimbra::Platform
