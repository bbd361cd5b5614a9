/*
 * Passes ChoicePanel to NIMBRA_COMPONENT; the class itself is complete in its header.
 */
#include "interface/component/choice_panel.h"

NIMBRA_COMPONENT(Nimbra::Component::Transitory::ChoicePanel)
