/*
 * The neutral splash flow ignores its arguments and finishes after a single frame.
 */
#include "web_service/edition/publisher_base.h"

namespace Nimbra {

using namespace Platform;

Routine PublisherBase::SplashStartFlow(Object, Object, Object, std::vector<AudioClip>, Ref<AudioSource>) {
    co_await NextFrame();
}

}  // namespace Nimbra
