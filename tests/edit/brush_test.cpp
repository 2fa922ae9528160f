/*
 * Checks the brush's quarter turn, its two mirrors, building from a cell list and the preset
 * patterns. Most cases fill the whole cell array with noise first, so they also show what each
 * operation does to cells outside the width by height rectangle. Rows are written as strings of X
 * and dot through the test helpers. The preset cases also run the patterns through
 * ComputeGeneration on a LifeField.
 */
#include "edit/Brush.h"
#include "edit/Presets.h"
#include "engine/Generation.h"
#include "support/EditFakes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Fills every cell of the array, inside and outside the rectangle in use,
// with a reproducible mix of 0 and 1.
void FillNoise(Brush& b, uint32_t seed) {
    // Covers every element of the array, not only the width by height rectangle, so leftovers
    // beyond the rectangle are noise too.
    for (uint8_t& c : b.cells) {
        // A linear congruential step with one fixed seed gives the same mix on every run; bit 16
        // of each state becomes the cell value.
        seed = seed * 1103515245u + 12345u;
        c = (seed >> 16) & 1;
    }
}

// Width and height are set after the fill, so the rectangle in use and the leftovers around it
// both hold noise.
std::unique_ptr<Brush> NoisyBrush(int w, int h, uint32_t seed) {
    auto b = std::make_unique<Brush>();
    FillNoise(*b, seed);
    b->width = w;
    b->height = h;
    return b;
}

bool SameArray(const Brush& a, const Brush& b) {
    // Compares the whole array byte for byte, leftovers included, unlike RowsOf, which sees only
    // the rectangle.
    return std::memcmp(a.cells, b.cells, sizeof a.cells) == 0;
}

}  // namespace

TEST(BrushRotate, TurnsPresetsClockwise) {
    struct Case {
        PresetId preset;
        Rows turned;
    } cases[] = {
        {kPresetLeftGlider, {"XX.", "X.X", "X.."}},
        {kPresetLeftSpaceship, {"XXX.", "X..X", "X...", "X...", ".X.."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetPresetPicture(c.preset).name);
        auto b = std::make_unique<Brush>();
        BuildPresetBrush(c.preset, *b);
        b->RotateClockwise();
        EXPECT_EQ(RowsOf(*b), c.turned);
    }
}

TEST(BrushRotate, QuarterTurnMapsEveryCellAndClearsLeftovers) {
    // Sizes up to the 200-column limit, each over an array full of leftovers.
    const int sizes[][2] = {{1, 1}, {3, 7}, {36, 9}, {1, 200}, {200, 1}, {200, 200}, {150, 200}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s[0] << " x " << s[1]);
        const int w = s[0], h = s[1];
        // The seed depends on the size, so each case gets a different pattern.
        auto original = NoisyBrush(w, h, 7u + w * 31u + h);
        // A copy, so the untouched original stays to compare against.
        auto b = std::make_unique<Brush>(*original);

        b->RotateClockwise();
        ASSERT_EQ(b->width, h);
        ASSERT_EQ(b->height, w);
        bool mapped = true, outsideDead = true;
        for (int x = 0; x < Brush::kMaxWidth; ++x) {
            for (int y = 0; y < Brush::kMaxHeight; ++y) {
                if (x < h && y < w) {
                    // The cell turned to (x, y) comes from (y, h - 1 - x). For a 3 x 7 brush,
                    // turned cell (0, 0) holds original (0, 6), the bottom-left cell.
                    mapped &= b->GetCell(x, y) == original->GetCell(y, h - 1 - x);
                } else {
                    // Everything outside the new rectangle must be cleared, so the noise left
                    // outside does not show up as brush cells.
                    outsideDead &= b->GetCell(x, y) == 0;
                }
            }
        }
        EXPECT_TRUE(mapped);
        EXPECT_TRUE(outsideDead);

        // Three more quarter turns make a full turn and must give back the first rectangle and
        // size.
        b->RotateClockwise();
        b->RotateClockwise();
        b->RotateClockwise();
        ASSERT_EQ(b->width, w);
        ASSERT_EQ(b->height, h);
        EXPECT_EQ(RowsOf(*b), RowsOf(*original));
    }
}

TEST(BrushRotate, RefusesBrushesWiderThanTwoHundred) {
    // Each width is over 200. The turn is refused and leaves size and every array byte as they
    // were.
    const int sizes[][2] = {{201, 1}, {201, 200}, {250, 10}, {300, 200}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s[0] << " x " << s[1]);
        auto original = NoisyBrush(s[0], s[1], 99u + s[0]);
        auto b = std::make_unique<Brush>(*original);
        b->RotateClockwise();
        EXPECT_EQ(b->width, s[0]);
        EXPECT_EQ(b->height, s[1]);
        EXPECT_TRUE(SameArray(*b, *original));  // leftovers included
    }
}

TEST(BrushFlip, MirrorsTheRectangleAndLeavesLeftoversAlone) {
    // Includes 300 x 200 and 299 x 199, so both even and odd lengths are mirrored at the largest
    // size used here.
    const int sizes[][2] = {{1, 1}, {1, 5}, {5, 1}, {3, 3}, {4, 7}, {7, 4}, {300, 200}, {299, 199}};
    for (const auto& s : sizes) {
        const int w = s[0], h = s[1];
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        auto original = NoisyBrush(w, h, 3u + w * 17u + h);

        auto horiz = std::make_unique<Brush>(*original);
        horiz->FlipHorizontal();
        auto vert = std::make_unique<Brush>(*original);
        vert->FlipVertical();

        bool horizOk = true, vertOk = true;
        for (int x = 0; x < Brush::kMaxWidth; ++x) {
            for (int y = 0; y < Brush::kMaxHeight; ++y) {
                const bool inside = x < w && y < h;
                // Inside the rectangle, x takes the cell from w - 1 - x. With w = 5, column 0
                // takes column 4 and column 2 stays put. Outside it, the noise must be untouched.
                horizOk &= horiz->GetCell(x, y) == (inside ? original->GetCell(w - 1 - x, y) : original->GetCell(x, y));
                vertOk &= vert->GetCell(x, y) == (inside ? original->GetCell(x, h - 1 - y) : original->GetCell(x, y));
            }
        }
        EXPECT_TRUE(horizOk);
        EXPECT_TRUE(vertOk);
        EXPECT_EQ(horiz->width, w);
        EXPECT_EQ(vert->height, h);

        // A second mirror in the same direction must restore the whole array exactly.
        horiz->FlipHorizontal();
        vert->FlipVertical();
        EXPECT_TRUE(SameArray(*horiz, *original));
        EXPECT_TRUE(SameArray(*vert, *original));
    }
}

TEST(BrushFlip, OddSizesKeepTheMiddle) {
    // An odd width of 5 keeps column 2 in place under the horizontal mirror, and an odd height of
    // 3 keeps row 1 under the vertical one.
    Brush b = BrushFromRows({"X.X..", ".XX.X", "..X.."});
    b.FlipHorizontal();
    EXPECT_EQ(RowsOf(b), (Rows{"..X.X", "X.XX.", "..X.."}));
    b.FlipVertical();
    EXPECT_EQ(RowsOf(b), (Rows{"..X..", "X.XX.", "..X.X"}));
}

TEST(BrushBuild, ClearsEverythingThenSetsTheListedCells) {
    auto b = NoisyBrush(300, 200, 5);
    // An empty list, with nullptr as the cells: the result is a 12 x 7 rectangle of dead cells,
    // and the noise elsewhere is gone too.
    b->BuildFromCells(0, nullptr, 12, 7);
    EXPECT_EQ(b->width, 12);
    EXPECT_EQ(b->height, 7);
    auto cleared = std::make_unique<Brush>();
    EXPECT_TRUE(SameArray(*b, *cleared));

    // (2, 1) is listed twice and still gives a single live cell.
    const BrushCell list[] = {{0, 0}, {2, 1}, {2, 1}};
    b->BuildFromCells(3, list, 3, 2);
    EXPECT_EQ(RowsOf(*b), (Rows{"X..", "..X"}));

    // Clear sets the size to 0 x 0 and clears the array as well.
    b->Clear();
    EXPECT_EQ(b->width, 0);
    EXPECT_EQ(b->height, 0);
    EXPECT_TRUE(SameArray(*b, *cleared));
}

TEST(BrushPresets, SizesAndCounts) {
    struct Case {
        PresetId preset;
        const char* name;
        int width, height, live;
    } cases[] = {
        {kPresetLeftGlider, "Left Glider", 3, 3, 5},
        {kPresetRightGlider, "Right Glider", 3, 3, 5},
        {kPresetLeftSpaceship, "Left Spaceship", 5, 4, 8},
        {kPresetRightSpaceship, "Right Spaceship", 5, 4, 8},
        {kPresetLeftGliderGun, "Left Glider Gun", 36, 9, 43},
        {kPresetRightGliderGun, "Right Glider Gun", 36, 9, 43},
        {kPresetEater, "Eater", 4, 4, 7},
    };
    // Fails the build if a preset is added without a row here.
    static_assert(std::size(cases) == kPresetCount);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built over a noisy array, so any cell the preset does not set would have to be cleared.
        auto b = NoisyBrush(300, 200, 11);
        BuildPresetBrush(c.preset, *b);
        EXPECT_STREQ(GetPresetPicture(c.preset).name, c.name);
        EXPECT_EQ(b->width, c.width);
        EXPECT_EQ(b->height, c.height);
        int live = 0, total = 0;
        // live counts cells equal to 1 and total sums every byte. The two agree only if every
        // other cell is 0.
        for (uint8_t v : b->cells) {
            live += v == 1;
            total += v;
        }
        EXPECT_EQ(live, c.live);
        EXPECT_EQ(total, c.live);  // nothing else left in the array
    }
}

TEST(BrushPresets, RightHandPresetsAreTheLeftOnesMirrored) {
    const PresetId pairs[][2] = {
        {kPresetLeftGlider, kPresetRightGlider},
        {kPresetLeftSpaceship, kPresetRightSpaceship},
        {kPresetLeftGliderGun, kPresetRightGliderGun},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(GetPresetPicture(p[0]).name);
        auto left = std::make_unique<Brush>();
        auto right = std::make_unique<Brush>();
        BuildPresetBrush(p[0], *left);
        BuildPresetBrush(p[1], *right);
        // Mirroring the left preset must reproduce the right one over the whole array, not only
        // its rectangle.
        left->FlipHorizontal();
        EXPECT_EQ(left->width, right->width);
        EXPECT_EQ(left->height, right->height);
        EXPECT_TRUE(SameArray(*left, *right));
    }
}

TEST(BrushPresets, PatternsBehaveAsTheirNamesSay) {
    // The eater stands still; the gliders move one cell down and one to
    // their side every four generations.
    struct Case {
        PresetId preset;
        int generations, dx, dy;
    } cases[] = {
        {kPresetEater, 1, 0, 0},
        {kPresetLeftGlider, 4, -1, 1},
        {kPresetRightGlider, 4, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetPresetPicture(c.preset).name);
        auto b = std::make_unique<Brush>();
        BuildPresetBrush(c.preset, *b);
        auto board = std::make_unique<LifeField>();
        // The brush is put at (50, 50), with room on every side for the pattern to move.
        for (int x = 0; x < b->width; ++x)
            for (int y = 0; y < b->height; ++y) board->SetCell(50 + x, 50 + y, b->GetCell(x, y));
        // The per-cell callback is ignored; only the board's cells matter here.
        for (int g = 0; g < c.generations; ++g) ComputeGeneration(*board, [](int, int, uint8_t) {});
        auto expected = std::make_unique<LifeField>();
        for (int x = 0; x < b->width; ++x)
            for (int y = 0; y < b->height; ++y) expected->SetCell(50 + c.dx + x, 50 + c.dy + y, b->GetCell(x, y));
        EXPECT_TRUE(board->SameCells(*expected));
    }
}
