// The clipboard in the running program: the brush and the board go there as
// RLE text, and a pattern in any format comes back as the brush.

#include "support/AppHarness.h"

#include "edit/Presets.h"
#include "patterns/CellBlock.h"
#include "patterns/Life105.h"
#include "patterns/PatternFormats.h"

#include <QClipboard>
#include <QGuiApplication>

#include <memory>
#include <sstream>

namespace {

class ClipboardTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        QGuiApplication::clipboard()->clear();
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    static void SetClipboard(const char* text) { QGuiApplication::clipboard()->setText(QString::fromLatin1(text)); }

    EditController& Editor() { return View().Editor(); }
};

std::vector<std::string> RowsOf(const Brush& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height; ++y) {
        std::string row;
        for (int x = 0; x < b.width; ++x) row += b.GetCell(x, y) ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}

// On a board of another rule the brush goes out with that rule, and comes
// back from it.
TEST_F(ClipboardTest, TheCopiedBrushCarriesTheBoardsRule) {
    Doc().SetBoard(LifeField(Dish{400, 300, Edges::Wrap, *ParseRule("B36/S23")}));
    Frame().OnCommand(ID_PRESET_EATER);
    const auto copied = std::make_unique<Brush>(Editor().GetBrush());
    Frame().OnCommand(ID_BRUSH_COPY);
    EXPECT_TRUE(Clipboard().contains(QStringLiteral(", rule = B36/S23\n"))) << Clipboard().toStdString();
    Frame().OnCommand(ID_PRESET_LEFT_GLIDER_GUN);
    Frame().OnCommand(ID_BRUSH_PASTE);
    EXPECT_EQ(RowsOf(Editor().GetBrush()), RowsOf(*copied));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ClipboardTest, CopyBrushThenPasteBrushGivesTheSameBrushWhereverItCameFrom) {
    Frame().OnCommand(ID_PRESET_LEFT_GLIDER_GUN);
    Frame().OnCommand(ID_BRUSH_FLIP_VERT);
    const auto copied = std::make_unique<Brush>(Editor().GetBrush());
    Press(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("x = 36, y = 9, rule = B3/S23\n"))) << Clipboard().toStdString();

    // Another brush in between, and Freehand: pasting brings the copy back
    // and carries it under the mouse.
    Frame().OnCommand(ID_PRESET_EATER);
    Frame().OnCommand(ID_MODE_FREEHAND);
    Press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(Editor().GetEditMode(), kBrushEdit);
    EXPECT_EQ(RowsOf(Editor().GetBrush()), RowsOf(*copied));
    EXPECT_TRUE(messages.empty());

    // A left press places it as Brush Edit does.
    Editor().OnMouseMove({100, 100}, false, false);
    Editor().OnLButtonDown({100, 100});
    int live = 0;
    for (int x = 0; x < copied->width; ++x)
        for (int y = 0; y < copied->height; ++y) {
            EXPECT_EQ(Doc().GetCell(100 - 35 + x, 100 - 8 + y), copied->GetCell(x, y));
            live += copied->GetCell(x, y);
        }
    EXPECT_EQ(LiveCells(Doc().Board()), live);
}

TEST_F(ClipboardTest, PatternsOfOtherProgramsPasteInEveryFormat) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"RLE", "#N Glider\nx = 3, y = 3, rule = B3/S23\nbob$2bo$3o!\n", {".X.", "..X", "XXX"}},
        {"RLE body alone", "bo$2bo$3o!", {".X.", "..X", "XXX"}},
        {"plaintext", "!Name: Glider\n.O\n..O\nOOO\n", {".X.", "..X", "XXX"}},
        {"Life 1.06", "#Life 1.06\n10 10\n11 11\n9 12\n10 12\n11 12\n", {".X.", "..X", "XXX"}},
        {"Life 1.05", "#Life 1.05\n#P 0 0\n**\n*\n", {"XX", "X."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClipboard(c.text);
        Frame().OnCommand(ID_BRUSH_PASTE);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(RowsOf(Editor().GetBrush()), c.rows);
    }
}

TEST_F(ClipboardTest, WhatIsNoPatternForABrushIsReportedAndChangesNothing) {
    Frame().OnCommand(ID_PRESET_EATER);
    Frame().OnCommand(ID_MODE_LINE);
    const std::vector<std::string> eater = RowsOf(Editor().GetBrush());
    struct Case {
        const char* what;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"larger than the board", "x = 301, y = 2, rule = B3/S23\n301o$o!\n", kBlockTooLarge},
        {"a rule it cannot run", "x = 2, y = 2, rule = 23/3/4\n2o$2o!\n", UnsupportedRuleMessage("#R 23/3/4")},
        {"no cells", "x = 5, y = 5, rule = B3/S23\n!\n", kBlockNoCells},
        {"no pattern at all", "Dear diary, today I met a glider.", kBlockNotAPattern},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        SetClipboard(c.text);
        Frame().OnCommand(ID_BRUSH_PASTE);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].toStdString(), c.message);
        EXPECT_EQ(Editor().GetEditMode(), kLine);
        EXPECT_EQ(RowsOf(Editor().GetBrush()), eater);
    }
}

TEST_F(ClipboardTest, CopyBoardPutsTheBoardThereToReadBackInPlace) {
    Doc().RandomFill(30);
    Frame().OnCommand(ID_EDIT_COPY_BOARD);
    const std::string text = Clipboard().toStdString();
    EXPECT_EQ(text.rfind("#CXRLE Pos=", 0), 0u) << text.substr(0, 40);
    // Read as a file is read, the text gives the same board.
    std::istringstream in(text);
    auto back = std::make_unique<LifeField>();
    std::string description;
    struct Quiet : ReaderMessages {
        void Show(const std::string&) override {}
    } quiet;
    EXPECT_EQ(ReadPattern(in, "", *back, description, quiet), ReadOutcome::Complete);
    EXPECT_TRUE(back->SameCells(Doc().Board()));
}

TEST_F(ClipboardTest, PasteAndCopyBoardWorkDuringARunCopyBrushOnlyInBrushEdit) {
    EXPECT_FALSE(Act(ID_BRUSH_COPY)->isEnabled());
    Frame().OnCommand(ID_PRESET_LEFT_GLIDER);
    EXPECT_TRUE(Act(ID_BRUSH_COPY)->isEnabled());
    Frame().OnCommand(ID_MODE_FREEHAND);
    SetClipboard("x = 2, y = 1\n2o!\n");
    RunGo(3, [&] {
        EXPECT_TRUE(Act(ID_BRUSH_PASTE)->isEnabled());
        EXPECT_TRUE(Act(ID_EDIT_COPY_BOARD)->isEnabled());
        Press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));  // keys do nothing during a run
        EXPECT_EQ(Editor().GetEditMode(), kFreehand);
        Act(ID_BRUSH_PASTE)->trigger();  // the menu does
        EXPECT_EQ(Editor().GetEditMode(), kBrushEdit);
        EXPECT_EQ(RowsOf(Editor().GetBrush()), (std::vector<std::string>{"XX"}));
        ClickToolbar(ID_EVOLVE_STOP);
    });
}

}  // namespace
