#pragma once

#include <map>
#include <string>

namespace Nimbra::Localization::Email {

/// The guests' e-mail texts in one language. Its resource has a line for each text: the key, a TAB, and the text with
/// "\n" for each line feed.
class GenLocale {
public:
    using Texts = std::map<std::string, std::string>;
    static constexpr int kGuestCount = 110;

    /// An unknown code gets the Korean texts.
    explicit GenLocale(std::string language) : Language(std::move(language)) {}

    Texts ReadGuest(int index) const;
    /// Empty for a key that `Items` lacks.
    std::string Get(const std::string& key) const;

    std::string Language;
    /// The texts of the guest loaded last.
    Texts Items;
};

}  // namespace Nimbra::Localization::Email
