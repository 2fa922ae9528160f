// The document against files it may not read or write: one clear message,
// a failure returned, and nothing changed, the old file least of all.

#include "common/PermissionsApply.h"
#include "document/GLDoc.h"
#include "support/DocumentSetUp.h"
#include "support/RecordedReports.h"
#include "support/ScriptedDesktop.h"
#include "support/TempFiles.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Write puts each file into the fixture's own folder dir; Read and Entries look afterwards at what
// the filesystem really holds, not at what the document says.
class DocumentHardening : public TempFolderTest {
protected:
    std::string Write(const std::string& name, const std::string& content) { return WriteFileIn(dir, name, content); }
    static std::string Read(const std::string& path) { return ReadWholeFile(path); }
    static std::set<std::string> Entries(const fs::path& folder) { return FolderEntries(folder); }
};

TEST_F(DocumentHardening, AFileWithoutReadPermissionIsReportedAndChangesNothing) {
    const std::string path = Write("secret.lif", "#Life 1.05\r\n0 0\r\n");
    // With no permission bits at all, reading is refused only while PermissionsApply is active;
    // the test is skipped when it cannot be made active.
    fs::permissions(path, fs::perms::none);
    RecordedReports reports;
    ScriptedDesktop desktop;
    GLDoc doc(reports, desktop);
    FillEveryPart(doc, reports);

    bool opened = true;
    {
        // The guard lives only for the one call, so the checks below run without it.
        PermissionsApply permissions;
        if (!permissions.Active()) GTEST_SKIP() << "cannot make permissions apply to root here";
        opened = doc.OnOpenDocument(path);
    }

    EXPECT_FALSE(opened);
    // An ASSERT, so messages[0] is read only when exactly one message came.
    ASSERT_EQ(reports.messages.size(), 1u);
    EXPECT_EQ(reports.messages[0], "Cannot open file!\n\nCannot open \"" + path + "\": Permission denied");
    ExpectEveryPartKept(doc);
    EXPECT_FALSE(reports.ticks.has_value()) << "the ticks pane changed";
    EXPECT_EQ(reports.descriptionOpens.size() + reports.descriptionCloses, 0u);
    EXPECT_EQ(desktop.discardedMouseEvents, 0);
}

TEST_F(DocumentHardening, SavingIntoAReadOnlyFolderKeepsTheOldFile) {
    fs::create_directory(dir / "locked");
    const std::string old = Write("locked/field.lif", "#Life 1.05\r\n#N\r\n1 2\r\n");
    // Read and execute without write: the folder can still be listed and entered, but no entry can
    // be added, removed or renamed in it.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The existing file and a name not yet in the folder cover both ways of saving.
    const std::string targets[] = {old, (dir / "locked" / "other.lif").string()};  // Save, Save As
    // Each target gets a fresh recorder, desktop and document, so counts start at zero every time.
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        RecordedReports reports;
        ScriptedDesktop desktop;
        GLDoc doc(reports, desktop);
        FillEveryPart(doc, reports);

        bool saved = true;
        {
            PermissionsApply permissions;
            if (!permissions.Active()) GTEST_SKIP() << "cannot make permissions apply to root here";
            saved = doc.OnSaveDocument(target);
        }

        EXPECT_FALSE(saved);
        ASSERT_EQ(reports.messages.size(), 1u);
        EXPECT_EQ(reports.messages[0],
                  "Cannot save file!\n\nCannot write \"" + target + "\": Permission denied");
        ExpectEveryPartKept(doc);
        // The old file must still hold its bytes exactly, CR LF included.
        EXPECT_EQ(Read(old), "#Life 1.05\r\n#N\r\n1 2\r\n");
        // The folder must still hold only the old file, with nothing new left beside it.
        EXPECT_EQ(Entries(dir / "locked"), std::set<std::string>{"field.lif"});
    }
}

}  // namespace
