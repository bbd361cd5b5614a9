#pragma once

#include "platform/engine.h"
#include "script_engine/discussion/base_engine.h"

namespace Nimbra::VisualNovel {

/// Shows visual-novel text, as a scene of its own or as the overlay of a chat.
class Engine : public Discussion::BaseEngine {
public:
    void Show();
    void Hide();
    static void ShowSnow(bool show);

    static inline Platform::Ref<Engine> instance;
};

}  // namespace Nimbra::VisualNovel
