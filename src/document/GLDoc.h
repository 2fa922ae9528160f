#pragma once
// The program's one document: the current, undo and spare boards, the
// description of the last file read, the evolve state and slow-motion
// speed, and every board-wide command (evolution, buffers, seeding, files).
// It reports to the screen through its DocReports and the CellPainter it is
// given, and asks the desktop for the rest (the pump, the clock, dialogs)
// through its DocDesktop.
//
// Evolution runs inside the command handlers: OnGo and OnSlowMotion loop
// while the evolve state keeps their value, and every generation pumps the
// desktop's events, so any command (a nested Go!, Stop, a random fill, closing
// the document) can arrive re-entrantly from inside a generation.
//
// Closing: OnCloseDocument stops every loop and marks the document closed.
// From then on no generation is computed, and the evolution commands neither
// report nor ask the desktop anything again. The object itself must stay
// alive until the command that was running when it closed has returned
// (LoopDepth() is 0 and the outermost handler is back in the event loop);
// only then may the program destroy it.

#include "board/CellPainter.h"
#include "board/LifeField.h"
#include "document/DocDesktop.h"
#include "document/DocReports.h"
#include "document/EvolveState.h"
#include "engine/SettleDetector.h"
#include "patterns/ReaderMessages.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

// What ChangeDish asks when live cells would not fit on the new board.
inline constexpr char kCellsOffNewBoard[] =
    "Some live cells lie outside the new board and will be lost.\nChange the board anyway?";

class GLDoc {
public:
    GLDoc(DocReports& reports, DocDesktop& desktop);
    GLDoc(const GLDoc&) = delete;
    GLDoc& operator=(const GLDoc&) = delete;

    // Where generations draw their changed cells (the board view); none
    // until one is given.
    void SetCellPainter(CellPainter* painter) { m_painter = painter; }

    // --- the current board ---
    const LifeField& Board() const { return m_current; }
    uint8_t GetCell(int x, int y) const { return m_current.GetCell(x, y); }
    void SetCell(int x, int y, uint8_t value) {
        m_population += value - m_current.GetCell(x, y);
        m_current.SetCell(x, y, value);
        m_settling.Restart();
    }
    void SetTick(int32_t n) { m_current.tick = n; }
    int32_t GetTick() const { return m_current.tick; }
    // Puts a whole board, its tick included, in place of the current one:
    // the board is counted and watched afresh as one set anew (BoardsSet),
    // the document is modified, all views update and the ticks show. No
    // undo snapshot: SaveUndo first where the change is to be undone.
    void SetBoard(const LifeField& board);
    // The undo snapshot and the spare board.
    const LifeField& UndoBoard() const { return m_undo; }
    const LifeField& SpareBoard() const { return m_spare; }

    void SaveUndo();       // m_undo <- m_current
    void Evolve();         // one generation, painted, then the pump
    void ShowTicks();      // the current tick to the ticks pane, then RefreshStatus
    void RefreshStatus();  // status panes and command states to the screen now

    // --- evolution control ---
    void OnGo();
    void OnSlowMotion();
    void OnSingleStep();
    void OnStop();
    void OnSetSlowSpeed();
    void OnBenchmark();
    // Runs `generations` generations unwatched, on the packed board, after
    // one undo snapshot. After each chunk progress(done) is told the
    // generations done so far (it may let the user's events run); when it
    // returns false the jump stops there and keeps them. Then the changed
    // cells are drawn in one batch and the ticks shown. Returns how many
    // generations were done.
    // Never past tick 2,147,483,647: the count is cut to what is left.
    uint64_t OnJumpAhead(uint64_t generations, const std::function<bool(uint64_t done)>& progress);
    // Whether jumps skip what repeats once the board comes back (the
    // default); without, they compute every generation (JumpOptions).
    void SetJumpSkipsRepeats(bool skip) { m_jumpSkipsRepeats = skip; }

    EvolveState GetEvolveState() const { return m_evolveState; }
    // The slow-motion delay setting, 0 (none) .. 10 (longest); 5 at start.
    // Slow Motion waits kSlowMotionStepMicroseconds per step of it before
    // each generation.
    void SetSlowSpeed(int speed) { m_slowSpeed = speed; }
    static constexpr int64_t kSlowMotionStepMicroseconds = 50'000;

    // Go! and Slow Motion loops and benchmark runs under way, nested ones
    // included.
    int LoopDepth() const { return m_loopDepth; }

    // The live cells of the current board, kept up to date by SetCell, by
    // every generation and by every change of the whole board.
    int Population() const { return m_population; }

    // Counts the times the board was set anew: opened, new, cleared, seeded
    // (random fill, agar) or set up for the benchmark. What watches the
    // board since it was set starts again when this changes.
    uint32_t BoardsSet() const { return m_boardsSet; }

    // Count the undo snapshots taken and the times Undo swapped the board
    // with its snapshot: what keeps a record of the board (the population
    // plot) keeps one for the snapshot too and swaps them along.
    uint32_t UndoSnapshots() const { return m_undoSnapshots; }
    uint32_t Undos() const { return m_undos; }

    // While Go! or Slow Motion runs, the document watches for the board to
    // settle (a still life or an oscillator of period up to 1,000) and tells
    // the screen once; with this set it also stops the run there.
    void SetStopWhenSettled(bool stop) { m_stopWhenSettled = stop; }
    bool StopsWhenSettled() const { return m_stopWhenSettled; }
    // Where the watched run settled, until the board changes other than by
    // a generation; nothing before a run has settled.
    const std::optional<SettledAt>& Settled() const { return m_settling.Settled(); }

    // --- buffers and seeding ---
    void OnUndo();
    void OnCopyToSpare();
    void OnSwapSpare();
    void OnClearField();
    // Every playable cell live with this chance in percent (the Random
    // commands: 10 to 100).
    void RandomFill(int percent);
    void OnAgar();
    // Puts the current board on another dish (size, edges, rule), its live
    // cells kept centred: cell (x, y) moves by the difference between the
    // centre cells (W / 2, H / 2) of the two boards. When some live cells
    // would fall off the new board, the desktop is asked first; No changes
    // nothing. Otherwise one undo snapshot, and the board is set anew with
    // its tick kept. False when nothing changed (an invalid dish, the same
    // dish, or No).
    bool ChangeDish(const Dish& dish);

    // --- description and companion ---
    void ShowDescription();
    void LaunchCompanion();
    bool HasDescription() const { return !m_description.empty(); }
    // The description of the last file read ("#D" lines and the like, CR LF
    // after each), its full path and its file name; all empty before a file
    // was read to its end, and after Clear field.
    const std::string& Description() const { return m_description; }
    const std::string& FilePath() const { return m_filePath; }
    const std::string& FileName() const { return m_fileName; }

    // --- life cycle ---
    void DeleteContents();
    bool OnNewDocument();
    // Opens and reads a pattern file into the document. A file that cannot be
    // opened is reported and leaves everything as it was.
    // Only a file read to its end becomes the document's file (its title and
    // Save's target): after a read that stopped they stay as they were, so
    // that Save never writes a board read only in part over that file.
    bool OnOpenDocument(const std::string& path);
    // Whether the last file opened was read to its end and became the
    // document's file.
    bool LastOpenAdopted() const { return m_lastOpenAdopted; }
    // Whether Save must ask for a name before it writes the document's file:
    // the board may hold less than that file (cells fell off the board, or
    // the file may be cut short), or, after a read that stopped, holds what
    // that read left rather than the file's board. Any save clears it.
    bool SaveMustAsk() const { return m_saveMustAsk; }
    // Writes the board to path; the old file stays untouched on any failure,
    // which is reported.
    bool OnSaveDocument(const std::string& path);
    // Stops every loop and closes the description window; from then on the
    // document computes nothing and leaves the screen and the desktop alone.
    void OnCloseDocument();
    bool IsClosed() const { return m_closed; }

    // Reading and writing the pattern format over streams. A read that runs
    // to its end records path (made absolute; empty for a stream that is no
    // file) and its file name as the last file read.
    ReadOutcome Serialize(std::istream& in, const std::string& path);
    void Serialize(std::ostream& out);

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // Where Save writes, and the title it gives ("Untitled" before any file).
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& path) { m_pathName = path; }
    std::string GetTitle() const;

    // Seeds the board's random generator (OnNewDocument seeds from the time).
    void SeedRandom(uint32_t seed) { m_randomState = seed; }

private:
    int NextRandom();  // 15-bit values, 0..32767
    // Waits out the delay before a slow-motion generation, dispatching the
    // user's events meanwhile; false when the loop has to end instead.
    bool WaitBeforeSlowGeneration(int64_t delayMicroseconds);
    void FinishBoardChange();  // modified, all views, ticks
    void DrawChangesSince(const LifeField& before);  // the cells that differ, in one batch
    // The board changed other than by a generation: count its cells again,
    // and settling is watched from it afresh.
    void BoardReplaced();
    // Feeds the board to the settle detector during a run.
    void WatchForSettling();

    std::string m_description;  // "#D" lines of the last file read, CR LF after each
    std::string m_filePath;     // full path of the last file read to its end
    std::string m_fileName;     // its file name
    LifeField m_current;
    LifeField m_undo;
    LifeField m_spare;

    DocReports& m_reports;
    DocDesktop& m_desktop;
    CellPainter* m_painter = nullptr;
    EvolveState m_evolveState = kEvolveStopped;
    int m_slowSpeed = 5;
    bool m_modified = false;
    bool m_closed = false;
    int m_loopDepth = 0;
    int m_population = 0;
    uint32_t m_boardsSet = 0;
    uint32_t m_undoSnapshots = 0;
    uint32_t m_undos = 0;
    bool m_stopWhenSettled = false;
    bool m_jumpSkipsRepeats = true;
    SettleDetector m_settling;
    std::string m_pathName;
    bool m_lastOpenAdopted = false;
    bool m_saveMustAsk = false;
    uint32_t m_randomState = 1;
};
