#pragma once
// petrisso-cli run as a process by the tests: its exit status and output,
// also as user nobody, with a file-size limit, with standard input from a
// file, or with more environment.

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

struct CliOptions {
    // As user nobody when the tests run as root. The tool then runs from a
    // copy in a folder nobody may enter: the build tree may lie where nobody
    // cannot (a clone in /root, say).
    bool unprivileged = false;
    rlim_t fileSizeLimit = RLIM_INFINITY;  // RLIMIT_FSIZE of the tool
    std::string stdinPath;                  // standard input from this file; "": /dev/null
    std::optional<std::string> stdinPipe;   // or these bytes, through a pipe
    std::string stdoutPath;                 // standard output to this file; "": captured in out
    std::vector<std::string> environment;   // NAME=VALUE, added to the tool's environment
};

struct CliRun {
    // The exit status, or 200 + the signal that ended the tool; 121 when
    // root's privileges could not be dropped, 120 or 123 when the tool could
    // not be started.
    int status = -1;
    std::string out;  // standard output, unless it went to a file
    std::string err;  // standard error
    long peakKb = 0;  // peak resident set of the tool
};

CliRun RunCli(const std::vector<std::string>& args, const CliOptions& options = {});

// The environment that preloads the library of write faults into the tool
// with this fault (see tests/cli/shim/write_faults.cpp).
std::vector<std::string> WriteFault(const std::string& fault);

// Whole files, read and written as bytes.
std::string Get(const std::string& path);
void Put(const std::string& path, const std::string& content);
