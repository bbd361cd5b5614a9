/*
 * Reuses the terms popup for another text; this Start() replaces the inherited one entirely.
 */
#include "web_service/consent/popup_accept_terms_purchase.h"

NIMBRA_COMPONENT(Nimbra::PopupAcceptTermsPurchase)

namespace Nimbra {

void PopupAcceptTermsPurchase::Start() {
    Present("term.policy", ReadLocalized("Terms/TermPurchase_en", "Terms/TermPurchase_sp", "Terms/TermPurchase_ko"));
}

}  // namespace Nimbra
