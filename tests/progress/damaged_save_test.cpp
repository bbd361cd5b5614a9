#include <fstream>

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/nrbf/nrbf.h"
#include "played_game.h"
#include "progress/cloud/save/email.h"
#include "progress/cloud/save/heart.h"
#include "progress/storage/control.h"

namespace Nimbra::Cloud {
namespace {

namespace Files = Platform::Files;
using HeartFile = std::shared_ptr<Save::Heart>;
using testing::EndsWith;
using testing::StartsWith;

/// Slot 1 holds a game of one room and 3 hearts; the live game went on to a second room, with 7 hearts.
class DamagedSave : public Testing::PlayedGame {
protected:
    void SetUp() override {
        SignIn();
        SaveASlotAndPlayOn();
        committed = GameInMemory();
    }

    static std::string InFolder(bool copy, const std::string& name) {
        return SaveFiles::BuildSavePath(name, false, copy);
    }

    static std::optional<int> HeartsIn(bool copy) {
        const auto heart = Storage::Control::Load<HeartFile>(InFolder(copy, "heart.bin"));
        return heart && *heart ? std::optional((*heart)->Pellaro) : std::nullopt;
    }

    /// Changes the first byte of the heart file that leaves it readable with other hearts, as a bad disk might.
    static void ChangeHeartsQuietly(bool copy) {
        const std::string path = InFolder(copy, "heart.bin");
        const std::string sound = *Files::Read(path);
        for (size_t at = 0; at < sound.size(); ++at) {
            std::string changed = sound;
            changed[at] ^= 0x08;
            Files::Write(path, changed);
            if (HeartsIn(copy).value_or(7) != 7) return;
        }
        FAIL() << "no change of one byte leaves the heart file readable";
    }

    /// Puts these bytes in a file's place, with a manifest that vouches for them, as a faulty writer might.
    static void WriteVouched(bool copy, const std::string& name, const std::string& bytes) {
        Files::Write(InFolder(copy, name), bytes);
        std::string manifest = *Files::Read(InFolder(copy, "manifest.txt"));
        const size_t line = manifest.find(name + " ") + name.size() + 1;
        manifest.replace(line, manifest.find('\n', line) - line,
                         Platform::Codec::ToHex(Platform::Codec::Sha256(bytes)));
        Files::Write(InFolder(copy, "manifest.txt"), manifest);
    }

    /// The names of the folders beside the save folder that hold damaged files set aside.
    static std::vector<std::string> FoldersAside() {
        std::vector<std::string> names;
        for (const auto& folder : Files::ListFolders(Files::Path(SaveFiles::BuildSavePath()).parent_path())) {
            const std::string name = folder.filename().string();
            if (name.find("-damaged") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    std::string committed;
};

TEST_F(DamagedSave, ASetThatFailsItsManifestIsNeverReadNorSpread) {
    ChangeHeartsQuietly(false);
    ASSERT_NE(HeartsIn(false), 7);
    SignIn();
    EXPECT_EQ(GameInMemory(), committed);

    // The next commit writes what the copy gave into both folders.
    PlayNextRoom(1);
    EXPECT_THAT(GameOnDisk(), EndsWith("8 hearts, 3 rooms"));
    EXPECT_EQ(HeartsIn(false), 8);
    EXPECT_EQ(HeartsIn(true), 8);
    SignIn();
    EXPECT_THAT(GameInMemory(), EndsWith("8 hearts, 3 rooms"));
}

// The check at the start vouched for the file; a read-back after a commit that kept it shows otherwise, whether the
// damage leaves the file unreadable or readable with as many letters, since it must give the bytes that memory gives.
TEST_F(DamagedSave, AFileDamagedWhileTheGameRunsIsWrittenAgainFromMemoryAtTheRetry) {
    using Emails = std::vector<std::shared_ptr<Save::Email>>;
    const std::string path = InFolder(false, "email.bin"), sound = *Files::Read(path);
    const size_t letters = Storage::Control::Load<Emails>(path)->size();
    const auto readsWithAsManyLetters = [&](const std::string& bytes) {
        const auto loaded = Platform::Nrbf::Deserialize<Emails>(bytes);
        return loaded.Value && loaded.Value->size() == letters;
    };
    std::string quiet = sound;
    for (size_t at = sound.size(); at-- > 0 && quiet == sound;) {
        quiet[at] ^= 0x01;
        if (!readsWithAsManyLetters(quiet)) quiet[at] = sound[at];
    }
    ASSERT_NE(quiet, sound) << "no change of one byte leaves the e-mail file readable";
    std::string unreadable = sound;
    unreadable[0] ^= 0x5a;
    ASSERT_FALSE(readsWithAsManyLetters(unreadable));

    int hearts = 7;
    for (const auto& [name, damaged] : {std::pair("unreadable", unreadable), std::pair("readable", quiet)}) {
        SCOPED_TRACE(name);
        {
            // In place, as a bad disk would, so that every name of the file shows it.
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file.write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
        }
        bool stored = false;
        Player().StoreCurrentSaveState([&] { stored = true; });
        Answer("general.save_failed");
        ASSERT_TRUE(Game().RunUntil([&] { return stored; }));
        Game().Run("advance 1s\nexpect no okButton");
        EXPECT_EQ(Files::Read(path), sound);

        ++Player().Heart->Pellaro;
        Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
        Game().Run("advance 1s\nexpect no okButton");
        EXPECT_EQ(HeartsIn(false), ++hearts);
    }
    SignIn();
    EXPECT_THAT(GameInMemory(), EndsWith("9 hearts, 2 rooms"));
}

// A commit whose save folder's swap was lost, as at a power cut before its flush, leaves the set before it there,
// sound: the copy's is newer and is read. Folders from before the generations read the save folder first, as they did.
TEST_F(DamagedSave, ASaveFolderPutBackToAnOlderSetLoadsTheCopysNewerOne) {
    const struct {
        const char* name;
        bool withGenerations;
        const char* loaded;
    } cases[]{{"generations", true, "8 hearts, 2 rooms"}, {"none", false, "7 hearts, 2 rooms"}};
    const std::string save = SaveFiles::BuildSavePath(), older = save + "-older";
    for (const auto& [name, withGenerations, loaded] : cases) {
        SCOPED_TRACE(name);
        Player().Heart->Pellaro = 7;
        Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
        Storage::Control::RemoveDirectory(older);
        for (const auto& file : Files::List(save)) ASSERT_TRUE(Files::Copy(file, Files::Path(older) / file.filename()));
        ++Player().Heart->Pellaro;
        Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
        ASSERT_TRUE(Files::ReplaceFolder(older, save));
        if (!withGenerations) {
            for (const bool copy : {false, true}) {
                std::string manifest = *Files::Read(InFolder(copy, "manifest.txt"));
                const size_t line = manifest.find("generation ");
                ASSERT_NE(line, std::string::npos);
                manifest.erase(line, manifest.find('\n', line) + 1 - line);
                Files::Write(InFolder(copy, "manifest.txt"), manifest);
            }
        }
        const int faults = DeviceFaultsLogged();
        SignIn();
        EXPECT_THAT(GameInMemory(), EndsWith(loaded));
        EXPECT_EQ(DeviceFaultsLogged(), faults);
    }
}

TEST_F(DamagedSave, AFolderPassedOverIsReportedOnceWithWhatIsWrong) {
    const struct {
        const char* damage;
        const char* told;
    } cases[]{{"quiet", "The files do not match their manifest"}, {"truncated", "The stream ends too early"}};
    for (const auto& [damage, told] : cases) {
        SCOPED_TRACE(damage);
        const std::string path = InFolder(false, "heart.bin");
        if (damage == std::string_view("quiet")) {
            ChangeHeartsQuietly(false);
        } else {
            Files::Write(path, Files::Read(path)->substr(0, 40));
        }
        const int faults = DeviceFaultsLogged();
        const size_t known = RemoteLog().size();
        SignIn();
        EXPECT_EQ(GameInMemory(), committed);
        EXPECT_EQ(DeviceFaultsLogged(), faults + 1);
        EXPECT_THAT(RemoteLog().substr(known), testing::HasSubstr(told));
        Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
    }
}

TEST_F(DamagedSave, ASetWhoseFileDoesNotGiveItsRecordsIsDamagedThoughItsSumsMatch) {
    // In the save folder alone, the copy is read; in both, the player is asked.
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both ? "both" : "save folder");
        for (const bool copy : {false, true}) {
            if (!copy || both) WriteVouched(copy, "heart.bin", "not a heart");
        }
        const int faults = DeviceFaultsLogged();
        StartSignIn();
        if (both) Answer("save.damaged_both", "\"Slot 1\"");
        ASSERT_TRUE(Game().RunUntil([this] { return signedIn; }));
        EXPECT_THAT(GameInMemory(), EndsWith(both ? "3 hearts, 1 rooms" : "7 hearts, 2 rooms"));
        EXPECT_EQ(DeviceFaultsLogged(), faults + (both ? 2 : 1));

        // The next commit writes the hearts that memory holds, not the empty ones.
        Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
        EXPECT_EQ(HeartsIn(false), both ? 3 : 7);
        EXPECT_EQ(HeartsIn(true), both ? 3 : 7);
    }
}

TEST_F(DamagedSave, SetsWithoutAManifestAreReadFileByFileAsBefore) {
    const struct {
        const char* damage;
        bool inCopy;
    } cases[]{{nullptr, false}, {"script.bin", false}, {"heart.bin", true}};
    for (const auto& [damage, inCopy] : cases) {
        SCOPED_TRACE(damage ? damage : "none");
        for (const bool copy : {false, true}) Files::Delete(InFolder(copy, "manifest.txt"));
        if (damage) Files::Write(InFolder(inCopy, damage), "damaged");
        SignIn();
        EXPECT_EQ(GameInMemory(), committed);
        // A commit gives both folders a whole set with its manifest.
        Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
        EXPECT_TRUE(Files::Exists(InFolder(false, "manifest.txt")) && Files::Exists(InFolder(true, "manifest.txt")));
        EXPECT_EQ(HeartsIn(false), 7);
        EXPECT_EQ(HeartsIn(true), 7);
    }
}

TEST_F(DamagedSave, WithNoSoundSetThePlayerIsToldTheFilesKeptAndTheSlotsOffered) {
    Await([](const auto& done) { Manager::BackupSaveStateZero(done); });
    // Packing a slot takes the copy folder away; the next commit brings it back.
    Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
    ChangeHeartsQuietly(false);
    ChangeHeartsQuietly(true);
    const std::string damaged = *Files::Read(InFolder(false, "heart.bin"));
    StartSignIn();
    Game().Run("wait \"The game saved on this device\"\nfail objects drop");
    Answer("save.damaged_both", "\"Slot 1\"");
    Answer("general.error_network", "cancelButton");
    Game().Run("heal\nexpect \"Backup · day 3\"");
    Answer("save.damaged_both", "\"Slot 1\"");
    ASSERT_TRUE(Game().RunUntil([this] { return signedIn; }));

    EXPECT_THAT(GameInMemory(), EndsWith("3 hearts, 1 rooms"));
    EXPECT_THAT(GameOnDisk(), EndsWith("3 hearts, 1 rooms"));
    EXPECT_EQ(Files::Read(SaveFiles::BuildSavePath() + "-damaged/heart.bin"), damaged);
    EXPECT_TRUE(Files::Exists(SaveFiles::BuildCopyPath() + "-damaged/heart.bin"));
}

TEST_F(DamagedSave, ANewGameOverDamagedFilesIsOnlyThePlayersChoice) {
    // Sets from before the manifest count as damaged where a file that is there reads in neither folder.
    for (const bool copy : {false, true}) {
        Files::Delete(InFolder(copy, "manifest.txt"));
        Files::Write(InFolder(copy, "save_state.bin"), "damaged");
    }
    Stores().documents.Delete("SaveState", Save::SaveState::BuildId(userId, 1));
    StartSignIn();
    Answer("save.damaged_both", "\"Start a new game\"");
    ASSERT_TRUE(Game().RunUntil([this] { return signedIn; }));
    EXPECT_THAT(GameInMemory(), EndsWith("0 hearts, 0 rooms"));
    EXPECT_TRUE(Files::Exists(SaveFiles::BuildSavePath() + "-damaged/save_state.bin"));
}

TEST_F(DamagedSave, OnlyTheNewestCopyAsideOutlastsThePlayersChoice) {
    const std::string save = Files::Path(SaveFiles::BuildSavePath()).filename().string();
    Files::Write(SaveFiles::BuildSavePath() + "-damaged/heart.bin", "from an earlier start");
    for (const char* choice : {"\"Slot 1\"", "\"Start a new game\""}) {
        SCOPED_TRACE(choice);
        for (const bool copy : {false, true}) {
            Files::Delete(InFolder(copy, "manifest.txt"));
            Files::Write(InFolder(copy, "save_state.bin"), choice);
        }
        StartSignIn();
        Answer("save.damaged_both", choice);
        ASSERT_TRUE(Game().RunUntil([this] { return signedIn; }));

        // One copy of each folder, the one just set aside.
        const auto aside = FoldersAside();
        ASSERT_EQ(aside.size(), 2);
        EXPECT_THAT(aside[0], StartsWith(save + "-copy-damaged"));
        EXPECT_THAT(aside[1], StartsWith(save + "-damaged"));
        EXPECT_EQ(Files::Read(SaveFiles::BuildSavePath() + aside[1].substr(save.size()) + "/save_state.bin"), choice);
    }
}

}  // namespace
}  // namespace Nimbra::Cloud
