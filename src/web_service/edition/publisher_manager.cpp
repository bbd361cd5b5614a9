/*
 * Picks the edition on first use and keeps that one object for the process; Current creates it on
 * demand, so callers need no prior InitPublisher.
 */
#include "web_service/edition/publisher_manager.h"

#include "platform/engine/application.h"
#include "web_service/edition/publisher_global.h"
#include "web_service/edition/publisher_tellwick.h"

namespace Nimbra {

namespace {

std::unique_ptr<PublisherBase> current;

}  // namespace

void PublisherManager::InitPublisher() {
    if (current) return;
    // Has to precede the test below, which reads ServiceType.
    if (Platform::Application::Edition == "regional") ServiceType = eServiceType::TAIWAN_LIVE;
    if (IsRegionalService()) {
        current = std::make_unique<PublisherTellwick>();
    } else {
        current = std::make_unique<PublisherGlobal>();
    }
}

PublisherBase& PublisherManager::Current() {
    InitPublisher();
    return *current;
}

bool PublisherManager::IsTellwickTaiwan() { return Current().IsTaiwan(); }

}  // namespace Nimbra
