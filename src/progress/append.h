/*
 * Copies one list onto the end of another, separate list.
 */
#pragma once

namespace Nimbra {

template <class List>
void Append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace Nimbra
