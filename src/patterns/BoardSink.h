#pragma once
// The sink that puts a pattern on the board: it gives the board the rule and
// grid the file declares, offers to enlarge a board the pattern does not
// fit, and sets the cells live.

#include "board/LifeField.h"
#include "patterns/CellSink.h"
#include "patterns/ReaderMessages.h"

#include <cstdint>
#include <optional>
#include <string>

// What a read takes as given about the board, whatever the file declares
// (the command line's --board, --edges and --rule). A given size is never
// enlarged.
struct DishChoice {
    std::optional<int> width;  // with height: both or neither
    std::optional<int> height;
    std::optional<Edges> edges;
    std::optional<LifeRule> rule;
};

// The side a board grows to for a pattern that needs need cells across: need
// and a margin of 32, rounded up to a multiple of 64, never less than side,
// at most Dish::kMaxSide.
int EnlargedSide(int side, int64_t need);

// The question before enlarging the board, e.g. "The pattern is 1200 × 900
// cells and does not fit on the board (300 × 200).\nEnlarge the board to
// 1280 × 960?"
std::string EnlargeQuestion(int64_t patternWidth, int64_t patternHeight, const Dish& from, const Dish& to);

// Sets cells live on the board; cells that fall off it are dropped and
// remembered, for the reader's "too big" warning. File (0, 0) is the board's
// centre cell (W/2, H/2).
class BoardSink final : public CellSink {
public:
    // The board is empty. Questions go to messages.
    BoardSink(LifeField& board, ReaderMessages& messages, const DishChoice& choice = {});

    // Gives the board the declared rule, and the declared grid's size and
    // edges (both as the choice allows). A pattern without a grid that does
    // not fit the board (by the declared rectangle, or else the one measured)
    // brings the question whether to enlarge it; Yes enlarges it, keeping
    // its edges and rule.
    BoardFrame Prepare(const Declaration& declared) override;

    // The rectangle of the pattern measured before the read, for a reader
    // that declares none.
    void SetMeasured(const Declaration& measured) { m_measured = measured; }

    void LiveRun(int64_t x, int64_t y, int64_t count) override;
    void Cells(int64_t x, int64_t y, const uint8_t* states, int64_t count) override;

    bool TooBig() const { return m_tooBig; }

private:
    // The dish to read onto when the pattern of extent does not fit dish,
    // asked for; dish itself otherwise.
    Dish Enlarged(const Dish& dish, const Declaration& extent);

    LifeField& m_board;
    ReaderMessages& m_messages;
    DishChoice m_choice;
    Declaration m_measured;
    BoardFrame m_frame;
    bool m_tooBig = false;
};
