#pragma once

namespace Nimbra::Board {

class IScrollView {
public:
    /// Takes in the items that were added since the last call.
    virtual void ResizeScrollRect() = 0;

protected:
    ~IScrollView() = default;
};

}  // namespace Nimbra::Board
