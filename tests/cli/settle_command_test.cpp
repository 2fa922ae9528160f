// petrisso-cli settle driven as a process: the one line it prints, the limit,
// and its usage and file errors.

#include "document/GLDoc.h"
#include "support/CliRun.h"
#include "common/QuietHost.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


namespace fs = std::filesystem;

namespace {

class SettleCommand : public TempFolderTest {
protected:
    std::string File(const std::string& name, const std::string& content) const {
        std::ofstream(dir / name, std::ios::binary) << content;
        return (dir / name).string();
    }

    // stdoutPath: where standard output goes instead of being captured.
    CliRun Cli(const std::vector<std::string>& args, const std::string& stdoutPath = "") const {
        CliOptions options;
        options.stdoutPath = stdoutPath;
        return RunCli(args, options);
    }
};

const std::string kRPentomino = "#Life 1.05\r\n#N\r\n-1 0\r\n0 -1\r\n0 0\r\n0 1\r\n1 -1\r\n";

TEST_F(SettleCommand, PrintsWhereTheBoardSettles) {
    struct Case {
        const char* name;
        std::string cells;  // Life 1.05 cell lines
        std::string line;
    };
    const Case cases[] = {
        {"block", "0 0\r\n1 0\r\n0 1\r\n1 1\r\n", "generation 0 period 1 population 4\n"},
        {"lone cell", "5 5\r\n", "generation 1 period 1 population 0\n"},
        {"blinker touching the left edge", "-148 0\r\n-148 1\r\n-148 2\r\n",
         "generation 0 period 2 population 3\n"},
        {"pentadecathlon", "2 0\r\n7 0\r\n0 1\r\n1 1\r\n3 1\r\n4 1\r\n5 1\r\n6 1\r\n8 1\r\n9 1\r\n2 2\r\n7 2\r\n",
         "generation 0 period 15 population 12\n"},
        {"glider that ends as a block at the edge", "-49 50\r\n-48 51\r\n-50 52\r\n-49 52\r\n-48 52\r\n",
         "generation 195 period 1 population 4\n"},
        {"R-pentomino", "-1 0\r\n0 -1\r\n0 0\r\n0 1\r\n1 -1\r\n",
         "generation 1103 period 2 population 110\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli({"settle", File("in.lif", "#Life 1.05\r\n#N\r\n" + c.cells)});
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.out, c.line) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
    // Any format the tool reads: the R-pentomino as RLE, centred as a Life 1.05 block would be.
    const CliRun run = Cli({"settle", File("r.rle", "x = 3, y = 3, rule = B3/S23\nb2o$2ob$bo!\n")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "generation 1103 period 2 population 110\n");
}

// --max N: a repeat counts when its second board is generation N or earlier.
TEST_F(SettleCommand, LooksNoFurtherThanTheLimit) {
    const std::string in = File("r.lif", kRPentomino);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {{"settle", "--max", "1105", in}, 0, "generation 1103 period 2 population 110\n"},
        {{"settle", "--max=1105", in}, 0, "generation 1103 period 2 population 110\n"},
        {{"settle", in, "--max", "1104"}, 3, "not settled within 1104 generations\n"},
        {{"settle", "--max", "0", in}, 3, "not settled within 0 generations\n"},
        {{"settle", "--max", "18446744073709551615", in}, 0, "generation 1103 period 2 population 110\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[1];
        EXPECT_EQ(run.out, c.out) << c.args[1];
        EXPECT_EQ(run.err, "") << c.args[1];
    }
}

// Without --max it looks as far as generation 100,000: a 20 % soup of the
// program's own fill that first comes back after generation 10,000.
TEST_F(SettleCommand, LooksAsFarAsGeneration100000ByDefault) {
    QuietReports reports;
    QuietDesktop desktop;
    GLDoc doc(reports, desktop);
    doc.SeedRandom(4136);
    doc.RandomFill(20);
    const std::string in = (dir / "soup.rle").string();
    ASSERT_TRUE(doc.OnSaveDocument(in));

    const CliRun run = Cli({"settle", in});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "generation 12641 period 2 population 1659\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(SettleCommand, UsageAndFileErrors) {
    const std::string in = File("r.lif", kRPentomino);
    const std::vector<std::vector<std::string>> wrong = {
        {"settle"},
        {"settle", in, in},
        {"settle", "--max", in},
        {"settle", "--max"},
        {"settle", "--max", "-5", in},
        {"settle", "--max=", in},
        {"settle", "--max", "1e6", in},
        {"settle", "--max", "1", "--max", "2", in},
        {"settle", "-n", "5", in},
    };
    for (const auto& args : wrong) {
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 1) << shown;
        EXPECT_EQ(run.err.rfind("petrisso-cli: ", 0), 0u) << shown;
        EXPECT_EQ(run.out, "") << shown;
    }

    CliRun run = Cli({"settle", (dir / "missing.lif").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");

    run = Cli({"settle", File("rule.lif", "#Life 1.05\r\n#R 34/3\r\n0 0\r\n")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Unsupported Rule!"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");

    run = Cli({"settle", in}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;

    run = Cli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("petrisso-cli settle [--max N] IN"), std::string::npos);
}

}  // namespace
