#pragma once

// Everything that a screen needs of the engine. docs/architecture.md shows how the pieces fit.

#include "platform/action.h"
#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/completion.h"
#include "platform/engine/component.h"
#include "platform/engine/frame.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/label.h"
#include "platform/engine/layout.h"
#include "platform/engine/link.h"
#include "platform/engine/resources.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/scenes.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/toggle.h"
#include "platform/engine/tween.h"
