/*
 * Names the kinds of content notice.
 */
#pragma once

namespace Nimbra::UI::Popup {

// The values serve as indices into the notice table, so their order matters.
enum class eContetPopupType { nerith_notice, tolvek_after_notice, ivrel_after_notice, daltorvane_dlc_notice };

}  // namespace Nimbra::UI::Popup
