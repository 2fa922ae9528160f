#pragma once
// Whole-file input and output for pattern files, with errors as text that
// names the file and the reason.

#include <string>

// Reads the whole file. Refuses directories and anything that is not a
// regular file. On failure returns false and sets error to one line naming
// the path and the reason.
bool ReadWholeFile(const std::string& path, std::string& content, std::string& error);

// Replaces the file at path with content through a temporary file in the same
// folder that is flushed to disk and then renamed over it: a failure at any
// step leaves the old file exactly as it was. On failure returns false and
// sets error as above.
bool WriteFileReplacing(const std::string& path, const std::string& content, std::string& error);
