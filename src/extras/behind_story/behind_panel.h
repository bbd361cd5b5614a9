#pragma once

#include "extras/row_list.h"

namespace Nimbra::BeHindStory {

class BoardManager;

/// The episodes, and below them the way to the free talks.
class BehindPanel : public RowList {
public:
    void SetCenterFreeTalkItem();

private:
    void AddRows() override;

    Platform::Link<BoardManager> boardManager{this, "board"};
    Platform::Object centerItemTarget;
};

}  // namespace Nimbra::BeHindStory
