#pragma once
// Opening pattern files for reading and replacing them safely, with errors as
// one line of text that names the file and the reason.

#include <fstream>
#include <string>

// Opens the file for reading in binary mode. Refuses directories and anything
// else that is not a regular file. On failure returns false and sets error.
bool OpenPatternFile(const std::string& path, std::ifstream& in, std::string& error);

// Replaces the file at path with content through a temporary file in the same
// folder that is flushed to disk and then renamed over it: a failure at any
// step leaves the old file exactly as it was and removes the temporary file.
// On failure returns false and sets error.
bool WriteFileReplacing(const std::string& path, const std::string& content, std::string& error);
