#pragma once

#include <vector>

#include "platform/engine.h"
#include "script_engine/discussion/base_engine.h"

namespace Nimbra::UI::Utility {
class StateController;
}
namespace Nimbra::VisualNovel {
class Engine;
}
namespace Nimbra::Dialogue {
class HackingAinm;
}

namespace Nimbra::Chat {

namespace Command {
class Invoker;
}
namespace Component {
class NormalEffect;
class Secure;
}  // namespace Component

/// The root of a chat view, in a chatroom or a text-message thread. The scene needs a `ChatList` and an
/// "inputButton"; everything else is optional. The static operations act on `instance`, and do nothing without one.
class Engine : public Discussion::BaseEngine {
public:
    enum class InputState { Playing, Paused, Answer };

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The list (engine.cpp).
    /// The item waits out of sight, and joins the list at the end of the frame unless it has done so by then.
    static void AddChild(const Platform::Object& child, bool reused = false);
    /// For an item outside the bubble limit.
    static void AddDirectChild(const Platform::Object& child);
    /// Makes a measured item the last of the list.
    static void ResizeContent(const Platform::Object& child, float height);
    /// Lays the list out anew. With `minus`, that (negative) height has gone from its top.
    static void ResizeContent(float height, bool minus = false);
    static bool MaxBubblesReached();
    /// Takes the oldest item out of the list; the caller recycles or destroys it.
    static Platform::Object PopChatBubble();
    /// Some icon bubble can still be tapped.
    static bool HasUntappedIcon();
    /// Follows the newest line, unless the player has scrolled away from it.
    void FixScrollLocation();
    void MoveChildIntoContentArea(const Platform::Object& child);

    // Choices and the input button. Both give one of `CHAT::SELECT_COURSE`.
    static int DetermineSelectCourse(const Command::Choices& commands, const std::vector<std::string>& selects,
                                     const std::vector<std::string>& allUids = {}, bool selectsExist = false);
    static int MakeSelectAvailable(const Command::Choices& commands);
    /// Sets the input button's picture and label, the dimming and the pause mark.
    void ShowInputState(InputState state);

    // The visual-novel overlay.
    static void ShowVisualNovel();
    static void HideVisualNovel();
    void SetPrologueSkipButton();

    static void HourglassPop();
    void AppearHourglass();

    // The end of the script (engine_finish.cpp).
    static void ActivateFinishButton();
    static void AfterEndingFinishAction();
    static void ShowAdditionalContentsPopup(Platform::Action callback);

    // Phone backgrounds (engine_hacking.cpp). `type` is one of `Constants::PHONE_BG`.
    void AutoActiveHackingChatroom();
    static void EnableHackerBg(bool state, int type);
    static void SetHackerImage(bool state, int type);
    static void ChangeCommonBackgroundState(bool state, int type = 0);
    static void EndHacking();
    static void StartHacking02();
    static void StartSecure(Platform::Action onFinish);
    static void StartNormal(Platform::Action onFinish);

    static inline Platform::Ref<Engine> instance;

    Platform::Button inputButton{this, "inputButton"};
    Platform::Button finishButton{this, "finishButton", Platform::Optional};
    Platform::Button fastButton{this, "fastButton", Platform::Optional};
    Platform::Button slowButton{this, "slowButton", Platform::Optional};
    Platform::Button skipButton{this, "skipButton", Platform::Optional};
    Platform::Button maxSpeedButton{this, "maxSpeedButton", Platform::Optional};
    Platform::Image inputImg{this, "inputImg", Platform::Optional};
    Platform::Object pauseIcon{this, "pauseIcon", Platform::Optional};
    Platform::Label chatroomTitle{this, "chatroomTitle", Platform::Optional};
    Platform::Object scrollContent{this, "scrollContent"};
    Platform::Image BackGround{this, "backgroundPicture", Platform::Optional};

    /// The items that count towards the bubble limit, oldest first.
    std::vector<Platform::Object> chatBubbles;
    /// The input button is the answer button.
    bool inputAnswer = false;
    /// New items last only as long as the hack.
    bool hackerIsOn = false;
    bool IsMaxSpeed = false;

private:
    void ShowChat(bool shown);
    void ClearChat();
    void RemoveHackerBubbles();
    Platform::Action ChooseFinishAction();

    Platform::ScrollView chatScrollRect{this, "chatScrollRect"};
    Platform::Object loadingSpace{this, "loadingSpace"};
    Platform::Object stagingArea{this, "stagingArea"};
    Platform::Label inputStatusText{this, "inputStatusText", Platform::Optional};
    Platform::Label saveAndExitText{this, "saveAndExitText", Platform::Optional};
    Platform::Object alphaMaskImage{this, "alphaMaskImage", Platform::Optional};
    Platform::Object topUi{this, "topUi", Platform::Optional};
    Platform::Object bottomUi{this, "bottomUi", Platform::Optional};
    Platform::Link<VisualNovel::Engine> visualNovelEngine{this, "visualNovelEngine", Platform::Optional};

    Platform::Image hackerImage{this, "hackerImage", Platform::Optional};
    Platform::Image HackerCode{this, "HackerCode", Platform::Optional};
    Platform::Object hackingObject{this, "hackingObject", Platform::Optional};
    Platform::Link<Dialogue::HackingAinm> hackerAnimForward{this, "hackerAnimForward", Platform::Optional};
    Platform::Link<Dialogue::HackingAinm> hackerAnimOpposite{this, "hackerAnimOpposite", Platform::Optional};
    Platform::Object hacking02Obj{this, "hacking02Obj", Platform::Optional};
    Platform::Link<Chat::Component::Secure> secureObj{this, "secureObj", Platform::Optional};
    Platform::Link<Chat::Component::NormalEffect> normalObj{this, "normalObj", Platform::Optional};
    Platform::Link<UI::Utility::StateController> CommonBackground{this, "CommonBackground", Platform::Optional};

    Platform::Ref<Command::Invoker> commandInvoker;
    /// The items added since the last frame, in order.
    std::vector<Platform::Object> waiting;
    std::vector<Platform::Object> hackerBubble;
    /// The chat's background, while the overlay shows its own.
    Platform::Sprite bgSprite;
    /// How many choices have been answered from saved answers.
    int currentSelectIndex = 0;
    bool hackerWasOn = false;
};

}  // namespace Nimbra::Chat
