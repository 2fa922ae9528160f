// Finding the cells that change in one generation, bit-parallel.
//
// 1. Pack: every board column becomes one 256-bit word, bit y = row y. Rows
//    outside 1..200 and the border columns 0 and 301 read as 0, so the border
//    is never a neighbour.
// 2. Count: for each column the three vertically adjacent cells are added
//    into a 2-bit sum; three neighbouring column sums added give, for every
//    cell at once, the live cells of its 3 x 3 block (itself included).
//    The cell is live next when that sum is 3, or 4 and the cell is live.
//    Changed cells = next ^ current.
// 3. Transpose: each 64 x 64 block of changed-cell bits that has a change is
//    turned from column words into row words.
// 4. List: the row words are read out in row order into a list of cell
//    indexes, which ComputeGeneration walks.
//
// Steps 2-4 are the same source compiled twice, for the baseline x86-64
// instruction set and for AVX2, picked at run time. The 256-bit word uses the
// compiler's vector extension, so in the AVX2 path each operation on it is a
// single instruction.

#include "life/Generation.h"

#include "life/BitKernels.h"

#include <algorithm>
#include <bit>
#include <cstring>


namespace generation_detail {
namespace {

constexpr int R = LifeField::kRows;
constexpr int kBands = 4;                   // 64-row bands: rows 0..255
constexpr int kGroups = 5;                  // 64-column groups: columns 0..319
constexpr int kColumnWords = 64 * kGroups;

// One board column: bit y of the 256 bits (lane y / 64) is the cell in row y.
typedef uint64_t Column __attribute__((vector_size(32)));

// Rows 1..200: the playable rows.
constexpr Column kPlayableRows = {~uint64_t{1}, ~uint64_t{0}, ~uint64_t{0}, 0x1FF};

// Changed cells as row words, four to a vector: word b of rows[band][group]
// (lane b % 4 of vector b / 4), bit i, is the cell x = 64 * group + i,
// y = 64 * band + b.
typedef Column RowBlocks[kBands][kGroups][16];

// The list handed to ComputeGeneration, with 4 spare entries for the list
// writer, which writes 4 entries at a time.
thread_local uint16_t changeList[LifeField::kWidth * LifeField::kHeight + 4];

// --- 1. Pack -----------------------------------------------------------------
// Both packers store each column word as eight 32-bit pieces; the bits of
// rows 0 and 201 and up are masked off when the word is read.

// Stores 32 bits as the piece-th quarter-lane of a column word.
ALWAYS_INLINE void StorePiece(Column& c, int piece, uint32_t bits) {
    std::memcpy(reinterpret_cast<char*>(&c) + 4 * piece, &bits, sizeof bits);
}

// The bits of 8 cells, first cell lowest: the multiplication moves bit 0 of
// byte i to bit 56 + i without carries.
ALWAYS_INLINE uint32_t PackEightCells(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return static_cast<uint32_t>(((v & 0x0101010101010101) * 0x0102040810204080) >> 56);
}

void PackPortable(const LifeField& board, Column* columns) {
    for (int x = 1; x <= LifeField::kWidth; ++x) {
        const uint8_t* p = board.cells + x * R;
#pragma GCC unroll 7
        for (int piece = 0; piece < 7; ++piece) {
            const int bytes = piece < 6 ? 32 : 16;  // rows 192..207 end the column
            uint32_t bits = 0;
            for (int i = 0; i < bytes; i += 8) bits |= PackEightCells(p + 32 * piece + i) << i;
            StorePiece(columns[x], piece, bits);
        }
        StorePiece(columns[x], 7, 0);
    }
}

#ifdef PETRISSO_HAVE_AVX2_PATH
// Reads rows 0..223 of each column (the last bytes belong to the next column
// and are masked off later; column 300 still ends inside the board).
PETRISSO_AVX2 void PackAvx2(const LifeField& board, Column* columns) {
    for (int x = 1; x <= LifeField::kWidth; ++x) {
        const uint8_t* p = board.cells + x * R;
#pragma GCC unroll 7
        for (int piece = 0; piece < 7; ++piece) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * piece));
            // Bit 0 of each byte moved to the top, then gathered.
            StorePiece(columns[x], piece, _mm256_movemask_epi8(_mm256_slli_epi16(v, 7)));
        }
        StorePiece(columns[x], 7, 0);
    }
}
#endif

// --- 2. Count ----------------------------------------------------------------

// The number of live cells among rows y-1, y, y+1 of a column, 0..3, as the
// bit pair (lo, hi). Rows 0 and 255 of a masked column are 0, so the lanes
// can simply rotate.
ALWAYS_INLINE void ColumnSum(const Column& c, Column& lo, Column& hi) {
    const Column above = (c << 1) | (__builtin_shufflevector(c, c, 3, 0, 1, 2) >> 63);  // row y-1 at y
    const Column below = (c >> 1) | (__builtin_shufflevector(c, c, 1, 2, 3, 0) << 63);  // row y+1 at y
    const Column half = above ^ c;
    lo = half ^ below;
    hi = (above & c) | (half & below);
}

// Where the changes are: bit b of rowsOf[band] for row 64 * band + b, bit g of
// groupsOf[band] for the 64-column group g within the band.
struct ChangeMap {
    uint64_t rowsOf[kBands];
    uint32_t groupsOf[kBands];
};

// Turns columns[1..300] into their changed cells (columns 0 and 301..319
// become 0) and fills the map of where they are.
ALWAYS_INLINE void FindChangedColumns(Column* columns, ChangeMap& map) {
    for (int band = 0; band < kBands; ++band) {
        map.rowsOf[band] = 0;
        map.groupsOf[band] = 0;
    }
    columns[0] = Column{};
    columns[LifeField::kColumns - 1] = Column{};

    // Cells and column sums of the left (0), middle (1) and right (2) columns.
    Column cell1 = columns[1] & kPlayableRows, lo0{}, hi0{}, lo1, hi1;
    ColumnSum(cell1, lo1, hi1);
    for (int g = 0; g < kGroups; ++g) {
        Column any{};
        const int last = std::min(64 * g + 63, LifeField::kWidth);
        for (int x = std::max(64 * g, 1); x <= last; ++x) {
            const Column cell2 = columns[x + 1] & kPlayableRows;
            Column lo2, hi2;
            ColumnSum(cell2, lo2, hi2);
            const Column next = NextState(lo0, hi0, lo1, hi1, lo2, hi2, cell1);
            const Column changed = (next ^ cell1) & kPlayableRows;
            columns[x] = changed;
            any |= changed;
            cell1 = cell2, lo0 = lo1, hi0 = hi1, lo1 = lo2, hi1 = hi2;
        }
        for (int band = 0; band < kBands; ++band) {
            map.rowsOf[band] |= any[band];
            if (any[band] != 0) map.groupsOf[band] |= 1u << g;
        }
    }
    for (int x = LifeField::kColumns - 1; x < kColumnWords; ++x) columns[x] = Column{};
}

// --- 3. Transpose ------------------------------------------------------------

// Transposes a 64 x 64 bit matrix held as 16 vectors of 4 words: bit j of
// word i ends up as bit i of word j. Each round swaps the off-diagonal
// sub-blocks of size `half` inside every block of size 2 * half; the rounds
// with half >= 4 pair whole vectors, the last two pair lanes inside a vector.
ALWAYS_INLINE void Transpose64(Column* a) {
    uint64_t m = 0x00000000FFFFFFFF;
#pragma GCC unroll 4
    for (int half = 32; half >= 4; half >>= 1, m ^= m << half) {
        const int step = half / 4;  // in vectors
#pragma GCC unroll 8
        for (int block = 0; block < 16; block += 2 * step) {
#pragma GCC unroll 8
            for (int k = block; k < block + step; ++k) {
                const Column t = ((a[k] >> half) ^ a[k + step]) & m;
                a[k] ^= t << half;
                a[k + step] ^= t;
            }
        }
    }
    // half = 2: lanes (0, 2) and (1, 3); half = 1: lanes (0, 1) and (2, 3).
    constexpr Column kLow2 = {~uint64_t{0}, ~uint64_t{0}, 0, 0};
    constexpr Column kEven = {~uint64_t{0}, 0, ~uint64_t{0}, 0};
#pragma GCC unroll 16
    for (int k = 0; k < 16; ++k) {
        const Column t = ((a[k] >> 2) ^ __builtin_shufflevector(a[k], a[k], 2, 3, 0, 1)) & 0x3333333333333333 & kLow2;
        a[k] ^= (t << 2) | __builtin_shufflevector(t, t, 2, 3, 0, 1);
        const Column u = ((a[k] >> 1) ^ __builtin_shufflevector(a[k], a[k], 1, 0, 3, 2)) & 0x5555555555555555 & kEven;
        a[k] ^= (u << 1) | __builtin_shufflevector(u, u, 1, 0, 3, 2);
    }
}

// Fills the row words of every band that has a change; blocks without a
// change are cleared.
ALWAYS_INLINE void TransposeChangedBlocks(const Column* changed, const ChangeMap& map, RowBlocks& rows) {
    for (int band = 0; band < kBands; ++band) {
        if (map.rowsOf[band] == 0) continue;
        for (int g = 0; g < kGroups; ++g) {
            Column* block = rows[band][g];
            if ((map.groupsOf[band] >> g & 1) == 0) {
                for (int i = 0; i < 16; ++i) block[i] = Column{};
                continue;
            }
#pragma GCC unroll 16
            for (int i = 0; i < 16; ++i) {
                const Column* c = changed + 64 * g + 4 * i;
                block[i] = Column{c[0][band], c[1][band], c[2][band], c[3][band]};
            }
            Transpose64(block);
        }
    }
}

// --- 4. List -----------------------------------------------------------------

// The row words that hold changes, in row order, each with the cell index of
// its bit 0. At most one per row and group.
struct WordList {
    uint64_t bits[LifeField::kHeight * kGroups];
    uint16_t base[LifeField::kHeight * kGroups];
};

// Writes the cell indexes of every changed cell in row order; returns how many.
ALWAYS_INLINE int ListChanges(const RowBlocks& rows, const ChangeMap& map) {
    // First the words that are not 0; half of them are, and skipping them
    // with a branch would be a coin toss for the processor.
    WordList words;
    int count = 0;
    for (int band = 0; band < kBands; ++band) {
        for (uint64_t rowBits = map.rowsOf[band]; rowBits != 0; rowBits &= rowBits - 1) {
            const int b = std::countr_zero(rowBits);
#pragma GCC unroll 5
            for (int g = 0; g < kGroups; ++g) {
                uint64_t bits;
                std::memcpy(&bits, reinterpret_cast<const char*>(rows[band][g]) + 8 * b, sizeof bits);
                words.bits[count] = bits;
                words.base[count] = static_cast<uint16_t>(64 * g * R + 64 * band + b);
                count += bits != 0;
            }
        }
    }
    // Then their bits, four entries per round, so that the usual word with
    // at most four changes takes no unpredictable branch. Entries past a
    // word's last change are overwritten or lie in the list's spare room; the
    // top bit keeps the count of trailing zeros defined for a spent word.
    uint16_t* out = changeList;
    for (int k = 0; k < count; ++k) {
        uint64_t bits = words.bits[k];
        const int base = words.base[k];
        uint16_t* const end = out + std::popcount(bits);
        do {
#pragma GCC unroll 4
            for (int i = 0; i < 4; ++i) {
                out[i] = static_cast<uint16_t>(base + R * __builtin_ctzll(bits | uint64_t{1} << 63));
                bits &= bits - 1;
            }
            out += 4;
        } while (out < end);
        out = end;
    }
    return static_cast<int>(out - changeList);
}

ALWAYS_INLINE int FindChangesWith(Column* columns) {
    ChangeMap map;
    FindChangedColumns(columns, map);
    RowBlocks rows;
    TransposeChangedBlocks(columns, map, rows);
    return ListChanges(rows, map);
}

int FindChangesBaseline(const LifeField& board) {
    Column columns[kColumnWords];
    PackPortable(board, columns);
    return FindChangesWith(columns);
}

#ifdef PETRISSO_HAVE_AVX2_PATH
PETRISSO_AVX2 int FindChangesAvx2(const LifeField& board) {
    Column columns[kColumnWords];
    PackAvx2(board, columns);
    return FindChangesWith(columns);
}

bool ProcessorHasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
    }();
    return has;
}
#endif

bool forceBaseline = false;

}  // namespace

bool UsesAvx2() {
#ifdef PETRISSO_HAVE_AVX2_PATH
    return !forceBaseline && ProcessorHasAvx2();
#else
    return false;
#endif
}

void ForceBaseline(bool on) { forceBaseline = on; }

ChangeList FindChanges(const LifeField& board) {
#ifdef PETRISSO_HAVE_AVX2_PATH
    if (UsesAvx2()) return {changeList, FindChangesAvx2(board)};
#endif
    return {changeList, FindChangesBaseline(board)};
}

}  // namespace generation_detail
