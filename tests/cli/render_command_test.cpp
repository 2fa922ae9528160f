// petrisso-cli render driven as a process: the PNG picture it writes, read
// back by Qt, and its usage and file errors with their exit statuses.

#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr QRgb kLive = 0xFF00FF00, kGrid = 0xFF000000, kDead = 0xFF606060;

// The R-pentomino: cells (150, 99), (151, 99), (149, 100), (150, 100) and
// (150, 101) of the board.
const std::string kRPentomino = "#Life 1.05\r\n#N\r\n-1 0\r\n0 -1\r\n0 0\r\n0 1\r\n1 -1\r\n";
const std::string kOldOut = "old contents, not a picture\n";

class RenderCommand : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/petrisso-render-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        in = PathOf("r.lif");
        Put(in, kRPentomino);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }

    static QImage Png(const std::string& bytes) {
        QImageReader::setAllocationLimit(256);  // the largest picture takes 138 MB decoded
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG");
        return image;
    }

    fs::path dir;
    std::string in;
};

TEST_F(RenderCommand, DrawsTheBoardAsTheProgramShowsItAtTheCellSizeAsked) {
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    struct Case {
        std::vector<std::string> options;
        int width, height;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        // Medium cells: squares of 4 at a pitch of 6.
        {{},
         1800,
         1200,
         {{894, 594, kLive}, {897, 597, kLive}, {898, 594, kGrid}, {894, 599, kGrid},  // cell (150, 100)
          {888, 588, kDead}, {0, 0, kDead}, {4, 0, kGrid}, {1799, 1199, kGrid}}},
        {{"--scale", "1"}, 300, 200, {{149, 99, kLive}, {148, 99, kLive}, {148, 98, kDead}, {0, 0, kDead}}},
        {{"--scale=8"}, 3600, 2400,
         {{1788, 1188, kLive}, {1795, 1195, kLive}, {1796, 1188, kGrid}, {1776, 1176, kDead}}},
        // A size the screen has not: the same rule.
        {{"--scale", "3"}, 1200, 800,
         {{596, 396, kLive}, {598, 398, kLive}, {599, 396, kGrid}, {592, 392, kDead}}},
        // The largest size: squares of 16 at a pitch of 24.
        {{"--scale", "16"}, 7200, 4800,
         {{3576, 2376, kLive}, {3591, 2391, kLive}, {3592, 2376, kGrid}, {3552, 2352, kDead}, {7199, 4799, kGrid}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"render"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        for (const bool toStandardOutput : {false, true}) {
            SCOPED_TRACE(testing::Message() << (c.options.empty() ? "default" : c.options[0])
                                            << (toStandardOutput ? " to standard output" : " to a file"));
            // OUT is a PNG file whatever its name.
            const std::string out = toStandardOutput ? "-" : PathOf("board.picture");
            std::vector<std::string> full = args;
            full.insert(full.end(), {in, out});
            const CliRun run = RunCli(full);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            const QImage picture = Png(toStandardOutput ? run.out : Get(out));
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.width(), c.width);
            EXPECT_EQ(picture.height(), c.height);
            for (const Pixel& p : c.pixels)
                EXPECT_EQ(picture.pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
        }
    }
}

TEST_F(RenderCommand, WrongUsageAndFilesThatCannotBeReadOrWritten) {
    const std::string out = PathOf("out.png");
    const std::vector<std::vector<std::string>> wrong = {
        {"render"},
        {"render", in},
        {"render", in, out, out},
        {"render", "--scale", "0", in, out},
        {"render", "--scale", "17", in, out},
        {"render", "--scale", "4.5", in, out},
        {"render", "--scale=", in, out},
        {"render", "--scale", in, out},
        {"render", "--scale", "2", "--scale", "2", in, out},
        {"render", "-n", "5", in, out},
        {"render", "--scale"},
    };
    for (const auto& args : wrong) {
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 1) << shown;
        EXPECT_EQ(run.err.rfind("petrisso-cli: ", 0), 0u) << shown;
        EXPECT_EQ(run.out, "") << shown;
    }
    EXPECT_EQ(Entries(), std::set<std::string>{"r.lif"});

    struct Case {
        const char* what;
        std::string in, out;
        std::vector<std::string> environment;
        int status;
        std::string reason;
    };
    Put(PathOf("rule.lif"), "#Life 1.05\r\n#R 34/3\r\n0 0\r\n");
    const Case cases[] = {
        {"IN missing", PathOf("missing.lif"), out, {}, 1, "No such file or directory"},
        {"IN refused", PathOf("rule.lif"), out, {}, 2, "Unsupported Rule!"},
        {"OUT in a missing folder", in, PathOf("nowhere/out.png"), {}, 1, "No such file or directory"},
        {"the disk failing", in, out, WriteFault("fsync-eio"), 1, "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(out, kOldOut);
        CliOptions options;
        options.environment = c.environment;
        const CliRun run = RunCli({"render", c.in, c.out}, options);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(Get(out), kOldOut);  // the old file stays as it was, and nothing else is left
        EXPECT_EQ(Entries(), (std::set<std::string>{"out.png", "r.lif", "rule.lif"}));
    }

    const CliRun help = RunCli({"--help"});
    EXPECT_NE(help.out.find("  or:  petrisso-cli render [--scale K] IN OUT\n"), std::string::npos);
    EXPECT_NE(help.out.find("\n  --scale K "), std::string::npos);
}

}  // namespace
