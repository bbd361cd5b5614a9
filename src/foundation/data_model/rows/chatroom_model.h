/*
 * Stores one chat room row, with text and numbers side by side, and lends its fields out by
 * reference through Columns().
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "ChatroomTable".
struct ChatroomModel {
    std::string _Chatroom;
    std::string _DialogueScript;
    std::string _Section;
    std::string _StartTime;
    std::string _Participants;
    std::string _LateParticipants;
    std::string _Title;
    std::string _IncomingCallSection;
    std::string _StoryTitle;
    std::string _StoryParticipants;
    // A number in this table but text in BehindDataModel, so a value cannot be passed from one to
    // the other unconverted.
    int _OnHackerEffect = 0;
    std::string _RouteCheckpoint;
    int _HasStoryBranches = 0;
    std::string _AbsentIncomingCallSection;
    int _IgnoreAbsentPrticipants = 0;
    int _SingleVNIncommingCall = 0;
    int _HasPartyroom = 0;
    std::string _ChatRoomListButtonType;
    int _GroupId = 0;

    // Not const, because the tuple holds writable references; a const row cannot be taken apart
    // this way. A new field must be added here too, or tuple users will not see it.
    auto Columns() {
        return std::tie(_Chatroom, _DialogueScript, _Section, _StartTime, _Participants, _LateParticipants, _Title,
                        _IncomingCallSection, _StoryTitle, _StoryParticipants, _OnHackerEffect, _RouteCheckpoint,
                        _HasStoryBranches, _AbsentIncomingCallSection, _IgnoreAbsentPrticipants, _SingleVNIncommingCall,
                        _HasPartyroom, _ChatRoomListButtonType, _GroupId);
    }
};

}  // namespace Nimbra::DataModel
