#include "home/setting/password_rules.h"

#include <gtest/gtest.h>

namespace Nimbra::Setting {

TEST(PasswordRules, AskForLengthMixAndNoPatterns) {
    for (const char* password : {"mizzle12", "Qwe12345", "aAa1!2@3", "13579!@#", "abcdefgh1234567890AB"})
        EXPECT_TRUE(PasswordRules::IsAcceptable(password)) << password;
    for (const char* password : {"mizzle1", "abcdefgh1234567890ABC", "mizzle_12", "mizzlé12", "mizzlers", "a1a2a3bc",
                                 "xqwe1234", "xEWQ1234"}) {
        EXPECT_FALSE(PasswordRules::IsAcceptable(password)) << password;
    }
}

}  // namespace Nimbra::Setting
