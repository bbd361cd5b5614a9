#pragma once

#include "foundation/config/setting_constants.h"
#include "web_service/edition/publisher_base.h"

namespace Nimbra {

using Constants::eServiceType;
using Constants::eStoreType;

/// Holds the one edition object of the process.
class PublisherManager {
public:
    /// Fixed before the first scene loads.
    static inline eServiceType ServiceType = eServiceType::GLOBAL_LIVE;
    static constexpr eStoreType StoreType = eStoreType::PlayStore;

    /// Makes the edition object unless it exists.
    static void InitPublisher();
    static PublisherBase& Current();
    static bool IsTellwickTaiwan();
    static bool IsRegionalService() {
        return ServiceType == eServiceType::TAIWAN_DEV || ServiceType == eServiceType::TAIWAN_LIVE;
    }
};

}  // namespace Nimbra
