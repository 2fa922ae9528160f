#pragma once
// How RecognizeFormat came to its answer, for the readers of clipboard text,
// which also take the runs of an RLE pattern without its header.

#include "patterns/PatternFormats.h"

#include <iosfwd>
#include <string>

struct Recognition {
    PatternFormat format = PatternFormat::Life105;
    bool byContent = false;  // the content decided, not the path
    bool bareBody = false;   // RLE runs without a header
};

// RecognizeFormat, and with bareBodyAllowed a first line other than "#" lines
// made only of counts, "b", "o", "$", "!" and blanks (with at least one "b",
// "o" or "$") is an RLE body without its header.
Recognition Recognize(std::istream& in, const std::string& path, bool bareBodyAllowed);
