#include "extras/special/component/valentine_model.h"
#include "foundation/config/constants.h"

namespace Nimbra::Special::Component {

/// The Valentine view: an item for each of `NAMES::CHARACTERS`, set up anew at every showing.
class DLCValentine : public Platform::Component {
public:
    void OnEnable() override { Setup(); }

private:
    void Setup() {
        const auto& characters = Constants::NAMES::CHARACTERS;
        const auto items = Self().GetComponentsInChildren<ValentineModel>();
        for (size_t index = 0; index < std::min(items.size(), characters.size()); ++index)
            items[index]->Setup(characters[index]);
    }
};

}  // namespace Nimbra::Special::Component

NIMBRA_COMPONENT(Nimbra::Special::Component::DLCValentine)
