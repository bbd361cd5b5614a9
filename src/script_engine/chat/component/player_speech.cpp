/*
 * Registers a component that adds no behaviour of its own.
 */
#include "script_engine/chat/component/player_speech.h"

NIMBRA_COMPONENT(Nimbra::Chat::Component::PlayerSpeech)
