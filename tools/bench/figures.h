#pragma once

#include <map>
#include <string>

namespace Nimbra::Drive {
class Driver;
}

namespace Nimbra::Bench {

/// What one measurement gives, by name.
using Figures = std::map<std::string, double>;

/// Forty commits of one save file (the hearts) or of all six, each after a change in memory, or forty that change
/// nothing, in the game of the running player: the median and worst time of one, its worst frame, the flushes that it
/// makes in each save folder and the kilobytes that it reads there. Nothing is changed as when the call history is
/// left.
enum class Commits { One, All, Nothing };
Figures MeasureCommits(Drive::Driver& game, Commits commits);

}  // namespace Nimbra::Bench
