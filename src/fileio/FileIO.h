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
// A symbolic link is written through: the file it names is replaced (or
// made, where the link dangles) and the link stays.
bool WriteFileReplacing(const std::string& path, const std::string& content, std::string& error);

// Makes the writes of this process end cleanly when something stops them: a
// write past the file-size limit fails with EFBIG (SIGXFSZ is ignored) and
// is cleaned up like any failure, and SIGINT, SIGTERM or SIGHUP arriving
// while a file is being replaced remove its temporary file before they end
// the process as they would have. For the programs' main functions.
void CleanUpTemporaryFilesOnSignals();
