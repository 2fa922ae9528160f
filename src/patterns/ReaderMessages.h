#pragma once
// What every pattern reader shares: where its messages go and how a read ended.

#include <string>

// Where the reader's messages go (message boxes in the desktop program,
// standard error in the command-line tool).
class ReaderMessages {
public:
    virtual ~ReaderMessages() = default;
    virtual void Show(const std::string& text) = 0;
};

enum class ReadOutcome {
    Complete,  // ran to the end of the file (warnings such as "too big" may have been shown)
    Stopped,   // stopped by a message that ends the read
};
