#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "story_tables/config/archives/profile.h"

namespace Nimbra::ChatroomList {
class Chatroom;
}

namespace Nimbra::MainMenu::Profile {

/// Builds the main menu's row of profile icons. Each story mode has a kind that says who is in it.
class BaseProfile : public Platform::Component {
public:
    enum class Kind { DefaultStory, AnotherStory, IvrelAfterProfile };
    using Codes = std::vector<std::string>;

    static constexpr char kPlayer[] = "Player";
    static constexpr char kPlaceholder[] = "dummy";

    /// The icons' names, cell by cell. With `keepsGap`, a row of two lines has an empty cell after its fourth member.
    static Codes ArrangeCells(const Codes& members, bool keepsGap);
    /// The members of the first entry of a profile table that `room` has not passed; everyone once it has passed
    /// them all, and without a room or at a key that is not a day and a section.
    static Codes MembersAt(const Config::Archives::PROFILE::Table& table, const ChatroomList::Chatroom* room);

    virtual std::string ToString() const;
    virtual void SetProfile(const Platform::Object& root, const std::string& iconTemplate);
    virtual void SetProfiles(const Platform::Layout& grid);
    void CreateProfileObjects();
    void AdjustmentGridLayout(const Platform::Layout& grid) const;
    void CreatePlayerProfile() { CreateIcon(kPlayer); }

    Kind ProfileKind = Kind::DefaultStory;
    Codes EnablingProfiles;

private:
    void CreateIcon(const std::string& name);

    Platform::Object Root;
    std::string BaseObject;
};

/// The five main members.
class DefaultProfile : public BaseProfile {
public:
    void SetProfiles(const Platform::Layout& grid) override;
};

/// Whoever the player has met so far in the another story.
class AnotherStoryProfile : public BaseProfile {
public:
    AnotherStoryProfile() { ProfileKind = Kind::AnotherStory; }
    void SetProfiles(const Platform::Layout& grid) override;
    static Codes FindCurrentActiveProfileNames();
};

/// The same for the after story.
class IvrelAfterProfile : public BaseProfile {
public:
    IvrelAfterProfile() { ProfileKind = Kind::IvrelAfterProfile; }
    void SetProfiles(const Platform::Layout& grid) override;
    static Codes FindCurrentActiveProfileNames();
};

}  // namespace Nimbra::MainMenu::Profile
