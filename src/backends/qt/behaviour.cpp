#include "backends/qt/behaviour.h"

namespace Nimbra::Backends::Quick {

namespace {

std::vector<QPointer<Behaviour>> made;

}  // namespace

std::vector<QPointer<Behaviour>> Behaviour::TakeNew() { return std::exchange(made, {}); }

void Behaviour::classBegin() {
    // A widget that forwards its children to an inner item changes the parent afterwards.
    carrier = parent();
    made.emplace_back(this);
}

}  // namespace Nimbra::Backends::Quick
