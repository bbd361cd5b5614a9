/*
 * Lets headers pass e-mail records by shared pointer without including the full class.
 */
#pragma once

#include <memory>

namespace Nimbra::Cloud::Save {
class Email;
}

namespace Nimbra {
using EmailPtr = std::shared_ptr<Cloud::Save::Email>;
}
