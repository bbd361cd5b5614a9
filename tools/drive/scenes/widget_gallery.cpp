/*
 * Ties widgets of a test scene to a line of text, so that a press or a move has an effect that can
 * be read. Start binds the callbacks and fills the list, while Update polls for the back key. Some
 * widgets also act on others: the toggle unlocks a button, the slider fills a meter, and a tap on
 * the pad triggers an animation and the sparks.
 */
#include "platform/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/particles.h"
#include "platform/engine/touch_area.h"

namespace Nimbra::Drive {

/// The test scene "TestWidgets": says in its status line what each widget reports.
class WidgetGallery : public Platform::Component {
public:
    void Start() override {
        button.OnClick(Guard([this] { Report(fmt::format("clicked {}", ++clicks)); }));
        lockedButton.OnClick(Guard([this] { Report("the locked button fired"); }));
        toggle.OnChanged(Guard([this](bool on) {
            lockedButton.SetInteractable(on);
            Report(on ? "switched on" : "switched off");
        }));
        for (const auto& tab : BindAll<Platform::Toggle>("tab")) {
            tab.OnChanged(Guard([this, tab](bool on) {
                // When a change of tabs turns one off and another on, just the new one is
                // reported, so the old name cannot replace it.
                if (on) Report(tab.Name());
            }));
        }
        slider.OnChanged(Guard([this](float value) {
            // The meter gets a tenth of the slider's value, so 5 fills it halfway.
            meter.SetFillAmount(value / 10);
            Report(fmt::format("slider {}", value));
        }));
        for (const auto& field : BindAll<Platform::InputField>("field")) {
            field.OnEndEdit(
                Guard([this](const std::string& text) { Report("<b>typed</b> " + Platform::RichText::Escape(text)); }));
        }
        // A factor of exactly 1 counts as zoomed out.
        pad.OnZoom(Guard([this](float factor) { Report(factor > 1 ? "zoomed in" : "zoomed out"); }));
        pad.OnTap(Guard([this] {
            animator.SetTrigger("Go");
            sparks.Play();
        }));
        animator.OnEvent("arrived", Guard([this] { Report("arrived"); }));
        popupButton.OnClick(Guard([this] { OpenPopup(); }));
        FillList();
    }

    void Update() override {
        if (Platform::Input::BackPressed()) Report("back");
    }

private:
    static constexpr int kRows = 20;

    void Report(const std::string& text) { status.SetText(text); }

    void OpenPopup() {
        const auto popup = Platform::Object::Instantiate("Test/Popup", Self().Child("popupLayer"));
        // The handle is copied into the action, as the local is gone by the time the button is
        // pressed.
        popup.Child("okButton").As<Platform::Button>().OnClick([popup] { popup.Destroy(); });
    }

    void FillList() {
        for (int number = 1; number <= kRows; ++number) {
            const auto row = Platform::Object::Instantiate("Test/Row", list.Content()).As<Platform::Button>();
            row.SetText(fmt::format("Row {}", number));
            // Copies the number, so row 3 goes on saying 3 after the loop has moved on; the list's
            // position is read at the press.
            row.OnClick(
                Guard([this, number] { Report(fmt::format("picked {} at {:.1f}", number, list.VerticalPosition())); }));
        }
        // Position 1 is the top, so 0.98 reads as scrolled.
        list.OnEndDrag(Guard([this] { Report(list.VerticalPosition() < 1 ? "scrolled" : "at the top"); }));
    }

    Platform::Label status{this, "status"};
    Platform::Button button{this, "button"};
    Platform::Button lockedButton{this, "lockedButton"};
    Platform::Button popupButton{this, "popupButton"};
    Platform::Toggle toggle{this, "toggle"};
    Platform::Slider slider{this, "slider"};
    Platform::Image meter{this, "meter"};
    Platform::ScrollView list{this, "list"};
    Platform::TouchArea pad{this, "pad"};
    Platform::Animator animator{this, "animator"};
    Platform::Particles sparks{this, "sparks"};
    int clicks = 0;
};

}  // namespace Nimbra::Drive

NIMBRA_COMPONENT(Nimbra::Drive::WidgetGallery)
