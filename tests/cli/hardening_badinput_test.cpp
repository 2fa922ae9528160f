// petrisso-cli against hostile files: binary input, huge inputs read in
// bounded memory, and outputs it may not write, which must stay as they were.

#include "patterns/Life105.h"

#include "support/CliRun.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CliHardening : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        OpenToAll();  // reachable when the tool runs unprivileged
    }

    // Runs the tool; unprivileged: as user "nobody" when we are root.
    // Returns status 121 when privileges cannot be dropped.
    CliRun Cli(const std::vector<std::string>& args, bool unprivileged = false) {
        CliOptions options;
        options.unprivileged = unprivileged;
        return RunCli(args, options);
    }

    std::set<std::string> Entries(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
        return names;
    }
};

const std::string kOldOut = "#Life 1.05\r\n#N\r\n7 7\r\n";
const std::string kBlinker = "#Life 1.05\r\n-1 0\r\n0 0\r\n1 0\r\n";

// Writes size bytes: head, then zeros that take no room on the disk.
void PutSparse(const std::string& path, const std::string& head, off_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

TEST_F(CliHardening, BinaryFilesAreRefusedOrReadWithTheReadersMessagesOnly) {
    // An executable: no header, and its first line holds no numbers.
    Put(PathOf("out.lif"), kOldOut);
    CliRun run = Cli({"evolve", "-n", "1", PETRISSO_CLI, PathOf("out.lif")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string(kWrongHeader) + "\n" + kBadListLine + "\n");
    EXPECT_EQ(Get(PathOf("out.lif")), kOldOut);

    // The same bytes as rows of a block: read to the end, cells wherever a
    // "*" byte happens to stand, cut at the board's edge.
    // (No "#" in them, so that no row starts a block of its own.)
    std::string rows = Get(PETRISSO_CLI);
    std::replace(rows.begin(), rows.end(), '#', '.');
    std::string block = "#Life 1.05\r\n#P -150 -100\r\n" + rows;
    block += std::string(4000, '*') + "\r\n";  // surely past the right edge
    Put(PathOf("block.lif"), block);
    run = Cli({"evolve", "-n", "0", PathOf("block.lif"), PathOf("out.lif")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, std::string(kTooBig) + "\n");
    const std::string written = Get(PathOf("out.lif"));
    EXPECT_EQ(written.rfind("#Life 1.05\r\n#N\r\n", 0), 0u);
    EXPECT_NE(written, kOldOut);
}

TEST_F(CliHardening, HugeInputsAreReadInBoundedMemory) {
    // A baseline: the tool on a tiny file.
    Put(PathOf("small.lif"), kBlinker);
    const CliRun small = Cli({"evolve", "-n", "0", PathOf("small.lif"), PathOf("out.lif")});
    ASSERT_EQ(small.status, 0) << small.err;

    // One line of 100 MB (NUL bytes): 1.3 million dead block rows, read to
    // the end.
    PutSparse(PathOf("line.lif"), "#Life 1.05\r\n#P 0 0\r\n", 100 << 20);
    // Ten million list lines; the last one lies off the board.
    {
        std::ofstream out(PathOf("lines.lif"), std::ios::binary);
        out << "#Life 1.05\r\n";
        const std::string chunk = [] {
            std::string s;
            for (int i = 0; i < 100'000; ++i) s += "1 -1\r\n";
            return s;
        }();
        for (int i = 0; i < 100; ++i) out << chunk;
        out << "400 0";
    }
    struct Case {
        const char* name;
        std::string in;
        std::string err;
        std::string out;
    };
    const Case cases[] = {
        {"100 MB line", PathOf("line.lif"), "", "#Life 1.05\r\n#N\r\n"},
        {"10 million lines", PathOf("lines.lif"), std::string(kTooBig) + "\n", "#Life 1.05\r\n#N\r\n1 -1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Cli({"evolve", "-n", "0", c.in, PathOf("out.lif")});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(Get(PathOf("out.lif")), c.out);
        // Nothing of the input is kept: a few megabytes at most above the
        // tiny file, against 60 and 100 MB of input.
        EXPECT_LT(run.peakKb - small.peakKb, 8 * 1024) << run.peakKb << " kB against " << small.peakKb;
    }
}

TEST_F(CliHardening, OutputThatCannotBeWrittenStaysAsItWas) {
    Put(PathOf("in.lif"), kBlinker);
    // A folder the tool may not write into, with the old output inside.
    fs::create_directory(dir / "locked");
    Put(PathOf("locked/out.lif"), kOldOut);
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    struct Case {
        std::string out;
        std::string reason;
    };
    // A read-only file in a folder anyone may write: the file's own
    // permissions must hold even though a new file could replace it.
    fs::create_directory(dir / "open");
    Put(PathOf("open/readonly.lif"), kOldOut);
    fs::permissions(dir / "open", fs::perms::all);
    fs::permissions(dir / "open/readonly.lif",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Case cases[] = {
        {PathOf("locked/out.lif"), "Permission denied"},  // replaced through a new file: refused
        {PathOf("locked/new.lif"), "Permission denied"},
        {PathOf("open/readonly.lif"), "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const CliRun run = Cli({"evolve", "-n", "1", PathOf("in.lif"), c.out}, /*unprivileged=*/true);
        if (run.status == 121) GTEST_SKIP() << "cannot drop root privileges here";
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "petrisso-cli: Cannot write \"" + c.out + "\": " + c.reason + "\n");
        EXPECT_EQ(Get(PathOf("locked/out.lif")), kOldOut);
        EXPECT_EQ(Entries(dir / "locked"), std::set<std::string>{"out.lif"});
        EXPECT_EQ(Get(PathOf("open/readonly.lif")), kOldOut);
        EXPECT_EQ(Entries(dir / "open"), std::set<std::string>{"readonly.lif"});
    }

    // A full disk: the device fails the write and stays the device it was.
    struct stat before {};
    ASSERT_EQ(stat("/dev/full", &before), 0);
    const CliRun run = Cli({"evolve", "-n", "1", PathOf("in.lif"), "/dev/full"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "petrisso-cli: Cannot write \"/dev/full\": No space left on device\n");
    struct stat after {};
    ASSERT_EQ(stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

}  // namespace
