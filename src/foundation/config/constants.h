#pragma once

#include "foundation/config/audio_constants.h"
#include "foundation/config/link_constants.h"
#include "foundation/config/log_constants.h"
#include "foundation/config/presentation_constants.h"
#include "foundation/config/price_constants.h"
#include "foundation/config/route_constants.h"
#include "foundation/config/scene_names.h"
#include "foundation/config/script_ids.h"
#include "foundation/config/setting_constants.h"
#include "foundation/config/story_constants.h"
