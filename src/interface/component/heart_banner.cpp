/*
 * Passes HeartBanner to NIMBRA_COMPONENT; the class has no behaviour beyond its labels.
 */
#include "interface/component/heart_banner.h"

NIMBRA_COMPONENT(Nimbra::Component::HeartBanner)
