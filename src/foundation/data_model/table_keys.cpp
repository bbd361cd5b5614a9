/*
 * Turns enum values into the names used as table keys. The value serves directly as an array
 * index, so names must stand in enum order and a value outside the array must not be passed.
 */
#include "foundation/data_model/nx_data_table.h"

namespace Nimbra::DataModel {

#define NIMBRA_NAME(name) #name,

const char* ToString(eChatRoom value) {
    static constexpr const char* names[] = {NIMBRA_CHATROOM_GROUPS(NIMBRA_NAME)};
    return names[static_cast<int>(value)];
}

const char* ToString(eScritpDialogue value) {
    static constexpr const char* names[] = {NIMBRA_DIALOGUE_KEYS(NIMBRA_NAME)};
    return names[static_cast<int>(value)];
}

const char* ToString(eDays value) {
    // Written out by hand: value 0 gives "COMMON3" and 21 gives "IVREL_AFTER". Inserting a day in
    // the enum shifts every later name unless this list changes too.
    static constexpr const char* names[] = {
        "COMMON3",         "TOLVEK",  "FIRST_DAY_AS_EXTRA", "TOLVEK_EXTRA", "UNKNOWN_EXTRA", "UNKNOWN",
        "FIRST_DAY_EXTRA", "COMMON1", "COMMON1_BAD",        "COMMON2",      "COMMON2_BAD",   "PELLARO",
        "PELLARO_EXTRA",   "MIRELKA", "MIRELKA_EXTRA",      "DRAV",         "DRAV_EXTRA",    "TORVANE",
        "TORVANE_EXTRA",   "CORVIN",  "CORVIN_EXTRA",       "IVREL_AFTER"};
    return names[static_cast<int>(value)];
}

}  // namespace Nimbra::DataModel
