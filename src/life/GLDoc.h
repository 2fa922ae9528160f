#pragma once
// The program's one document: the four boards, the description of the last
// file read, and every board-wide command (evolution, buffers, seeding,
// files). It reaches the screen only through its DocHost.

#include "life/DocHost.h"
#include "life/LifeField.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class GLDoc {
public:
    explicit GLDoc(DocHost& host);
    GLDoc(const GLDoc&) = delete;
    GLDoc& operator=(const GLDoc&) = delete;

    // --- cells of the current board ---
    uint8_t GetCell(int x, int y) const { return m_current.GetCell(x, y); }
    void SetCell(int x, int y, uint8_t value) { m_current.SetCell(x, y, value); }
    void SetTick(int32_t n) { m_current.tick = n; }
    int32_t GetTick() const { return m_current.tick; }

    void SaveUndo();       // m_undo <- m_current
    void Evolve();         // one generation, painted, then the pump
    void ShowTicks();      // ticks text from the current tick, then RefreshStatus
    void RefreshStatus();  // status panes and command states to the screen now

    // --- evolution control ---
    void OnGo();
    void OnSlowMotion();
    void OnSingleStep();
    void OnStop();
    void OnSetSlowSpeed();
    void OnBenchmark();

    // --- buffers and seeding ---
    void OnUndo();
    void OnCopyToSpare();
    void OnSwapSpare();
    void OnClearField();
    void RandomFill(int percent);
    void OnRandom10();
    void OnRandom20();
    void OnRandom30();
    void OnRandom40();
    void OnRandom50();
    void OnRandom60();
    void OnRandom70();
    void OnRandom80();
    void OnRandom90();
    void OnRandom100();
    void OnAgar();

    // --- description and companion ---
    void ShowDescription();
    void LaunchCompanion();
    bool HasDescription() const { return !m_description.empty(); }

    // --- life cycle ---
    void DeleteContents();
    bool OnNewDocument();
    // Opens and reads a pattern file into the document. A file that cannot be
    // opened is reported through the host and leaves everything as it was.
    bool OnOpenDocument(const std::string& path);
    // Writes the board to path; the old file stays untouched on any failure,
    // which is reported through the host.
    bool OnSaveDocument(const std::string& path);
    void OnCloseDocument();
    bool SaveModified() { return true; }
    bool IsClosed() const { return m_closed; }

    // Reading and writing the pattern format over streams.
    void Serialize(std::istream& in);
    void Serialize(std::ostream& out);

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // The framework's save path and title ("Untitled" before any file).
    const std::string& GetPathName() const { return m_pathName; }
    std::string GetTitle() const;

    // Seeds the board's random generator (OnNewDocument seeds from the time).
    void SeedRandom(uint32_t seed) { m_randomState = seed; }

    DocHost& Host() { return m_host; }

    std::string m_description;  // "#D" lines of the last file read, CR LF after each
    std::string m_filePath;     // full path of the last file read to its end
    std::string m_fileName;     // its file name
    LifeField m_current;
    LifeField m_undo;
    LifeField m_spare;
    LifeField m_swap;

private:
    int NextRandom();  // 15-bit values, 0..32767
    void SwapBoards(LifeField& a, LifeField& b);

    DocHost& m_host;
    bool m_modified = false;
    bool m_closed = false;
    std::string m_pathName;
    uint32_t m_randomState = 1;
};
