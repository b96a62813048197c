/*
 * Writes a gnuplot script into the report folder and runs gnuplot on it to draw the cash balance,
 * the ads per hour and the time to each milestone. The script only refers to report.csv,
 * ads-per-hour.dat and tiers.csv, so these must be there first, with the columns assumed here.
 * drawPlots returns nullopt on success and otherwise a message for the user.
 */
#include "sim/Plots.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "sim/Milestones.h"
#include "sim/PlayerResult.h"

// POSIX leaves it to the program to declare this; it passes the present environment on to gnuplot.
extern char** environ;

namespace game::sim {

namespace {

/// A gnuplot string: single quotes, where only a doubled quote stands for itself.
std::string quoted(const std::filesystem::path& path) {
    // A folder called it's comes out as 'it''s'.
    std::string text = "'";
    for (char c : path.string()) text += c == '\'' ? std::string("''") : std::string(1, c);
    return text + "'";
}

/// The CSV column (from 1) of a metric's median; p10 and p90 follow it.
int medianColumn(Metric metric) { return 2 + 3 * static_cast<int>(metric); }

void writeScript(std::ostream& gp, const std::filesystem::path& folder) {
    // CashBalance is metric 20, so its median is column 62, with p10 in 63 and p90 in 64.
    const int cash = medianColumn(Metric::CashBalance);
    gp << "set terminal pngcairo size 900,540 font 'Noto Sans,11'\n"
          "set datafile separator ','\n"
          "set grid\nset key top left\n";
    // "every ::1" skips the heading row, and an empty file name in a plot command means the file
    // named before it.
    gp << "set output " << quoted(folder / "balance.png") << "\n"
       << "set title 'Cash balance over play time (median, 10th to 90th percentile)'\n"
          "set xlabel 'hours of play'\nset ylabel 'cash balance'\n"
       << "plot " << quoted(folder / "report.csv") << " every ::1 using 1:" << cash + 1 << ':' << cash + 2
       << " with filledcurves lc rgb '#b0d0f0' title 'p10-p90', '' every ::1 using 1:" << cash
       << " with linespoints lw 2 lc rgb '#1060b0' title 'median'\n";
    // Settings last until changed: this graph switches to whitespace-separated data, so the
    // milestone graphs after it must set the comma again.
    gp << "set output " << quoted(folder / "ads.png") << "\n"
       << "set title 'Ads shown per hour of play (median player)'\n"
          "set xlabel 'hour of play'\nset ylabel 'ads in that hour'\n"
          "set datafile separator whitespace\nset style data histogram\nset style fill solid 0.8\nset boxwidth 0.8\n"
          "set yrange [0:*]\nset key below\n"
       << "plot " << quoted(folder / "ads-per-hour.dat")
       << " using 2:xtic(1) title 'rewarded' lc rgb '#2a9d3a', '' using 3 title 'interstitial' lc rgb '#d08020'\n";
    // Two graphs, one above the other: hours of play and calendar days to each milestone. A
    // milestone nobody reached has empty fields in tiers.csv and leaves its place empty.
    gp << "set terminal pngcairo size 1100,900 font 'Noto Sans,10'\n"
       << "set output " << quoted(folder / "tiers.png") << "\n"
       << "unset title\nset datafile separator ','\nset key inside top left\nset style fill solid 0.8\nset boxwidth "
          "0.6\n"
          "set yrange [0:*]\nset xtics rotate by -40 left noenhanced\n"
       << "set xrange [-0.7:" << static_cast<double>(milestones().size()) - 0.3
       << "]\n"
          "set multiplot layout 2,1 title 'Time to each withdrawal tier, step and queue end (players who reached "
          "it)'\n";
    // Column 0 is the row number, so the first milestone stands at x = 0, which the xrange above
    // allows for. The number in each pair is the median's column in tiers.csv, followed by p10 and
    // p90: 5 to 7 for hours, 8 to 10 for days.
    for (const auto& [ylabel, median] : {std::pair{"hours of play", 5}, std::pair{"calendar days", 8}})
        gp << "set ylabel '" << ylabel << "'\nset xlabel 'milestone'\n"
           << "plot " << quoted(folder / "tiers.csv") << " every ::1 using 0:" << median
           << ":xtic(1) with boxes lc rgb '#7050b0' title 'median', '' every ::1 using 0:" << median << ':'
           << median + 1 << ':' << median + 2 << " with yerrorbars lc rgb 'black' pt 0 title 'p10-p90'\n";
    // Completes the page that holds both graphs.
    gp << "unset multiplot\n";
}

}  // namespace

std::optional<std::string> drawPlots(const std::string& folder) {
    const std::filesystem::path script = std::filesystem::path(folder) / "plots.gp";
    {
        // The inner block closes the file, and so flushes it, before gnuplot opens it.
        std::ofstream gp(script);
        writeScript(gp, std::filesystem::path(folder));
        if (!gp) return "cannot write " + script.string();
    }
    // No shell: the folder name reaches gnuplot only as one argument and quoted strings.
    std::string program = "gnuplot", path = script.string();
    // The argument list takes writable char pointers and must end with null; the two strings own
    // the text and outlive the call.
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "gnuplot", nullptr, nullptr, argv, environ) != 0)
        return "gnuplot is not installed (Debian package gnuplot-nox); the CSV is written, the plots are not";
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Catches a gnuplot that started but stopped on an error in the script or its data, as well as
    // one ended by a signal.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "gnuplot could not draw " + script.string();
    return std::nullopt;
}

}  // namespace game::sim
