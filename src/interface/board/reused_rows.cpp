#include "interface/board/reused_rows.h"

#include <algorithm>
#include <cmath>

namespace Nimbra::Board {

ReusedRows::ReusedRows(const Platform::Object& content, const Platform::ScrollView& view, std::string rowTemplate,
                       Bind bind)
    : content(content), view(view), rowTemplate(std::move(rowTemplate)), bind(std::move(bind)) {}

int ReusedRows::ObjectCount(float viewHeight, float pitch, int rows) {
    if (rows <= 0 || pitch <= 0) return 0;
    // A view of h shows parts of at most ceil(h / pitch) + 1 rows.
    return std::min(rows, static_cast<int>(std::ceil(std::max(viewHeight, 0.0f) / pitch)) + 2);
}

int ReusedRows::FirstBound(float offset, float pitch, int rows, int objects) {
    if (pitch <= 0) return 0;
    const int firstVisible = static_cast<int>(std::floor(std::max(offset, 0.0f) / pitch));
    return std::clamp(firstVisible - 1, 0, std::max(0, rows - objects));
}

void ReusedRows::Reset(int rows) {
    count = std::max(rows, 0);
    const float spacing = Padding("spacing");
    if (objects.empty() && count > 0) {
        objects.push_back(Platform::Object::Instantiate(rowTemplate, content));
        pitch = objects.front().Get("height").AsFloat() + spacing;
    }
    shown.assign(objects.size(), -1);
    for (const auto& object : objects) object.Hide();

    content.Set("rowCount", count);
    const float rowsHeight = count > 0 ? pitch * static_cast<float>(count) - spacing : 0;
    content.SetHeight(Padding("topPadding") + rowsHeight + Padding("bottomPadding"));
    view.StopMovement();
    view.Set("contentY", 0);
    ShowRowsInView();
}

void ReusedRows::ShowRowsInView() {
    if (objects.empty()) return;
    // The heights are read as they stand: settling the layout here would walk every row at every step of a scroll.
    const float top = Padding("topPadding"), offset = view.Get("contentY").AsFloat() - top;
    const float viewHeight = view.Get("height").AsFloat();
    // A view at the top needs only the rows that it shows: the spare ones wait for its first move, so that opening a
    // long list makes no more rows than opening a full one.
    const int wanted = offset > 0 ? ObjectCount(viewHeight, pitch, count)
                                  : std::min(count, static_cast<int>(std::ceil(viewHeight / pitch)));
    if (std::ssize(objects) < wanted) {
        while (std::ssize(objects) < wanted) objects.push_back(Platform::Object::Instantiate(rowTemplate, content));
        // The rows move to other objects.
        shown.assign(objects.size(), -1);
    }
    const int held = static_cast<int>(objects.size());
    const int first = FirstBound(offset, pitch, count, held);
    for (int index = first; index < std::min(count, first + held); ++index) {
        const auto& object = objects[index % held];
        if (std::exchange(shown[index % held], index) == index) continue;
        object.Set("y", top + pitch * static_cast<float>(index));
        bind(object, index);
        object.Show();
    }
}

}  // namespace Nimbra::Board
