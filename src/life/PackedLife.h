#pragma once
// A board for generations nobody watches: petrisso-cli, jumping ahead, finding
// where a board settles. It stays bit-packed from one generation to the next
// and is unpacked only when a LifeField is needed again; nothing is reported
// cell by cell (the painted step, ComputeGeneration, does that).
//
// Same rule, border and tick as ComputeGeneration: rule 23/3 on 300 x 200
// cells inside a dead border, the tick up by one per generation (wrapping
// around past 2^31 - 1 instead of overflowing).
//
// How: every row is five 64-bit words, cell x at bit (x - 1) % 64 of word
// (x - 1) / 64, and the rows of one word column lie one after the other, so
// four rows make one 256-bit vector. The next generation goes into a second
// plane that still holds the generation before; a block of 64 x 4 cells is
// computed only when it or a neighbouring block differed from two generations
// before, so still lifes and period-2 oscillators cost nothing, and a board
// that has become all of those finishes a run of any length at once.
// A plain value: copying it copies the board and what is known about it.

#include "board/LifeField.h"

#include <cstdint>

class PackedLife {
public:
    static constexpr int kWords = 5;           // 64-bit words per row: 320 bits for 300 cells
    static constexpr int kBlocksPerWord = 50;  // 4-row blocks: rows 1..200

    PackedLife();  // every cell dead, tick 0
    explicit PackedLife(const LifeField& board) { Load(board); }

    // Packs the playable cells of board and its tick (any non-zero cell is live).
    void Load(const LifeField& board);
    // Writes every cell of board, the border dead, and the tick.
    void Store(LifeField& board) const;

    // Computes the next `generations` generations.
    void Run(uint64_t generations);
    // Computes up to `generations` generations, stopping after the first whose
    // board has the same live cells as target; same tells whether it did.
    // Returns how many were computed. A difference is looked for first where
    // the last one was found, so most comparisons end at one block of cells.
    uint64_t RunUntilSame(const PackedLife& target, uint64_t generations, bool& same);
    // The board comes back every P generations and `generations` is a
    // multiple of P: counts them as run, the tick up by as many, without
    // computing them.
    void SkipCycles(uint64_t generations) { m_tick += static_cast<uint32_t>(generations); }

    int32_t Tick() const { return static_cast<int32_t>(m_tick); }
    int Population() const;  // live cells
    bool IsLive(int x, int y) const;  // x 1..300, y 1..200
    // The same live cells; ticks are not compared.
    bool SameCells(const PackedLife& other) const;
    // Of the live cells only: equal boards have equal hashes.
    uint64_t Hash() const;
    // The last generation changed nothing that the one before had not: from
    // here the board stays or alternates between two boards for ever.
    bool RepeatsEveryTwo() const;

    // Layout of a plane, public for the implementation's helpers: word w of
    // row y at w * kStride + kRowOffset + y (y 0..201), with an all-dead word
    // column on either side (w = -1 and 5, stored at 0 and 6) and dead rows 0
    // and 201, so that neighbours outside the board read as dead. kRowOffset
    // puts row 1 on a 32-byte boundary.
    static constexpr int kRowOffset = 3;
    static constexpr int kStride = 208;
    static constexpr int kPlaneWords = (kWords + 2) * kStride;

private:
    const uint64_t* Plane() const { return m_planes[m_current]; }

    alignas(32) uint64_t m_planes[2][kPlaneWords];
    int m_current = 0;  // the plane of the current generation; the other holds the one before
    // Bit b of m_differs[w]: block b of word column w differs from two
    // generations before (or may: all set after Load).
    uint64_t m_differs[kWords];
    uint32_t m_tick = 0;
};
