#pragma once

#include <string>

namespace Nimbra::DataModel {

/// Chooses the profile picture or background in force at a point of the story; the empty text when there is none.
class Proccesing_Data_Profile {
public:
    /// Indexes the loaded profile tables.
    static void Init();
    static std::string GetProfileName(const std::string& route, const std::string& character, int day, int section,
                                      bool isPic);
    static std::string GetVAfterProfileName(const std::string& route, const std::string& character, int section,
                                            int chatOrder);
};

}  // namespace Nimbra::DataModel
