/*
 * Kinds shared by slots and data rows; ItemType casts a stored number to them, so their order
 * matters.
 */
#pragma once

namespace Nimbra::DaltorvaneDlc {

enum class eEpItemType { episode, waitEnding, goodEnding, crazyGoodEnding };

}  // namespace Nimbra::DaltorvaneDlc
