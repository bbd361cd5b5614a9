/*
 * Checks which passwords IsAcceptable takes and which it refuses, from two lists of samples.
 */
#include "home/setting/password_rules.h"

#include <gtest/gtest.h>

namespace Nimbra::Setting {

TEST(PasswordRules, AskForLengthMixAndNoPatterns) {
    // Lengths sit on the limits: 8 and 20 characters pass here, while 7 and 21 fail below.
    for (const char* password : {"mizzle12", "Qwe12345", "aAa1!2@3", "13579!@#", "a1p3j5v5v2o3u7y0l1x2"})
        EXPECT_TRUE(PasswordRules::IsAcceptable(password)) << password;
    for (const char* password : {"mizzle1", "a1d4c5k7r7r3q6c7t2t8m", "mizzle_12", "mizzlé12", "mizzlers", "a1a2a3bc",
                                 "xqwe1234", "xEWQ1234"}) {
        EXPECT_FALSE(PasswordRules::IsAcceptable(password)) << password;
    }
}

}  // namespace Nimbra::Setting
