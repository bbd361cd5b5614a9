#pragma once

#include <map>
#include <string>

namespace Nimbra::Drive {
class Driver;
}

namespace Nimbra::Bench {

/// What one measurement gives, by name.
using Figures = std::map<std::string, double>;

/// Forty commits of one save file (the hearts) or of all six, in the game of the running player, each after a change
/// in memory: the median and worst time of one, its worst frame and the flushes that it makes in each save folder.
Figures MeasureCommits(Drive::Driver& game, bool wholeSet);

}  // namespace Nimbra::Bench
