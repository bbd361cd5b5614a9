#pragma once

#include <string>

namespace Nimbra::Drive {

/// Throws Failure for an answer that no choice could match, so that it does not leave every choice to its first answer.
void RefuseUnmatchableAnswer(const std::string& answer);

}  // namespace Nimbra::Drive
