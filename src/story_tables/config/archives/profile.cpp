/*
 * Holds, for three stories, which character icons go with which stretch of the timeline.
 */
#include "story_tables/config/archives/profile.h"

namespace Nimbra::Config::Archives::PROFILE {

// Rows must rise by day and then section as numbers. Sorting the keys as text would put "10_11"
// before "8_3".
const Table ANOTHER_STORY_DEFAULT_PROFILE_NUMBER{
    {"8_3", {"h", "g", "s", "y", "j", "v"}},
    {"9_11", {"v", "x", "r"}},
    {"10_11", {"h", "g", "s", "y", "j", "v", "x", "r"}},
    {"11_11", {"h", "g", "s", "y", "j", "v"}},
};

// Room 8_10 comes after "8_9" and so falls to "8_11", which lists "a" alone.
const Table ANOTHER_STORY_UNKNOWN_PROFILE_NUMBER{
    {"7_11", {"h", "g", "s", "y", "j", "v", "x"}},
    {"8_9", {"h", "g", "s", "y", "j", "v", "a"}},
    {"8_11", {"a"}},
    {"9_10", {"a", "r"}},
    {"11_11", {"h", "g", "s", "y", "j", "v", "a"}},
};

const Table IVREL_PROFILE_NUMBER{
    {"1_2", {"h", "g", "s", "y", "j", "a"}},
    {"4_11", {"h", "g", "s", "y", "j", "v", "a", "r"}},
};

}  // namespace Nimbra::Config::Archives::PROFILE
