#pragma once

#include "pack/pack_job.h"
#include "pack/paragraph.h"

namespace Nimbra::Pack {

class Gallery;

/// The party's guests: their letters, entries, comments, voices and pictures. What is not written by hand is composed
/// from phrases and riddles.
class GuestBook {
public:
    static constexpr int kRounds = 3;

    /// A question whose clue tells which of two answers the guest wants.
    struct Riddle {
        Wording Question;
        std::array<Wording, 2> Answers;
        /// The clue for each answer.
        std::array<Wording, 2> Clues;
    };

    struct Guest {
        Place Where;
        int Index = 0;
        std::string Name;
        Strings Look;
        Wording Title;
        /// Lines written by hand, by their label. A language that is left empty is composed.
        std::map<std::string, Wording> Written;
        std::map<std::string, Place> WrittenAt;
        /// By round, from 0. The first answer is the good one, and the question holds the clue.
        std::map<int, Riddle> OwnRiddles;
        /// Each habit of writing, with the suffixes of the languages that have it.
        std::map<std::string, std::string> Habits;
    };

    /// Reads the files below `folder` for the guests of the table.
    GuestBook(const Path& folder, const DataTables& tables);

    void Emit(Gallery& gallery, PackJob& job) const;

    /// The phrase of that kind that falls to the guest. Each `turn` gives another.
    const Wording& Phrase(const std::string& kind, const Guest& guest, int turn = 0) const;
    /// With the good answer, and its clue, first.
    Riddle RiddleFor(const Guest& guest, int round) const;

private:
    Guest& Named(const Place& place, const std::string& name);
    void ReadRoster(const Paragraph& paragraph);
    void ReadRiddle(const Paragraph& paragraph);
    void ReadGuest(const Paragraph& paragraph);
    /// Stops at a label, habit or riddle that the guest has already, which would silently replace the first.
    void WriteOnce(const Place& place, const std::string& guest, const std::string& label);
    void EmitTexts(size_t language, Output& output) const;

    std::vector<Guest> guests;
    /// By guest and label, or habit: where it is written.
    std::map<std::pair<std::string, std::string>, Place> written;
    std::map<std::string, std::vector<Wording>> phrases;
    std::vector<Riddle> riddles;
};

}  // namespace Nimbra::Pack
