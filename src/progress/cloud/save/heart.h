#pragma once

#include <memory>
#include <optional>
#include <string>

#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

/// The good and bad hearts of each character in the slot.
class Heart {
public:
    int Torvane = 0;
    int TorvaneBad = 0;
    int Drav = 0;
    int DravBad = 0;
    int Corvin = 0;
    int CorvinBad = 0;
    int Pellaro = 0;
    int PellaroBad = 0;
    int Mirelka = 0;
    int MirelkaBad = 0;
    int Unknown = 0;
    int UnknownBad = 0;
    int Tolvek = 0;
    int TolvekBad = 0;
    int Ivrel = 0;
    int IvrelBad = 0;
    NullableText Trigger;  ///< The last code set by a script's trigger command.

    static std::shared_ptr<Heart> MakeFor();
    Heart& Reset();

    /// The good hearts of a character code; none for "v" and for unknown codes.
    std::optional<int> FindNpcNameHeart(const std::string& code) const;
    int GetAllGoodHeart() const { return Torvane + Drav + Corvin + Pellaro + Mirelka; }
    /// Compares the counters; `Trigger` takes no part.
    bool Equals(const Heart& other) const;
    std::string ToString() const;

    static constexpr char StoredName[] = "Nimbra.Cloud.Save.Heart";
    void Describe(Platform::Nrbf::Fields& fields);
};

}  // namespace Nimbra::Cloud::Save
