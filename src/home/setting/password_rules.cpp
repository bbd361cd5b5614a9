#include "home/setting/password_rules.h"

#include <algorithm>
#include <string>

namespace Nimbra::Setting::PasswordRules {

namespace {

constexpr std::string_view kKinds[] = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "0123456789",
    "~!@#$%^&*()=+|\\/:;?\"<>'",
};

constexpr std::string_view kKeyboardRows[] = {"QWERTYUIOP{}|", "ASDFGHJKL:\"", "ZXCVBNM<>?",
                                              "qwertyuiop[]",  "asdfghjkl;'",  "zxcvbnm,./"};

}  // namespace

bool IsAcceptable(std::string_view password) {
    int allowed = 0, kindsUsed = 0;
    for (const auto kind : kKinds) {
        const auto count =
            std::ranges::count_if(password, [kind](char character) { return kind.find(character) != kind.npos; });
        allowed += static_cast<int>(count);
        kindsUsed += count > 0;
    }
    return allowed == std::ssize(password) && allowed >= 8 && allowed <= 20 && kindsUsed >= 2 &&
           !CheckPasswordDuplication(password) && !CheckKeyPassSeries(password);
}

bool CheckPasswordDuplication(std::string_view password) {
    return std::ranges::any_of(password,
                               [password](char character) { return std::ranges::count(password, character) >= 3; });
}

bool CheckKeyPassSeries(std::string_view password) {
    for (size_t first = 0; first + 3 <= password.size(); ++first) {
        const std::string_view run = password.substr(first, 3);
        const std::string backwards(run.rbegin(), run.rend());
        for (const auto row : kKeyboardRows) {
            if (row.find(run) != row.npos || row.find(backwards) != row.npos) return true;
        }
    }
    return false;
}

}  // namespace Nimbra::Setting::PasswordRules
