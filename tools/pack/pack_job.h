#pragma once

#include "pack/data_tables.h"
#include "pack/download_groups.h"
#include "pack/language_tables.h"
#include "pack/output.h"
#include "pack/sound_library.h"

namespace Nimbra::Pack {

/// What the steps of one packing fill and consult.
struct PackJob {
    DownloadGroups Downloads;
    LanguageTables Texts = {};
    DataTables Tables = {};
    SoundLibrary Sounds = {};
    Output Products = {};
};

}  // namespace Nimbra::Pack
