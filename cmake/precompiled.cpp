// Carries the precompiled library headers; see targets.cmake.
