/*
 * Writes the board as one line of text and reads such a line back, keeping what it can. parse cuts
 * the text into fields and the fields into pieces, and passes each piece through a value check and
 * then a capacity check. What fails either check goes to drop, which counts it and keeps a few
 * examples for summary. Reading does not stop at a bad piece.
 */
#include "board/CardHistory.h"

#include <algorithm>
#include <charconv>

#include "board/BoardGeometry.h"
#include "board/CardValues.h"

namespace game {

namespace {
constexpr size_t kExamplesKept = 8;
constexpr size_t kQuotedLength = 16;

// Shortens long pieces so that a damaged string cannot flood the summary: 16 characters are quoted
// whole, while 17 become the first 16 and three dots.
std::string quoted(std::string_view piece) {
    if (piece.size() <= kQuotedLength) return '"' + std::string(piece) + '"';
    return '"' + std::string(piece.substr(0, kQuotedLength)) + "...\"";
}

/// A whole piece of decimal digits naming a card value, or 0.
int cardValueOf(std::string_view piece) {
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character that is no digit, so "8x" reads as 8 with the end
    // before the x, and the end check refuses it. 0 can stand for failure because it is not in the
    // card table.
    if (error != std::errc{} || end != piece.data() + piece.size() || piece.empty() || piece.front() == '-') return 0;
    return CardValues::isCardValue(value) ? value : 0;
}

/// A restored column keeps six cards, and a seventh only with an equal pair to merge: a board
/// is saved with seven in a column only in the moment before that merge.
bool columnAdmits(const std::vector<int>& column, int value) {
    const size_t capacity = BoardGeometry::kColumnCapacity;
    if (column.size() < capacity) return true;
    if (column.size() > capacity) return false;
    // With a full column ending in 8, another 8 is admitted; a 4 is admitted only if two equal
    // neighbours already lie in the column.
    return column.back() == value || std::adjacent_find(column.begin(), column.end()) != column.end();
}

/// Cuts `text` at the next `separator`; the rest stays in `text`.
std::string_view nextPiece(std::string_view& text, char separator, bool& more) {
    const size_t at = text.find(separator);
    // A separator at the very end still promises one more piece: "4_" gives "4" and then an empty
    // piece, which parse drops and counts.
    more = at != std::string_view::npos;
    const std::string_view piece = text.substr(0, at);
    text = more ? text.substr(at + 1) : std::string_view{};
    return piece;
}
}  // namespace

std::string CardHistory::format(const Columns& columns) {
    std::string out;
    for (size_t k = 0; k < columns.size(); ++k) {
        // The separator is written for empty columns too, so a column keeps its position: 2,
        // nothing, 4 and 8, nothing becomes "2++4_8+".
        if (k > 0) out += '+';
        for (size_t i = 0; i < columns[k].size(); ++i) {
            if (i > 0) out += '_';
            out += std::to_string(columns[k][i]);
        }
    }
    return out;
}

CardHistory::Parsed CardHistory::parse(std::string_view text) {
    Parsed parsed;
    bool moreFields = !text.empty();
    // Empty text gives an empty board, and missing fields leave their columns empty; neither
    // counts as a drop.
    for (size_t k = 0; k < parsed.columns.size() && moreFields; ++k) {
        std::string_view field = nextPiece(text, '+', moreFields);
        if (field.empty()) continue;  // an empty column
        bool morePieces = true;
        while (morePieces) {
            const std::string_view piece = nextPiece(field, '_', morePieces);
            const int value = cardValueOf(piece);
            std::vector<int>& column = parsed.columns[k];
            // Capacity is judged against the cards kept so far, so a dropped piece takes no room
            // from those after it.
            if (value == 0) drop(parsed, "column " + std::to_string(k) + " piece", piece);
            else if (!columnAdmits(column, value))
                drop(parsed, "column " + std::to_string(k) + " card beyond capacity", piece);
            else column.push_back(value);
        }
    }
    // The whole remainder counts as one drop, however many fields it holds.
    if (moreFields) drop(parsed, "text after the fourth field", text);
    return parsed;
}

void CardHistory::drop(Parsed& parsed, std::string_view where, std::string_view piece) {
    ++parsed.droppedCount;
    // The count goes on after the examples are full; with 10 drops the summary quotes 8 and ends
    // with "and 2 more".
    if (parsed.droppedExamples.size() < kExamplesKept)
        parsed.droppedExamples.push_back(std::string(where) + " " + quoted(piece));
}

std::string CardHistory::Parsed::summary() const {
    if (droppedCount == 0) return {};
    std::string line = "cardHistory restore dropped " + std::to_string(droppedCount) + ": ";
    for (size_t i = 0; i < droppedExamples.size(); ++i) line += (i > 0 ? ", " : "") + droppedExamples[i];
    if (droppedCount > droppedExamples.size())
        line += ", and " + std::to_string(droppedCount - droppedExamples.size()) + " more";
    return line;
}

}  // namespace game
