#pragma once

#include "interface/board/base_vertical_scroll.h"

namespace Nimbra {

/// A list whose rows exist only while it shows, so that each showing reflects the progress of that moment.
class RowList : public Board::BaseVerticalScroll {
public:
    void OnEnable() final {
        AddRows();
        ResizeScrollRect();
    }
    void OnDisable() final { ClearChildren(); }

protected:
    virtual void AddRows() = 0;

    Platform::Object AddRow(std::string_view path, std::string_view name) {
        const auto row = Platform::Object::Instantiate(path, scrollContent);
        row.SetName(name);
        children.push_back(row);
        return row;
    }
    template <class Row>
    Platform::Ref<Row> AddRow(std::string_view name) {
        return AddRow(Row::kTemplate, name).template GetComponent<Row>();
    }
};

}  // namespace Nimbra
