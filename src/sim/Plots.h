#pragma once
// The report's pictures, drawn by gnuplot from the CSV and data files in the output folder:
// the cash balance over play time, ads per hour and the play time to each withdrawal tier.
#include <optional>
#include <string>

namespace game::sim {

/// Writes plots.gp into `folder` and runs gnuplot on it; the reason when it could not.
std::optional<std::string> drawPlots(const std::string& folder);

}  // namespace game::sim
