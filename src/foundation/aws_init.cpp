/*
 * Asks once, in Start, for its object to outlive scene changes.
 */
#include "foundation/aws_init.h"

namespace Nimbra {

void AWSInit::Start() { Self().KeepAcrossScenes(); }

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::AWSInit)
