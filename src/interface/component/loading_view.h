#pragma once

#include "interface/component/base_transitory.h"

namespace Nimbra::Component {

/// The picture of the current route, shown while a story scene is prepared.
class LoadingView : public Transitory::BaseTransitory {
public:
    void SetRouteImage(const Platform::Sprite& sprite);

private:
    Platform::Image routeImage{this, "routeImage"};
};

}  // namespace Nimbra::Component
