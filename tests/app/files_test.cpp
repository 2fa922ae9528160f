// Files through the program's own paths: the Open and Save As dialogs (run
// by a stand-in user), Save, failed saves, the recent-file list, dropped
// files, the file named at start-up, and the reader's message boxes.

#include "patterns/Life105.h"
#include "picture/BoardGeometry.h"
#include "support/AppHarness.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

namespace {

// A blinker around the centre, in the pattern format.
const QByteArray kBlinker = "#Life 1.05\r\n#N\r\n-1 0\r\n0 0\r\n1 0\r\n";

class FilesTest : public AppTest {
protected:
    // Answers the next file dialog with `name` (relative to the test's
    // folder), after letting `inspect` look at it; returns Rejected for an
    // empty name.
    void AnswerDialogWith(const QString& name, std::function<void(QFileDialog&)> inspect = {}) {
        AnswerFileDialogs([this, name, inspect](QFileDialog& dialog) {
            ++dialogs;
            if (inspect) inspect(dialog);
            if (name.isEmpty()) return int(QDialog::Rejected);
            dialog.selectFile(name.startsWith(QLatin1Char('/')) ? name : Path(name));
            static_cast<QDialog&>(dialog).accept();  // the dialog's own checks run
            return dialog.result();
        });
    }

    int dialogs = 0;
};

TEST_F(FilesTest, OpenDialogListsLifeFieldsOfEitherCaseAndOpensTheChosenOne) {
    WriteAll(Path("lower.lif"), kBlinker);
    WriteAll(Path("UPPER.LIF"), "#Life 1.05\r\n0 0\r\n");
    WriteAll(Path("other.txt"), kBlinker);
    QStringList listed;
    AnswerDialogWith("UPPER.LIF", [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open"));
        // The program's own filter first and chosen, the other formats beside it.
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{"Life Fields (*.lif)", "RLE Patterns (*.rle)", "Plaintext Patterns (*.cells)",
                               "All Pattern Files (*.lif *.rle *.cells)", "All Files (*)"}));
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Life Fields (*.lif)"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        // What the dialog's list shows of the folder.
        dialog.setDirectory(Path(QString()));
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex dir = model->index(Path(QString()));
        for (int i = 0; i < 500 && model->rowCount(dir) < 2; ++i) QTest::qWait(10);
        QTest::qWait(50);  // the rest of the listing
        for (int r = 0; r < model->rowCount(dir); ++r) listed << model->index(r, 0, dir).data().toString();
    });

    Frame().OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(dialogs, 1);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("UPPER.LIF"), QStringLiteral("lower.lif")}));
    EXPECT_EQ(LiveCells(Doc().Board()), 1);
    EXPECT_EQ(Doc().GetCell(150, 100), 1);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("UPPER.LIF - Petrisso"));
    EXPECT_EQ(App().RecentFiles(), QStringList{Path("UPPER.LIF")});
    EXPECT_TRUE(messages.empty());

    // A cancelled dialog changes nothing.
    AnswerDialogWith(QString());
    Frame().OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("UPPER.LIF - Petrisso"));
    EXPECT_EQ(LiveCells(Doc().Board()), 1);
}

TEST_F(FilesTest, SaveAsAddsTheSuffixAndSaveWritesToTheSameFile) {
    Doc().SetCell(150, 100, 1);
    Doc().SetCell(151, 100, 1);
    AnswerDialogWith("field", [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save As"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("lif"));
    });
    // Save without a file asks for a name like Save As.
    Act(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(ReadAll(Path("field.lif")), QByteArray("#Life 1.05\r\n#N\r\n0 0\r\n1 0\r\n"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("field.lif - Petrisso"));
    EXPECT_EQ(App().RecentFiles(), QStringList{Path("field.lif")});

    // Now Save writes the same file without asking.
    Doc().SetCell(151, 100, 0);
    Act(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(ReadAll(Path("field.lif")), QByteArray("#Life 1.05\r\n#N\r\n0 0\r\n"));
    EXPECT_TRUE(messages.empty());
}

// A board of another rule is no Life 1.05 pattern: saving one as .lif
// writes nothing and offers RLE instead, under the same name.
TEST_F(FilesTest, SavingAnotherRuleAsLife105OffersRle) {
    WriteAll(Path("high.rle"), "x = 3, y = 1, rule = B36/S23\n3o!\n");
    ASSERT_TRUE(App().OpenDocumentFile(Path("high.rle")));
    ASSERT_EQ(RuleText(Doc().Board().GetDish().rule), "B36/S23");
    Doc().SetCell(1, 1, 1);
    Doc().SetModifiedFlag(true);
    const QString question = QStringLiteral(
        "Life 1.05 files hold only Life (B3/S23) patterns; this board runs B36/S23.\nSave it as an RLE file instead?");

    // No: nothing written, the document still modified.
    AnswerDialogWith("board.lif");
    Act(ID_FILE_SAVE_AS)->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(questions, std::vector<QString>{question});
    EXPECT_FALSE(QFile::exists(Path("board.lif")));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("high.rle - Petrisso"));

    // Yes: the Save As dialog again, on the RLE type and board.rle.
    answerYes = true;
    QStringList offered;
    QString offeredType;
    AnswerFileDialogs([&](QFileDialog& dialog) {
        if (++dialogs == 2) {
            dialog.selectFile(Path("again.lif"));
        } else {
            offered = dialog.selectedFiles();
            offeredType = dialog.selectedNameFilter();
        }
        static_cast<QDialog&>(dialog).accept();
        return dialog.result();
    });
    Act(ID_FILE_SAVE_AS)->trigger();
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(offered, QStringList{Path("again.rle")});
    EXPECT_EQ(offeredType, QStringLiteral("RLE Patterns (*.rle)"));
    EXPECT_FALSE(QFile::exists(Path("again.lif")));
    EXPECT_TRUE(ReadAll(Path("again.rle")).contains("rule = B36/S23:P300,200\n"));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("again.rle - Petrisso"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FilesTest, FailedSaveShowsOneMessageAndLeavesEverythingAsItWas) {
    WriteAll(Path("kept.lif"), kBlinker);
    ASSERT_TRUE(App().OpenDocumentFile(Path("kept.lif")));
    ASSERT_TRUE(QDir(Path(QString())).mkdir(QStringLiteral("folder")));
    WriteAll(Path("folder/inside.lif"), "x");

    // Save As into a folder that does not exist, and Save to a file that has
    // become a folder since.
    for (bool saveAs : {true, false}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Save");
        messages.clear();
        if (saveAs) {
            AnswerDialogWith(Path("missing/field.lif"));
            Frame().OnCommand(ID_FILE_SAVE_AS);
            EXPECT_EQ(dialogs, 1);
        } else {
            const std::string kept = Doc().GetPathName();
            Doc().SetPathName(QFile::encodeName(Path("folder")).toStdString());
            Frame().OnCommand(ID_FILE_SAVE);
            EXPECT_EQ(dialogs, 1);  // no dialog: the path exists and can be written
            Doc().SetPathName(kept);
        }
        EXPECT_EQ(messages.size(), 1u);
        if (!messages.empty()) {
            EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot save file!\n\n")));
        }
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("kept.lif - Petrisso"));
        EXPECT_EQ(App().RecentFiles(), QStringList{Path("kept.lif")});
    }
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
    EXPECT_EQ(QDir(Path("folder")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("inside.lif")});
    EXPECT_EQ(ReadAll(Path("folder/inside.lif")), QByteArray("x"));
    EXPECT_EQ(ReadAll(Path("kept.lif")), kBlinker);
}

// A file read only in part never becomes the document's file: the title, the
// recent-file list and Save's target stay as they were, and Save asks (with
// the document's own name proposed) before writing over that file.
TEST_F(FilesTest, AReadThatStopsLeavesTitleRecentListAndSaveTargetAlone) {
    WriteAll(Path("a.lif"), kBlinker);
    WriteAll(Path("b.lif"), kBlinker);
    ASSERT_TRUE(App().OpenDocumentFile(Path("a.lif")));
    ASSERT_TRUE(App().OpenDocumentFile(Path("b.lif")));
    const QStringList recent = {Path("b.lif"), Path("a.lif")};
    ASSERT_EQ(App().RecentFiles(), recent);

    // Opened by name, and from the recent list after the file changed.
    const QByteArray generations = "#C Generations\nx = 3, y = 3, rule = 23/3/4\nbo$2bo$3o!\n";
    WriteAll(Path("generations.rle"), generations);
    EXPECT_TRUE(App().OpenDocumentFile(Path("generations.rle")));
    const QByteArray broken = "#Life 1.05\r\n0 0\r\nbroken\r\n";
    WriteAll(Path("a.lif"), broken);
    Frame().RecentFileAction(1)->trigger();

    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("b.lif - Petrisso"));
    EXPECT_EQ(App().RecentFiles(), recent);
    EXPECT_EQ(Doc().GetCell(150, 100), 1);  // the cell read before the stop

    // Save goes through the dialog, proposing the document's file; cancelled,
    // it writes nothing anywhere.
    QStringList proposed;
    AnswerDialogWith(QString(), [&](QFileDialog& dialog) { proposed = dialog.selectedFiles(); });
    Act(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(proposed, QStringList{Path("b.lif")});
    EXPECT_EQ(ReadAll(Path("b.lif")), kBlinker);
    EXPECT_EQ(ReadAll(Path("a.lif")), broken);
    EXPECT_EQ(ReadAll(Path("generations.rle")), generations);
}

TEST_F(FilesTest, SaveAsksBeforeReplacingAFileTheBoardMayNotHoldWhole) {
    const QByteArray big = "#CXRLE Pos=150,0\nx = 2, y = 1\n2o!\n";  // its second cell falls off the board
    WriteAll(Path("big.rle"), big);
    ASSERT_TRUE(App().OpenDocumentFile(Path("big.rle")));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].toStdString(), kTooBig);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("big.rle - Petrisso"));
    EXPECT_EQ(App().RecentFiles(), QStringList{Path("big.rle")});

    // The dialog proposes the file and, accepted, asks whether to replace it.
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::No;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            questions << box->text();
            box->button(answer)->click();
        }
    });
    poll.start();
    QStringList proposed;
    AnswerFileDialogs([&](QFileDialog& dialog) {
        ++dialogs;
        proposed = dialog.selectedFiles();
        static_cast<QDialog&>(dialog).accept();
        return dialog.result();
    });
    Act(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(proposed, QStringList{Path("big.rle")});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("big.rle already exists"))) << questions[0].toStdString();
    EXPECT_EQ(ReadAll(Path("big.rle")), big);  // not replaced

    // Confirmed, the board is saved; from then on Save writes without asking.
    answer = QMessageBox::Yes;
    Act(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(ReadAll(Path("big.rle")), QByteArray("#CXRLE Pos=149,-1\nx = 1, y = 1, rule = B3/S23:P300,200\no!\n"));
    Doc().SetCell(1, 1, 1);
    Act(ID_FILE_SAVE)->trigger();
    poll.stop();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(ReadAll(Path("big.rle")).startsWith("#CXRLE Pos=-150,-100\n"));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(FilesTest, ExportPictureWritesTheBoardAsShownOrOnePixelACell) {
    Doc().SetCell(1, 1, 1);
    Doc().SetCell(150, 100, 1);
    Doc().SetCell(300, 200, 1);
    View().SetCellSize(4);
    const int pitch = board_geometry::PitchFromSize(4);
    const QString asShown = QStringLiteral("PNG Picture as on Screen (*.png)");
    const QString onePixel = QStringLiteral("PNG Picture, One Pixel a Cell (*.png)");

    // As on screen: the cell size, the grid in the gaps, the grey background.
    AnswerDialogWith("shown", [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Picture"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), (QStringList{asShown, onePixel}));
        EXPECT_EQ(dialog.selectedNameFilter(), asShown);
    });
    Act(ID_FILE_EXPORT_PICTURE)->trigger();
    QImage shown(Path("shown.png"));
    ASSERT_EQ(shown.size(), QSize(300 * pitch, 200 * pitch));
    for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{{1, 1}, {150, 100}, {300, 200}}) {
        EXPECT_EQ(shown.pixel((x - 1) * pitch, (y - 1) * pitch), 0xFF00FF00u) << x << "," << y;
        EXPECT_EQ(shown.pixel((x - 1) * pitch + 3, (y - 1) * pitch + 3), 0xFF00FF00u) << x << "," << y;
    }
    EXPECT_EQ(shown.pixel(4, 0), 0xFF000000u);          // the gap right of cell (1, 1)
    EXPECT_EQ(shown.pixel(pitch, pitch), 0xFF606060u);  // dead cell (2, 2)

    // One pixel a cell, after the grid is hidden: black for dead cells. The
    // kind chosen is offered again.
    Act(ID_VIEW_GRID)->trigger();
    AnswerDialogWith("cells", [&](QFileDialog& dialog) { dialog.selectNameFilter(onePixel); });
    Act(ID_FILE_EXPORT_PICTURE)->trigger();
    QImage cells(Path("cells.png"));
    ASSERT_EQ(cells.size(), QSize(300, 200));
    int live = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const QRgb expected = Doc().GetCell(x + 1, y + 1) ? 0xFF00FF00u : 0xFF000000u;
            live += cells.pixel(x, y) == 0xFF00FF00u;
            ASSERT_EQ(cells.pixel(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(live, 3);
    AnswerDialogWith(QString(), [&](QFileDialog& dialog) { EXPECT_EQ(dialog.selectedNameFilter(), onePixel); });
    Act(ID_FILE_EXPORT_PICTURE)->trigger();
    EXPECT_EQ(dialogs, 3);
    EXPECT_TRUE(messages.empty());

    // A picture that cannot be written: one message, no file, the board kept.
    AnswerDialogWith(Path("missing/picture.png"));
    Act(ID_FILE_EXPORT_PICTURE)->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot export picture!\n\n"))) << messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
    EXPECT_EQ(LiveCells(Doc().Board()), 3);
}

TEST_F(FilesTest, OpenDialogStartsWhereThePatternFileOpenedOrSavedLastIsWithItsType) {
    for (const char* folder : {"a", "b", "c", "pics"}) ASSERT_TRUE(QDir(Path(QString())).mkdir(folder));
    WriteAll(Path("a/glider.rle"), "x = 3, y = 1\n3o!\n");
    WriteAll(Path("c/UPPER.LIF"), kBlinker);
    WriteAll(Path("c/notes.txt"), kBlinker);

    // Where the Open dialog of `frame` starts, and with which file type.
    const auto openDialogOf = [this](CMainFrame& frame) {
        QString seen;
        AnswerDialogWith(QString(), [&seen](QFileDialog& dialog) {
            seen = dialog.directory().absolutePath() + QStringLiteral(" | ") + dialog.selectedNameFilter();
        });
        frame.OnCommand(ID_FILE_OPEN);
        return seen.toStdString();
    };
    const auto expected = [this](const char* folder, const char* filter) {
        return (QDir(Path(QString::fromLatin1(folder))).absolutePath() + QStringLiteral(" | ") +
                QString::fromLatin1(filter))
            .toStdString();
    };

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* folder;
        const char* filter;
    };
    const Step steps[] = {
        {"opened by name (start-up, a drop)", [&] { App().OpenDocumentFile(Path("a/glider.rle")); }, "a",
         "RLE Patterns (*.rle)"},
        {"saved as plaintext elsewhere",
         [&] {
             AnswerDialogWith(Path("b/saved.cells"));
             Frame().OnCommand(ID_FILE_SAVE_AS);
         },
         "b", "Plaintext Patterns (*.cells)"},
        {"a picture exported to a third folder changes nothing",
         [&] {
             AnswerDialogWith(Path("pics/board.png"));
             Frame().OnCommand(ID_FILE_EXPORT_PICTURE);
         },
         "b", "Plaintext Patterns (*.cells)"},
        {"opened from the recent list", [&] { Frame().RecentFileAction(1)->trigger(); }, "a",
         "RLE Patterns (*.rle)"},
        {"opened through the dialog, named in capitals",
         [&] {
             AnswerDialogWith(Path("c/UPPER.LIF"));
             Frame().OnCommand(ID_FILE_OPEN);
         },
         "c", "Life Fields (*.lif)"},
        // "All Pattern Files" would hide it.
        {"an extension of no pattern type", [&] { App().OpenDocumentFile(Path("c/notes.txt")); }, "c",
         "All Files (*)"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(openDialogOf(Frame()), expected(step.folder, step.filter));
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QFileInfo::exists(Path("b/saved.cells")));
    EXPECT_TRUE(QFileInfo::exists(Path("pics/board.png")));

    // The next run starts where this one ended: at the latest recent file.
    GLApp second(ProgramOptions());
    ASSERT_TRUE(second.InitInstance());
    EXPECT_EQ(openDialogOf(second.Frame()), expected("c", "All Files (*)"));
}

TEST_F(FilesTest, RecentFileListKeepsFourAndOpensItsEntries) {
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        const QString p = Path(QStringLiteral("f%1.lif").arg(i));
        WriteAll(p, QByteArray("#Life 1.05\r\n") + QByteArray::number(i) + " 0\r\n");
        paths << p;
        ASSERT_TRUE(App().OpenDocumentFile(p));
    }
    EXPECT_EQ(App().RecentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
    EXPECT_FALSE(Frame().RecentFilePlaceholder()->isVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Frame().RecentFileAction(i)->isVisible());
        EXPECT_TRUE(Frame().RecentFileAction(i)->text().startsWith(QStringLiteral("&%1 ").arg(i + 1)));
    }
    // The entries stand below "P&rint Setup..." in the File menu.
    const QList<QAction*> file = Frame().menuBar()->actions()[0]->menu()->actions();
    const qsizetype setup = file.indexOf(Act(ID_FILE_PRINT_SETUP));
    EXPECT_TRUE(file[setup + 1]->isSeparator());
    EXPECT_EQ(file[setup + 2], Frame().RecentFilePlaceholder());
    EXPECT_EQ(file[setup + 3], Frame().RecentFileAction(0));

    // The third entry (f3.lif) opens its file and moves to the top.
    Frame().RecentFileAction(2)->trigger();
    EXPECT_EQ(Doc().GetCell(153, 100), 1);
    EXPECT_EQ(App().RecentFiles().first(), paths[2]);

    // An entry whose file has gone is reported and leaves the list.
    QFile::remove(paths[1]);
    const qsizetype gone = App().RecentFiles().indexOf(paths[1]);
    Frame().RecentFileAction(static_cast<int>(gone))->trigger();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(App().RecentFiles().contains(paths[1]));
    EXPECT_EQ(Doc().GetCell(153, 100), 1);

    // The list outlives the program.
    const QStringList kept = App().RecentFiles();
    GLApp second(ProgramOptions());
    ASSERT_TRUE(second.InitInstance());
    EXPECT_EQ(second.RecentFiles(), kept);
}

TEST_F(FilesTest, ARecentFileOpenedDuringARunIsEvolvedFurther) {
    WriteAll(Path("blinker.lif"), kBlinker);
    ASSERT_TRUE(App().OpenDocumentFile(Path("blinker.lif")));
    Doc().RandomFill(50);
    int32_t tickAtOpen = -1;
    RunGo(5, [&] {
        Frame().RecentFileAction(0)->trigger();
        tickAtOpen = Doc().GetTick();
        // Let a few more generations run on the loaded board.
        QTimer::singleShot(30, [&] { ClickToolbar(ID_EVOLVE_STOP); });
    });
    EXPECT_EQ(tickAtOpen, 0);
    EXPECT_GT(Doc().GetTick(), 0);
    // A blinker stays a blinker: three cells in either phase.
    EXPECT_EQ(LiveCells(Doc().Board()), 3);
}

TEST_F(FilesTest, FileNamesShowAsTheyAreInTitleAndRecentList) {
    const QString name = QStringLiteral("a&b [*].lif");
    WriteAll(Path(name), kBlinker);
    ASSERT_TRUE(App().OpenDocumentFile(Path(name)));
    ASSERT_NE(Frame().windowHandle(), nullptr);
    EXPECT_EQ(Frame().windowHandle()->title(), name + QStringLiteral(" - Petrisso"));
    // "&&" shows one ampersand and makes no access key.
    QString shown = Path(name);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    EXPECT_EQ(Frame().RecentFileAction(0)->text(), QStringLiteral("&1 ") + shown);
}

TEST_F(FilesTest, DroppedFileIsOpened) {
    WriteAll(Path("dropped.lif"), kBlinker);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path("dropped.lif"))});
    const QPoint at = Frame().rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    // Opened once the drop is over.
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled - Petrisso"));
    for (int i = 0; i < 100 && LiveCells(Doc().Board()) == 0; ++i) QTest::qWait(10);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("dropped.lif - Petrisso"));
    EXPECT_EQ(LiveCells(Doc().Board()), 3);
}

// Without a message sink of its own, as the program runs, the application
// shows the reader's messages in boxes.
TEST(ReaderMessages, AreWarningBoxesTitledPetrisso) {
    TestApplication();
    QTemporaryDir dir;
    WriteAll(dir.filePath("bad.lif"), "#Life 1.05\r\n#R 34/34\r\n0 0\r\n");
    GLApp app({.settingsFile = dir.filePath(QStringLiteral("settings.ini"))});
    ASSERT_TRUE(app.InitInstance());
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    std::vector<Box> boxes;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back({box->icon(), box->windowTitle(), box->text()});
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start();
    EXPECT_TRUE(app.OpenDocumentFile(dir.filePath("bad.lif")));
    EXPECT_FALSE(app.OpenDocumentFile(dir.filePath("absent.lif")));
    poll.stop();
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& b : boxes) {
        EXPECT_EQ(b.icon, QMessageBox::Warning);
        EXPECT_EQ(b.title, QStringLiteral("Petrisso"));
    }
    EXPECT_EQ(boxes[0].text.toStdString(), UnsupportedRuleMessage("#R 34/34"));
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Cannot open file!")));
}

TEST_F(FilesTest, DescriptionCommandIsEnabledWhileTheDocumentHasOne) {
    WriteAll(Path("described.lif"), "#Life 1.05\r\n#D A blinker.\r\n-1 0\r\n0 0\r\n1 0\r\n");
    EXPECT_FALSE(Act(ID_VIEW_DESCRIPTION)->isEnabled());
    ASSERT_TRUE(App().OpenDocumentFile(Path("described.lif")));
    EXPECT_TRUE(Act(ID_VIEW_DESCRIPTION)->isEnabled());
    Frame().OnCommand(ID_FILE_NEW);
    EXPECT_FALSE(Act(ID_VIEW_DESCRIPTION)->isEnabled());
}

class StartWithFileTest : public AppTest {
protected:
    QString FileToOpen() const override {
        const QString p = Path("start.lif");
        QFile f(p);
        if (f.open(QIODevice::WriteOnly)) f.write(kBlinker);
        return p;
    }
};

TEST_F(StartWithFileTest, FileNamedAtStartUpIsOpened) {
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("start.lif - Petrisso"));
    EXPECT_EQ(LiveCells(Doc().Board()), 3);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(App().RecentFiles(), QStringList{Path("start.lif")});
    // The Open dialog starts beside it.
    QString folder;
    AnswerFileDialogs([&folder](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        return int(QDialog::Rejected);
    });
    Frame().OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(folder.toStdString(), QDir(Path(QString())).absolutePath().toStdString());
}

TEST(StartWithMissingFile, UnopenableFileIsReportedAndTheProgramDoesNotStart) {
    TestApplication();
    QTemporaryDir dir;
    std::vector<QString> messages;
    {
        GLApp app({.settingsFile = dir.filePath(QStringLiteral("settings.ini")),
                   .showMessage = [&](QWidget*, const QString& text) { messages.push_back(text); }});
        EXPECT_FALSE(app.InitInstance(dir.filePath(QStringLiteral("nowhere/missing.lif"))));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot open file!")));
        EXPECT_FALSE(app.Frame().isVisible());
        EXPECT_TRUE(app.RecentFiles().isEmpty());
    }
}

}  // namespace
