#pragma once

#include <memory>
#include <vector>

#include "progress/cloud/player.h"

namespace Nimbra::Cloud::Client {

/// The live slot as it stands in memory, kept so that a change that then goes unpaid can be taken back.
class SlotSnapshot {
public:
    explicit SlotSnapshot(const Player& player);

    /// Puts the same record objects back with their old values. Writes no file.
    void Restore(Player& player) const;

private:
    template <class T>
    struct Kept {
        std::shared_ptr<T> record;
        T value;
    };

    Kept<Save::SaveState> saveState;
    Save::Heart heart;
    std::vector<Kept<Save::Script>> scripts;
    std::vector<Kept<Save::TextMessage>> textMessages;
    std::vector<Kept<Save::Email>> emails;
    std::vector<Kept<Save::PhoneCall>> calls;
    std::shared_ptr<Save::Script> currentScript;
};

}  // namespace Nimbra::Cloud::Client
