#pragma once

#include "web_service/consent/popup_accept_terms.h"

namespace Nimbra {

/// Shows the privacy policy.
class PopupAcceptTermsPurchase : public PopupAcceptTerms {
public:
    void Start() override;
};

}  // namespace Nimbra
