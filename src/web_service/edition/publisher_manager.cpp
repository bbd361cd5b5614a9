#include "web_service/edition/publisher_manager.h"

#include "web_service/edition/publisher_global.h"

namespace Nimbra {

namespace {

std::unique_ptr<PublisherBase> current;

}  // namespace

void PublisherManager::InitPublisher() {
    if (!current) current = std::make_unique<PublisherGlobal>();
}

PublisherBase& PublisherManager::Current() {
    InitPublisher();
    return *current;
}

bool PublisherManager::IsTellwickTaiwan() { return Current().IsTaiwan(); }

}  // namespace Nimbra
