#pragma once

#include "web_service/client/web_base.h"

namespace Nimbra::WebService {

/// Holds the one web client of the process.
class WebManager {
public:
    /// The running edition's client, made at first use.
    static WebBase& Web();
};

}  // namespace Nimbra::WebService
