#pragma once

namespace Nimbra::Control {

/// A section key that was renamed in the scripts whose file name holds `fileName`.
struct ChangeSection {
    const char* fileName;
    const char* beforeSection;
    const char* afterSection;
};

}  // namespace Nimbra::Control
