#pragma once

#include <string>

#include "platform/action.h"

namespace Nimbra::Cloud::Client {

/// Brings the live slot in from the device's own files at sign-in.
class SaveFacilitator {
public:
    static void ShowLocalLoadNotice(const Platform::Action& callback, const std::string& translationKey);
    static void InitNewSaveDataFromDisk(const Platform::Action& callback);
};

}  // namespace Nimbra::Cloud::Client
