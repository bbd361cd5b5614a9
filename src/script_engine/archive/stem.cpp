/*
 * Builds the shared readers on the first call; later calls get the same object.
 */
#include "script_engine/archive/stem.h"

namespace Nimbra::Archive {

Stem& Stem::GetInstance() {
    static Stem instance;
    return instance;
}

}  // namespace Nimbra::Archive
