// The document's pattern files: opening, reading, saving.
#include "document/GLDoc.h"

#include "fileio/FileIO.h"
#include "patterns/Life105.h"
#include "patterns/PatternFormats.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The reader's messages go to the user as message boxes, its questions as
// questions with Yes and No.
class ReportedMessages : public ReaderMessages {
public:
    ReportedMessages(DocReports& reports, DocDesktop& desktop) : m_reports(reports), m_desktop(desktop) {}
    void Show(const std::string& text) override { m_reports.ShowMessage(text); }
    bool Ask(const std::string& question) override { return m_desktop.AskYesNo(question); }

private:
    DocReports& m_reports;
    DocDesktop& m_desktop;
};

std::string FullPath(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return {};
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(path), ec);
    if (ec) return path;
    return full.lexically_normal().string();
}

std::string FileProblem(const char* headline, const std::string& error, const std::string& path) {
    return std::string(headline) + "\n\n" + (error.empty() ? path : error);
}

}  // namespace

ReadOutcome GLDoc::Serialize(std::istream& in, const std::string& path) {
    SetTick(0);
    ShowTicks();
    ReportedMessages messages(m_reports, m_desktop);
    const ReadOutcome outcome = ReadPattern(in, path, m_current, m_description, messages);
    BoardReplaced();  // with the cells read, also from a read that stopped
    // The board as read is the one whose record starts here, not the cleared
    // board shown while reading.
    ++m_boardsSet;
    if (!RanToTheEnd(outcome)) return outcome;
    m_filePath = FullPath(path);
    m_fileName = m_filePath.empty() ? std::string()
                                    : std::filesystem::path(m_filePath).filename().string();
    ShowDescription();
    return outcome;
}

void GLDoc::Serialize(std::ostream& out) {
    m_description.clear();
    WriteLife105(out, m_current);
}

bool GLDoc::OnOpenDocument(const std::string& path) {
    std::ifstream in;
    std::string error;
    if (!OpenPatternFile(path, in, error)) {
        m_reports.ShowMessage(FileProblem("Cannot open file!", error, path));
        return false;
    }
    DeleteContents();
    const ReadOutcome outcome = Serialize(in, path);  // reports its own problems
    SetModifiedFlag(false);
    m_lastOpenAdopted = RanToTheEnd(outcome);
    if (m_lastOpenAdopted) m_pathName = path;
    // Unless the board holds the whole file, Save asks before it replaces the
    // document's file: this one, which may hold more than the board, or after
    // a read that stopped the one before, whose board is gone.
    m_saveMustAsk = outcome != ReadOutcome::Complete;
    m_desktop.DiscardOneMouseEvent();
    return true;
}

bool GLDoc::OnSaveDocument(const std::string& path) {
    // Everything is written to memory first, so that a failing save changes
    // nothing: not the old file, not the description, not the flags.
    std::ostringstream out;
    const SaveFormat format = SaveFormatForPath(path);
    WritePattern(out, m_current, format, path, m_description);
    std::string error;
    if (!WriteFileReplacing(path, out.str(), error)) {
        m_reports.ShowMessage(FileProblem("Cannot save file!", error, path));
        return false;
    }
    // A Life 1.05 file carries no description, so saving one empties it.
    // RLE and plaintext files keep it as comments: it stays, and the next
    // save writes it again.
    if (format == SaveFormat::Life105) m_description.clear();
    SetModifiedFlag(false);
    m_pathName = path;
    m_saveMustAsk = false;
    return true;
}
