/*
 * Hands a press of the update button to the publisher that is current at that moment, not at
 * start.
 */
#include "interface/component/update_notice.h"

#include "web_service/edition/publisher_base.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Component {

void UpdateNotice::Start() {
    updateButton.OnClick([] { PublisherManager::Current().OnClickUpdateNoticeOpenURL(); });
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::UpdateNotice)
