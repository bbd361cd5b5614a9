#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Nimbra::Backends::Quick {

/// What OpenGL says draws it, asked in another process, since a driver that draws on the processor, once loaded, would
/// keep tens of megabytes of the game for nothing. Asked while the process runs no other thread, that is a copy of it;
/// otherwise, since a copy of a process whose threads may hold locks could hang on one of them, a fresh start of this
/// program that answers and ends before anything else of it starts. The answer is empty where there is no OpenGL;
/// nothing comes when no answer arrived within `patience` of the question, all told. Asked once a process.
std::optional<std::string> AskOpenGlRenderer(std::chrono::milliseconds patience);
/// Puts the question without waiting, so that the answer comes while the game starts; `AskOpenGlRenderer` then waits
/// for it.
void StartAskingOpenGlRenderer();

}  // namespace Nimbra::Backends::Quick
