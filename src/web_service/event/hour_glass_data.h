#pragma once

namespace Nimbra::Event {

/// The rows of the server's price table, which uses these names.
enum class eContentType {
    caual,
    deep,
    after_ending,
    secret_ending,
    christmas_dlc,
    aprilfool_dlc,
    valentine_dlc,
    sorel_after_ending_dlc,
    daltorvane_dlc
};

/// Its columns.
enum class eContentValueType { nextDayCost, unlockCost, participateCost };

/// One row of the price table. A negative value sets no price.
struct HourGlassData {
    eContentType ContentType{};
    int nextDayCost = 0;
    int unlockCost = 0;
    int participateCost = 0;
};

}  // namespace Nimbra::Event
