/*
 * Sets the route picture, and keeps the one already there when the sprite is empty.
 */
#include "interface/component/loading_view.h"

namespace Nimbra::Component {

void LoadingView::SetRouteImage(const Platform::Sprite& sprite) {
    if (sprite) routeImage.SetSprite(sprite);
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::LoadingView)
