// petrisso-cli driven as a process: exit statuses, messages, and output
// that is either complete or not there at all.

#include "patterns/Life105.h"
#include "patterns/Rle.h"
#include "version/Version.h"

#include "engine/support/Boards.h"
#include "engine/support/LiteralHistory.h"

#include "support/CliRun.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CliTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        OpenToAll();  // reachable when the tool runs unprivileged
    }

    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }

    CliRun Cli(const std::vector<std::string>& args, const CliOptions& options = {}) { return RunCli(args, options); }
};

const std::string kRPentomino = "#Life 1.05\r\n#D R-pentomino\r\n#N\r\n-1 0\r\n0 -1\r\n0 0\r\n0 1\r\n1 -1\r\n";
const std::string kOldOut = "old contents, not a pattern\n";

int CellLines(const std::string& file) {
    int lines = 0;
    for (char c : file) lines += c == '\n';
    return lines - 2;
}

bool IsOneLineNaming(const std::string& err, const std::string& path, const std::string& reason) {
    return err.find(path) != std::string::npos && err.find(reason) != std::string::npos &&
           !err.empty() && err.find('\n') == err.size() - 1;
}

TEST_F(CliTest, EvolvesTheRPentomino) {
    Put(PathOf("r.lif"), kRPentomino);
    const CliRun run = Cli({"evolve", "-n", "25", PathOf("r.lif"), PathOf("out.lif")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string out = Get(PathOf("out.lif"));
    EXPECT_EQ(out.rfind("#Life 1.05\r\n#N\r\n", 0), 0u);
    EXPECT_EQ(CellLines(out), 39);
}

// Once the board comes back, every later generation is known: a glider
// gun's board, which repeats every 60 generations, at the largest counts.
TEST_F(CliTest, EvolvesABoardThatRepeatsAnyNumberOfGenerations) {
    LifeField gun;
    AddGliderGun(gun, 200, 20);
    {
        std::ofstream file(PathOf("gun.rle"));
        WriteRle(file, gun);
    }
    const LiteralHistory history = LiteralRun(gun, 1000);
    ASSERT_EQ(history.period, 60u);
    for (const uint64_t n : {uint64_t{2147483647}, UINT64_MAX}) {
        const CliRun run = Cli({"evolve", "-n", std::to_string(n), "--format", "rle", PathOf("gun.rle"), "-"});
        EXPECT_EQ(run.status, 0) << run.err;
        LifeField expected = gun;
        for (uint64_t i = history.generation + (n - history.generation) % history.period; i > 0; --i)
            ReferenceComputeGeneration(expected, [](int, int, uint8_t) {});
        std::ostringstream text;
        WriteRle(text, expected);
        EXPECT_EQ(run.out, text.str()) << n << " generations";
    }
}

TEST_F(CliTest, ConvertsToAFileOrStandardOutput) {
    Put(PathOf("in.lif"), "#P 0x10 010\n*.*\n");  // no header: a warning only
    const std::string expected = "#Life 1.05\r\n#N\r\n16 8\r\n18 8\r\n";

    CliRun run = Cli({"evolve", "-n", "0", PathOf("in.lif"), PathOf("out.lif")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, std::string(kWrongHeader) + "\n");
    EXPECT_EQ(Get(PathOf("out.lif")), expected);

    run = Cli({"evolve", "-n0", PathOf("in.lif"), "-"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(Entries(), (std::set<std::string>{"in.lif", "out.lif"}));
}

TEST_F(CliTest, WarningsComeInOrderAndTheBoardIsStillWritten) {
    Put(PathOf("in.lif"), "0 0\n500 0\n");
    const CliRun run = Cli({"evolve", "-n", "0", PathOf("in.lif"), "-"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, std::string(kWrongHeader) + "\n" + kTooBig + "\n");
    EXPECT_EQ(run.out, "#Life 1.05\r\n#N\r\n0 0\r\n");
}

TEST_F(CliTest, RefusedFilesStopWithStatusTwoAndWriteNothing) {
    struct Case {
        const char* name;
        std::string in;
        std::string err;
    };
    const Case cases[] = {
        {"nothing here", "", std::string(kNothingHere) + "\n"},
        {"unsupported rule", "#Life 1.05\r\n#R 34/3\r\n0 0\r\n",
         "Unsupported Rule!\n\nThis file expects Life rule 34/3\n"
         "which is not supported by this program.\nLoad aborted.\n"},
        {"bad block line", "#Life 1.05\r\n#P 0\r\n*\r\n", std::string(kBadBlockLine) + "\n"},
        {"wrong header, then a bad list line", "junk\r\n", std::string(kWrongHeader) + "\n" + kBadListLine + "\n"},
    };
    for (const Case& c : cases) {
        Put(PathOf("in.lif"), c.in);
        Put(PathOf("old.lif"), kOldOut);
        CliRun run = Cli({"evolve", "-n", "3", PathOf("in.lif"), PathOf("old.lif")});
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_EQ(Get(PathOf("old.lif")), kOldOut) << c.name;

        run = Cli({"evolve", "-n", "3", PathOf("in.lif"), PathOf("new.lif")});
        EXPECT_EQ(run.status, 2) << c.name;
        run = Cli({"evolve", "-n", "3", PathOf("in.lif"), "-"});
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(Entries(), (std::set<std::string>{"in.lif", "old.lif"})) << c.name;
    }
}

TEST_F(CliTest, UnreadableInputFailsWithOneLine) {
    fs::create_directory(dir / "folder");
    Put(PathOf("secret.lif"), kRPentomino);
    fs::permissions(PathOf("secret.lif"), fs::perms::none);
    Put(PathOf("old.lif"), kOldOut);
    struct Case {
        std::string in;
        std::string reason;
        bool unprivileged;
    };
    const Case cases[] = {
        {PathOf("folder"), "Is a directory", false},
        {PathOf("missing.lif"), "No such file or directory", false},
        {PathOf("secret.lif"), "Permission denied", true},  // last: it may skip
    };
    for (const Case& c : cases) {
        CliOptions options;
        options.unprivileged = c.unprivileged;
        const CliRun run = Cli({"evolve", "-n", "1", c.in, PathOf("old.lif")}, options);
        if (run.status == 121) GTEST_SKIP() << "cannot drop root privileges here";
        EXPECT_EQ(run.status, 1) << c.in;
        EXPECT_TRUE(IsOneLineNaming(run.err, c.in, c.reason)) << run.err;
        EXPECT_EQ(Get(PathOf("old.lif")), kOldOut);
    }
}

TEST_F(CliTest, UnwritableOutputFailsAndKeepsTheOldFile) {
    Put(PathOf("r.lif"), kRPentomino);
    fs::create_directory(dir / "folder");
    struct Case {
        std::string out;
        std::string reason;
    };
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {PathOf("folder"), "Is a directory"},
        {PathOf("nowhere/out.lif"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli({"evolve", "-n", "1", PathOf("r.lif"), c.out});
        EXPECT_EQ(run.status, 1) << c.out;
        EXPECT_TRUE(IsOneLineNaming(run.err, c.out, c.reason)) << run.err;
    }

    // Standard output that cannot take the board.
    CliOptions full;
    full.stdoutPath = "/dev/full";
    CliRun run = Cli({"evolve", "-n", "1", PathOf("r.lif"), "-"}, full);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(IsOneLineNaming(run.err, "standard output", "No space left on device")) << run.err;

    // A disk that fills up part way through a big board: the old file stays
    // as it was and no temporary file is left behind.
    std::string agar = "#Life 1.05\r\n";
    for (int y = -99; y <= 100; y += 2)
        for (int x = -149; x <= 150; x += 2) agar += std::to_string(x) + " " + std::to_string(y) + "\r\n";
    Put(PathOf("big.lif"), agar);
    Put(PathOf("old.lif"), kOldOut);
    CliOptions limited;
    limited.fileSizeLimit = 8192;
    run = Cli({"evolve", "-n", "0", PathOf("big.lif"), PathOf("old.lif")}, limited);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(IsOneLineNaming(run.err, PathOf("old.lif"), "File too large")) << run.err;
    EXPECT_EQ(Get(PathOf("old.lif")), kOldOut);
    EXPECT_EQ(Entries(), (std::set<std::string>{"big.lif", "folder", "old.lif", "r.lif"}));
}

TEST_F(CliTest, AFailingDiskOrASignalDuringTheWriteLeavesTheOldFileAndNoTemporaryOne) {
    Put(PathOf("r.lif"), kRPentomino);
    struct Case {
        const char* fault;
        int status;
        std::string reason;  // in the message; none for a signal
    };
    const Case cases[] = {
        {"fsync-eio", 1, "Input/output error"},
        {"close-eio", 1, "Input/output error"},
        {"fsync-sigterm", 200 + SIGTERM, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Put(PathOf("old.lif"), kOldOut);
        CliOptions options;
        options.environment = WriteFault(c.fault);
        const CliRun run = Cli({"evolve", "-n", "1", PathOf("r.lif"), PathOf("old.lif")}, options);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (!c.reason.empty()) {
            EXPECT_TRUE(IsOneLineNaming(run.err, PathOf("old.lif"), c.reason)) << run.err;
        }
        EXPECT_EQ(Get(PathOf("old.lif")), kOldOut);
        EXPECT_EQ(Entries(), (std::set<std::string>{"old.lif", "r.lif"}));
    }
}

TEST_F(CliTest, ADanglingLinkIsWrittenThrough) {
    Put(PathOf("r.lif"), kRPentomino);
    fs::create_symlink("patterns/target.lif", dir / "link.lif");
    fs::create_directory(dir / "patterns");
    const CliRun run = Cli({"evolve", "-n", "0", PathOf("r.lif"), PathOf("link.lif")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(dir / "link.lif"));
    EXPECT_EQ(CellLines(Get(PathOf("patterns/target.lif"))), 5);
}

TEST_F(CliTest, StandardInputIsReadAlsoFromAPipe) {
    struct Case {
        const char* what;
        std::string in;
    };
    std::string comments;
    for (int i = 0; i < 5000; ++i) comments += "#C a line of the pattern's story\n";
    const Case cases[] = {
        {"Life 1.05", kRPentomino},
        {"RLE", "x = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n"},
        {"RLE after many comment lines", comments + "x = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n"},
        {"plaintext, which is read twice", "!Name: R\n.OO\nOO.\n.O.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliOptions options;
        options.stdinPipe = c.in;
        const CliRun run = Cli({"evolve", "-n", "25", "-", "-"}, options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(CellLines(run.out), 39);  // the R-pentomino after 25 generations
    }
}

TEST_F(CliTest, AFileOfTheHeaderAloneIsAnEmptyBoard) {
    struct Case {
        std::string in;
        int status;
    };
    const Case cases[] = {
        {"#Life 1.05\r\n#N\r\n", 0},  // what the program writes for an empty board
        {"#Life 1.05\r\n", 0},
        {"#Life 1.05\r\n#D nothing yet\r\n", 0},
        {"", 2},  // no header: no pattern file
        {"\r\n\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        Put(PathOf("in.lif"), c.in);
        Put(PathOf("out.lif"), kOldOut);
        const CliRun run = Cli({"evolve", "-n", "1", PathOf("in.lif"), PathOf("out.lif")});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, std::string(kNothingHere) + "\n");
        EXPECT_EQ(Get(PathOf("out.lif")), c.status == 0 ? "#Life 1.05\r\n#N\r\n" : kOldOut);
    }
}

TEST_F(CliTest, HelpVersionAndWrongUsage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"evolve", "--help"}}) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 0) << args[0];
        EXPECT_NE(run.out.find("Usage: petrisso-cli evolve -n N IN OUT"), std::string::npos);
        EXPECT_NE(run.out.find("petrisso-cli --version"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    // The version is the project's, the same the desktop program and the
    // package carry.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"evolve", "--version"}}) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 0) << args[0];
        EXPECT_EQ(run.out, "petrisso-cli " PETRISSO_VERSION "\n");
        EXPECT_EQ(run.err, "");
    }

    Put(PathOf("r.lif"), kRPentomino);
    const std::string in = PathOf("r.lif"), out = PathOf("out.lif");
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"grow"},
        {"evolve"},
        {"evolve", in, out},                                  // no -n
        {"evolve", "-n", in, out},                            // no number
        {"evolve", "-n", "-1", in, out},
        {"evolve", "-n", "+1", in, out},
        {"evolve", "-n", "1.5", in, out},
        {"evolve", "-n", "0x10", in, out},
        {"evolve", "-n", "", in, out},
        {"evolve", "-n", "99999999999999999999999", in, out},
        {"evolve", "-n", "1", "-n", "2", in, out},
        {"evolve", "-n", "1", in},
        {"evolve", "-n", "1", in, out, out},
        {"evolve", "-n", "1", "-q", in, out},
        {"evolve", "-n"},
    };
    for (const auto& args : wrong) {
        const CliRun run = Cli(args);
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        EXPECT_EQ(run.status, 1) << shown;
        EXPECT_NE(run.err.find("petrisso-cli: "), std::string::npos) << shown;
        EXPECT_EQ(run.out, "") << shown;
    }
    EXPECT_EQ(Entries(), std::set<std::string>{"r.lif"});
}

}  // namespace
