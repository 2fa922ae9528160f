#pragma once
// The application: binds the document, the main frame and the board view,
// opens the file named on the command line or starts an empty document,
// keeps the recent-file list, and carries the application's own commands
// (file open, printer setup, the help boxes and About, exit).

#include "app/QtDocHost.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CMainFrame;
class GLDoc;
class GLView;
class QFileDialog;
class QPrinter;
class QSettings;

// How a file dialog is run: the runner gets the dialog fully set up and
// returns its result code.
using FileDialogRunner = std::function<int(QFileDialog& dialog)>;

// Where the application keeps its settings and how it meets the user; tests
// fill it to answer in place of a user.
struct AppOptions {
    // Where the recent-file list is kept; empty for the user's own settings
    // of the program.
    QString settingsFile{};
    // Empty: the dialog's own exec().
    FileDialogRunner runFileDialog{};
    // Empty: a modal warning box titled "Petrisso" over the main window.
    QtDocHost::MessageSink showMessage{};
    // Empty: a modal question box titled "Petrisso" with Yes and No.
    QtDocHost::QuestionSink askQuestion{};
};

class GLApp : public QObject {
    Q_OBJECT
public:
    explicit GLApp(AppOptions options = {});
    ~GLApp() override;

    // Builds document, frame and view, opens the file (or starts an empty
    // document) and shows the main window. Returns false, without showing
    // the window, when the file cannot be opened: the program then ends.
    bool InitInstance(const QString& fileToOpen = QString());

    GLDoc& Doc() const { return *m_doc; }
    CMainFrame& Frame() const { return *m_frame; }
    GLView& View() const;
    QtDocHost& Host() const { return *m_host; }

    // --- files ---
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // File > Export Picture: asks for a PNG file name and how the picture is
    // drawn, then writes it.
    void OnExportPicture();
    // The open sequence: the document reads the file; once read to its end
    // the file joins the recent-file list (a read that stopped leaves the
    // list, like the title, as it was), the view is initialised again and
    // the title follows. False when the file could not be opened.
    bool OpenDocumentFile(const QString& path);
    // A recent-file entry (0 is the first); an entry that cannot be opened
    // leaves the list.
    void OnOpenRecentFile(int index);
    // A file dropped on the main window.
    void OpenDroppedFile(const QString& path);
    QStringList RecentFiles() const { return m_recentFiles; }

    // The printer of Print, Print Preview and Print Setup, made on first use:
    // what Print Setup chooses, Print uses.
    QPrinter& Printer();

private:
    void RegisterCommands();
    void LoadRecentFileList();
    void AddToRecentFileList(const QString& path);
    void RemoveFromRecentFileList(const QString& path);
    void SaveRecentFileList();
    bool DoSave(const QString& path);
    // A file name from the Open or Save As dialog; empty when cancelled.
    // Both start in the folder of the pattern file opened or saved last;
    // Open also chooses that file's type.
    QString PromptFileName(bool save, const QString& suggested);
    // Runs a file dialog from startFolder (when empty, the folder last used
    // in a dialog) and keeps the folder of the file chosen; empty when
    // cancelled.
    QString RunFileDialog(QFileDialog& dialog, const QString& startFolder = QString());

    AppOptions m_options;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QtDocHost> m_host;
    std::unique_ptr<GLDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    QStringList m_recentFiles;
    QString m_lastDirectory;
    QString m_lastPatternFile;  // opened or saved last, by any route; at first the latest recent file
    bool m_pictureOnePixel = false;  // what Export Picture offers: the last kind chosen
    int m_jumpGenerations = 1000;  // what Jump Ahead offers: the last count asked for
    bool m_started = false;  // the main window has had its first initial update
};
