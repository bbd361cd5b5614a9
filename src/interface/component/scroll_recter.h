#pragma once

#include "interface/component/pseudo_scrollbar.h"

namespace Nimbra::Component {

/// Keeps a pseudo scrollbar in step with its scroll view.
class ScrollRecter : public Platform::Component {
public:
    void Awake() override;
    void MoveScrollbar();

    Platform::Ref<PseudoScrollbar> pseudoScrollbar;
};

}  // namespace Nimbra::Component
