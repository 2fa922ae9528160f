#include "document/GLDoc.h"

#include "engine/Population.h"

#include <ctime>
#include <filesystem>

GLDoc::GLDoc(DocReports& reports, DocDesktop& desktop) : m_reports(reports), m_desktop(desktop) {}

void GLDoc::SaveUndo() {
    m_undo = m_current;
    ++m_undoSnapshots;
}

void GLDoc::ShowTicks() {
    // Every change of the whole board, and every press of the mouse, ends
    // here: the moment to count the board again.
    BoardReplaced();
    m_reports.SetTicks(m_current.tick);
    RefreshStatus();
}

void GLDoc::BoardReplaced() {
    m_population = LiveCells(m_current);
    m_settling.Restart();
}

void GLDoc::RefreshStatus() { m_reports.RefreshStatus(); }

void GLDoc::ShowDescription() {
    m_reports.CloseDescriptionWindow();
    if (!m_description.empty()) m_reports.OpenDescriptionWindow(m_description, m_fileName);
}

void GLDoc::LaunchCompanion() {
    if (m_filePath.empty()) return;
    m_desktop.StartCompanion(m_filePath);
}

void GLDoc::DeleteContents() {
    m_current.Clear();
    m_undo.Clear();
    m_spare.Clear();
    ++m_boardsSet;
    BoardReplaced();
}

bool GLDoc::OnNewDocument() {
    // A new document starts cleared, without a path and unmodified.
    DeleteContents();
    m_pathName.clear();
    m_saveMustAsk = false;
    m_modified = false;

    SaveUndo();
    SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
    m_description.clear();
    return true;
}

void GLDoc::OnCloseDocument() {
    if (m_closed) return;
    m_evolveState = kEvolveStopped;
    m_reports.CloseDescriptionWindow();
    m_closed = true;
}

std::string GLDoc::GetTitle() const {
    if (m_pathName.empty()) return "Untitled";
    return std::filesystem::path(m_pathName).filename().string();
}
