#pragma once

#include <string>
#include <vector>

#include "foundation/data_model/node.h"

namespace Nimbra::DataModel {

/// The picture changes of one member in one route, in table order. Ids come with their language suffix.
class Tree {
public:
    void AddList(int day, int section, int chatOrder, bool isEnglish, bool isSpanish, const std::string& id);
    void AddPrevRoute(const std::string& route) { prevRoute = route; }
    const std::vector<Node>& GetList() const { return list; }
    const std::string& GetPrevRoute() const { return prevRoute; }

    /// The change at that point, else the last listed one before it.
    std::string CompareNode(int day, int section) const;
    std::string VAfterCompareNode(int section, int chatOrder) const;
    /// The last change.
    std::string PrevNode() const;
    static std::string GetLocalization(const Node& node);

private:
    std::vector<Node> list;
    std::string prevRoute;
};

}  // namespace Nimbra::DataModel
