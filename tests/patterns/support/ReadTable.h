#pragma once
// Tables of reader cases: a file, what the read answers, the messages it
// shows, the cells it leaves live and the description it gives.

#include "PatternTesting.h"  // beside this file

#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct ReadCase {
    const char* name;
    std::string file;
    ReadOutcome outcome;
    std::vector<std::string> messages;
    Cells cells;
    std::string description = "";
};

inline void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

using PatternReader = ReadOutcome (*)(std::istream&, LifeField&, std::string&, ReaderMessages&);

// Reads the case's file onto an empty board at tick 5 and checks the whole
// answer. Whatever the file, the border stays dead, every cell 0 or 1 and
// the tick as it was.
inline void ExpectRead(PatternReader read, const ReadCase& c) {
    std::istringstream in(c.file);
    LifeField board;
    board.tick = 5;
    std::string description = "left over";
    RecordingMessages messages;
    EXPECT_EQ(read(in, board, description, messages), c.outcome);
    EXPECT_EQ(messages.shown, c.messages);
    EXPECT_EQ(LiveCells(board), Sorted(c.cells));
    EXPECT_EQ(description, c.description);
    EXPECT_TRUE(BorderIsDead(board));
    EXPECT_TRUE(NothingOffTheBoard(board));
    EXPECT_EQ(board.tick, 5);
}

// The test's name: the case's, with '/' (not allowed there) as '_'.
inline std::string CaseName(const ::testing::TestParamInfo<ReadCase>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}
