/*
 * Creates the shared script objects for the birthday event and the Christmas and April Fools
 * stories, each from a few file names. They are built during static initialization, so a static
 * initializer in another source file must not read them, as its turn may come first. The
 * missed-text lookup uses a script's absent file as a key, so renaming one means changing the
 * matching table rows too.
 */
#include "story_tables/config/archives/dialogue.h"

namespace Nimbra::Config::Archives::DIALOGUE {

using Archive::Script;

// The only script here that passes a fifth argument; the others leave it at its default.
const std::shared_ptr<Script> TOLVEK_BIRTH_EVENT =
    std::make_shared<Script>("vbirth18", "vbirth18", "vbirth18", "", true);
// The two Christmas parts have separate names for their first three arguments, unlike the
// Christmas endings, which repeat one name three times and leave the fourth empty.
const std::shared_ptr<Script> SPECIAL_CHRISTMAS1 = std::make_shared<Script>("spc1", "spca1", "spcp1", "spc");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS2 = std::make_shared<Script>("spc2", "spca2", "spcp2", "spcd");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS_TORVANE_GOOD_END =
    std::make_shared<Script>("spchge", "spchge", "spchge", "");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS_DRAV_GOOD_END =
    std::make_shared<Script>("spcgge", "spcgge", "spcgge", "");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS_CORVIN_GOOD_END =
    std::make_shared<Script>("spcsge", "spcsge", "spcsge", "");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS_PELLARO_GOOD_END =
    std::make_shared<Script>("spcyge", "spcyge", "spcyge", "");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS_MIRELKA_GOOD_END =
    std::make_shared<Script>("spcjge", "spcjge", "spcjge", "");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS_UNKNOWN_BAD_END =
    std::make_shared<Script>("spcube", "spcube", "spcube", "");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS_DEFAULT_GOOD_END =
    std::make_shared<Script>("spcdge", "spcdge", "spcdge", "");
const std::shared_ptr<Script> SPECIAL_CHRISTMAS_DEFAULT_BAD_END =
    std::make_shared<Script>("spcdbe", "spcdbe", "spcdbe", "");
// The April Fools scripts, endings included, follow one pattern: a base name, the same with "a",
// the same with "p", and the base again, as in "spfge", "spfgea", "spfgep", "spfge".
const std::shared_ptr<Script> SPECIAL_APRILFOOLS = std::make_shared<Script>("spf", "spfa", "spfp", "spf");
const std::shared_ptr<Script> SPECIAL_APRILFOOLS_GOOD_END =
    std::make_shared<Script>("spfge", "spfgea", "spfgep", "spfge");
const std::shared_ptr<Script> SPECIAL_APRILFOOLS_NOMAL_END =
    std::make_shared<Script>("spfne", "spfnea", "spfnep", "spfne");
const std::shared_ptr<Script> SPECIAL_APRILFOOLS_BAD_END =
    std::make_shared<Script>("spfbe", "spfbea", "spfbep", "spfbe");

}  // namespace Nimbra::Config::Archives::DIALOGUE
