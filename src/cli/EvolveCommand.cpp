#include "cli/EvolveCommand.h"

#include "life/Generation.h"
#include "board/LifeField.h"
#include "patterns/FileIO.h"
#include "patterns/Life105.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace cli {

namespace {

// Every reader message goes to standard error as its whole text.
class StderrMessages : public ReaderMessages {
public:
    void Show(const std::string& text) override {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
};

void ReportError(const std::string& line) {
    std::fprintf(stderr, "petrisso-cli: %s\n", line.c_str());
}

// Writes content to standard output; false with error set on failure.
bool WriteToStandardOutput(const std::string& content, std::string& error) {
    std::fflush(stdout);
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::string("Cannot write standard output: ") + std::strerror(n < 0 ? errno : EIO);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The pieces of the run that are too big for the stack.
struct Workspace {
    LifeField board;
};

}  // namespace

int RunEvolve(const CommandLine& command) {
    std::string error;
    std::ifstream in;
    if (!OpenPatternFile(command.inPath, in, error)) {
        ReportError(error);
        return kExitFailure;
    }

    auto work = std::make_unique<Workspace>();
    work->board.Clear();
    std::string description;
    StderrMessages messages;
    const ReadOutcome outcome = ReadLife105(in, work->board, description, messages);
    if (outcome == ReadOutcome::Stopped) return kExitRefused;

    for (uint64_t i = 0; i < command.generations; ++i)
        ComputeGeneration(work->board, [](int, int, uint8_t) {});

    std::ostringstream text;
    WriteLife105(text, work->board);
    const std::string content = std::move(text).str();

    const bool written = command.outPath == "-" ? WriteToStandardOutput(content, error)
                                                : WriteFileReplacing(command.outPath, content, error);
    if (!written) {
        ReportError(error);
        return kExitFailure;
    }
    return kExitDone;
}

}  // namespace cli
