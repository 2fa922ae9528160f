#pragma once
// Documents set up for a test: the board it starts from, or something in
// every part, with what setting them up showed forgotten.

#include "document/GLDoc.h"
#include "engine/support/Boards.h"
#include "RecordedReports.h"
#include "ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <sstream>

// The board a test starts from, put on the document as if unmodified.
inline void StartFrom(GLDoc& d, RecordedReports& reports, const LifeField& board) {
    d.SetBoard(board);
    d.SetModifiedFlag(false);
    reports.Forget();
}

// Something in every part of d that a failed file operation must leave
// alone; ExpectEveryPartKept checks that it did.
inline void FillEveryPart(GLDoc& d, RecordedReports& reports) {
    std::istringstream earlier("#Life 1.05\r\n#D kept\r\n0 0\r\n");
    d.Serialize(earlier, "/earlier/old.lif");  // the description and the last file read
    d.SetBoard(Glider(30, 30, 2));
    d.OnCopyToSpare();
    d.SetBoard(Glider(20, 20, 1));
    d.SaveUndo();
    d.SetBoard(Glider(10, 10, 3));
    d.SetPathName("/saved/mine.lif");
    d.SetModifiedFlag(true);
    reports.Forget();
}

inline void ExpectEveryPartKept(const GLDoc& d) {
    EXPECT_TRUE(SameBoard(d.Board(), Glider(10, 10, 3)));
    EXPECT_TRUE(SameBoard(d.UndoBoard(), Glider(20, 20, 1)));
    EXPECT_TRUE(SameBoard(d.SpareBoard(), Glider(30, 30, 2)));
    EXPECT_EQ(d.Description(), " kept\r\n");
    EXPECT_EQ(d.FilePath(), "/earlier/old.lif");
    EXPECT_EQ(d.FileName(), "old.lif");
    EXPECT_EQ(d.GetPathName(), "/saved/mine.lif");
    EXPECT_TRUE(d.IsModified());
}

// A new document, watched by its recorded reports and scripted desktop, its
// random fills seeded alike in every test.
class NewDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        reports.Watch(doc);
        desktop.Watch(doc);
        doc.OnNewDocument();
        doc.SeedRandom(20240601);
    }

    RecordedReports reports;
    ScriptedDesktop desktop;
    GLDoc doc{reports, desktop};
};
