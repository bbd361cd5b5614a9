#pragma once

#include "pack/route_plan.h"

namespace Nimbra::Pack {

/// Spells out the short headings of a story file ("route", "day", "ending") as scripts and rooms.
class Outline {
public:
    explicit Outline(DataTables& tables) : tables(tables) {}

    /// The paragraphs that this one stands for; most stand for themselves.
    std::vector<Paragraph> Expand(const Paragraph& paragraph);
    /// Adds the days, forks and parties of the routes, once all rooms are in the tables.
    void Finish() const;

private:
    std::vector<Paragraph> ExpandDay(const Paragraph& day);
    std::vector<Paragraph> ExpandEnding(const Paragraph& ending);
    /// The last route opened, in this file or an earlier one.
    const RoutePlan& Route(const Paragraph& paragraph) const;
    Paragraph Script(const Paragraph& source, const std::string& name, const std::string& key) const;
    /// The line that stands above an ending in the replay lists.
    void AddReplayHeading(const Place& place, const std::string& group, const std::string& type);

    DataTables& tables;
    std::vector<RoutePlan> routes;
};

}  // namespace Nimbra::Pack
