// The document opens every pattern format and saves the format its file
// name asks for.

#include "document/GLDoc.h"
#include "patterns/Life105.h"
#include "patterns/Rle.h"
#include "engine/support/Boards.h"
#include "support/RecordedReports.h"
#include "support/ScriptedDesktop.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class DocumentFormats : public ::testing::Test {
protected:
    void SetUp() override {
        reports.Watch(doc);
        desktop.Watch(doc);
        dir = fs::temp_directory_path() /
              ("petrisso_formats_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        doc.OnNewDocument();
    }
    void TearDown() override {
        fs::remove_all(dir);
    }

    fs::path dir;
    RecordedReports reports;
    ScriptedDesktop desktop;
    GLDoc doc{reports, desktop};
};

TEST_F(DocumentFormats, OpensEveryFormat) {
    struct Case {
        std::string name;
        std::string content;
        std::string description;
    };
    const std::vector<Case> cases = {
        {"glider.rle", "#N Glider\n#C by hand\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n",
         " Glider\r\n by hand\r\n"},
        {"glider.cells", "!Name: Glider\n.O\n..O\nOOO\n", "Name: Glider\r\n"},
        {"glider.lif", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", ""},
        {"glider", "#Life 1.05\n#D Glider\n#P -1 -1\n.*\n..*\n***\n", " Glider\r\n"},
    };
    for (const Case& c : cases) {
        reports.messages.clear();
        reports.descriptionOpens.clear();
        const std::string path = WriteFileIn(dir, c.name, c.content);
        ASSERT_TRUE(doc.OnOpenDocument(path)) << c.name;
        EXPECT_TRUE(SameBoard(doc.Board(), Glider(149, 99))) << c.name;
        EXPECT_TRUE(reports.messages.empty()) << c.name;
        EXPECT_EQ(doc.Description(), c.description) << c.name;
        EXPECT_EQ(doc.FileName(), c.name) << c.name;
        const std::vector<DescriptionWindow> windows =
            c.description.empty() ? std::vector<DescriptionWindow>{}
                                  : std::vector<DescriptionWindow>{{c.description, c.name}};
        EXPECT_EQ(reports.descriptionOpens, windows) << c.name;
    }
}

TEST_F(DocumentFormats, TheNameDecidesWhereTheContentDoesNot) {
    const std::string content = "#P -1 -1\n*\n";  // a Life 1.05 block without header
    ASSERT_TRUE(doc.OnOpenDocument(WriteFileIn(dir, "block.lif", content)));
    EXPECT_EQ(reports.messages, std::vector<std::string>{kWrongHeader});
    EXPECT_TRUE(SameBoard(doc.Board(), BoardWith({{149, 99}})));

    reports.messages.clear();
    ASSERT_TRUE(doc.OnOpenDocument(WriteFileIn(dir, "block.rle", content)));
    EXPECT_EQ(reports.messages, std::vector<std::string>{kRleNoHeader});
    EXPECT_EQ(doc.FileName(), "block.lif");  // the read stopped: the last file read stays
}

TEST_F(DocumentFormats, SavesTheFormatOfTheExtension) {
    const std::string life105 = "#Life 1.05\r\n#N\r\n0 -1\r\n1 0\r\n-1 1\r\n0 1\r\n1 1\r\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"saved.rle", "#CXRLE Pos=-2,-2\nx = 3, y = 3, rule = B3/S23:P300,200\nbo$2bo$3o!\n"},
        {"saved.cells", "!Name: saved\n!Pos=-1,-1\n.O\n..O\nOOO\n"},
        {"saved.lif", life105},
        {"saved.txt", life105},
    };
    for (const auto& [name, expected] : cases) {
        doc.SetBoard(Glider(149, 99, 12));
        const std::string path = (dir / name).string();
        ASSERT_TRUE(doc.OnSaveDocument(path)) << name;
        EXPECT_EQ(ReadWholeFile(path), expected) << name;

        doc.OnClearField();
        ASSERT_TRUE(doc.OnOpenDocument(path)) << name;
        EXPECT_TRUE(SameBoard(doc.Board(), Glider(149, 99))) << name;
    }
}

// Saved as RLE or plaintext, the description read from the file is written
// back and stays, so that saving again keeps it too; Life 1.05 writes none
// and saving empties it.
TEST_F(DocumentFormats, SavingKeepsTheDescriptionInRleAndPlaintext) {
    const std::string described = "#N Glider\n#C by hand\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"saved.rle", "#C Glider\n#C by hand\n#CXRLE Pos=-2,-2\nx = 3, y = 3, rule = B3/S23:P300,200\nbo$2bo$3o!\n"},
        {"saved.cells", "! Glider\n! by hand\n!Pos=-1,-1\n.O\n..O\nOOO\n"},
        {"saved.lif", "#Life 1.05\r\n#N\r\n0 -1\r\n1 0\r\n-1 1\r\n0 1\r\n1 1\r\n"},
    };
    for (const auto& [name, expected] : cases) {
        ASSERT_TRUE(doc.OnOpenDocument(WriteFileIn(dir, "glider.rle", described))) << name;
        ASSERT_EQ(doc.Description(), " Glider\r\n by hand\r\n") << name;
        const std::string path = (dir / name).string();
        ASSERT_TRUE(doc.OnSaveDocument(path)) << name;
        EXPECT_EQ(ReadWholeFile(path), expected) << name;
        const bool keeps = name != "saved.lif";
        EXPECT_EQ(doc.HasDescription(), keeps) << name;
        ASSERT_TRUE(doc.OnSaveDocument(path)) << name;
        EXPECT_EQ(ReadWholeFile(path), expected) << name << ", saved twice";
    }
}

}  // namespace
