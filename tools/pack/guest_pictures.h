#pragma once

#include "pack/guest_book.h"

namespace Nimbra::Pack {

/// Draws a guest from the pieces in parts/guests, in colours chosen by the guest's index: picture and thumbnail.
void EmitGuestPictures(const GuestBook::Guest& guest, Gallery& gallery, Output& output);

}  // namespace Nimbra::Pack
