// reference-evolve -n N IN OUT: petrisso-cli evolve with the literal two-pass
// generation step instead of the fast one, for evolve_compare.sh. Same reader,
// writer, messages and exit statuses; OUT "-" is standard output.

#include "engine/Generation.h"
#include "board/LifeField.h"
#include "engine/support/ReferenceGeneration.h"
#include "fileio/FileIO.h"
#include "patterns/Life105.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

class StderrMessages : public ReaderMessages {
public:
    void Show(const std::string& text) override { std::cerr << text << '\n' << std::flush; }
};

// A generation count: decimal digits only.
bool ParseCount(const char* text, unsigned long long& count) {
    if (*text == '\0' || std::strspn(text, "0123456789") != std::strlen(text)) return false;
    errno = 0;
    count = std::strtoull(text, nullptr, 10);
    return errno == 0;
}

struct Workspace {
    LifeField board;
};

}  // namespace

int main(int argc, char** argv) {
    unsigned long long generations = 0;
    if (argc != 5 || std::strcmp(argv[1], "-n") != 0 || !ParseCount(argv[2], generations)) {
        std::fprintf(stderr, "usage: reference-evolve -n N IN OUT\n");
        return 1;
    }
    const std::string inPath = argv[3], outPath = argv[4];

    std::string error;
    std::ifstream in;
    if (!OpenPatternFile(inPath, in, error)) {
        std::fprintf(stderr, "reference-evolve: %s\n", error.c_str());
        return 1;
    }
    auto work = std::make_unique<Workspace>();
    std::string description;
    StderrMessages messages;
    if (ReadLife105(in, work->board, description, messages) == ReadOutcome::Stopped) return 2;

    for (unsigned long long i = 0; i < generations; ++i)
        ReferenceComputeGeneration(work->board, [](int, int, uint8_t) {});

    std::ostringstream text;
    WriteLife105(text, work->board);
    if (outPath == "-") {
        std::cout << text.str() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (!WriteFileReplacing(outPath, text.str(), error)) {
        std::fprintf(stderr, "reference-evolve: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
