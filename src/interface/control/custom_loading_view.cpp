/*
 * Spells a message out as one label per character and lets them hop in turn, while each frame's
 * time counts towards an optional close time that ends the view.
 */
#include "interface/control/custom_loading_view.h"

#include "platform/text.h"

namespace Nimbra::Control {

void CustomLoadingView::Initalize(const std::string& message, std::optional<float> closeTime) {
    for (const char32_t character : Platform::Text::ToCodePoints(message)) {
        const std::string text = Platform::Text::FromCodePoints({&character, 1});
        const auto letter = Platform::Object::Instantiate("UI/LoadingLetter", TextGroup).As<Platform::Label>();
        letter.SetName(text);
        letter.SetText(text);
        EffectObjects.push_back(letter);
    }
    CloseTime = closeTime;
    // An empty message starts no routine, since HopLetters takes a remainder by the number of
    // letters and would divide by zero.
    if (!EffectObjects.empty()) StartRoutine(HopLetters());
}

void CustomLoadingView::Oblirerate() {
    StopAllRoutines();
    Destroy();
}

void CustomLoadingView::Update() {
    // A missing close time counts as 0 and returns here, so the dereference below has a value.
    if (CloseTime.value_or(0) <= 0) return;
    ElapsedTime += Platform::Frame::DeltaTime();
    if (ElapsedTime >= *CloseTime) Oblirerate();
}

Platform::Routine CustomLoadingView::HopLetters() {
    for (size_t index = 0;; index = (index + 1) % EffectObjects.size()) {
        Platform::Tween::MoveY(EffectObjects[index], 10, 0.1f);
        co_await Platform::Seconds(0.2f);
        Platform::Tween::MoveY(EffectObjects[index], 0, 0.1f);
        co_await Platform::Seconds(0.2f);
    }
}

}  // namespace Nimbra::Control

NIMBRA_COMPONENT(Nimbra::Control::CustomLoadingView)
