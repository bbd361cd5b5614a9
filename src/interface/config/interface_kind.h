#pragma once

namespace Nimbra::Config::Structure {

/// The groups of the UI service's registry.
enum class InterfaceKind {
    Popup,
    TextMessage,
    LoadingView,
    DarkOverlay,
    ModalPopup,
    RetryModalPopup,
    SoftLoadingView,
    UpdateView,
    InputNamePopup,
};

}  // namespace Nimbra::Config::Structure
