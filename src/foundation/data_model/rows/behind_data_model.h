/*
 * Carries one table row as plain fields that start out empty or zero. Columns() ties them into a
 * tuple of references, so writing through the tuple fills the row itself, and the tuple must not
 * outlive it.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "BehindInfo".
struct BehindDataModel {
    int _Index = 0;
    int _EpisodeIndex = 0;
    std::string _EpisodeOwnerName;
    std::string _Type;
    std::string _ScriptName;
    std::string _ScriptAbsentFile;
    std::string _ScriptPresentFile;
    // A number here, while ChatroomModel keeps its _Section as text, so the two need converting
    // before they can be compared.
    int _Section = 0;
    std::string _StartTime;
    std::string _Participants;
    std::string _LateParticipants;
    std::string _ListTitle;
    std::string _IncomingCallSection;
    std::string _StoryTitle;
    std::string _OnHackerEffect;
    std::string _RouteCheckpoint;
    int _OpenCost = 0;

    auto Columns() {
        return std::tie(_Index, _EpisodeIndex, _EpisodeOwnerName, _Type, _ScriptName, _ScriptAbsentFile,
                        _ScriptPresentFile, _Section, _StartTime, _Participants, _LateParticipants, _ListTitle,
                        _IncomingCallSection, _StoryTitle, _OnHackerEffect, _RouteCheckpoint, _OpenCost);
    }
};

}  // namespace Nimbra::DataModel
