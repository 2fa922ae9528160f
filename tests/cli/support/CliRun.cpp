#include "CliRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder of this run's own, removed when the tests end.
fs::path PrivateFolder(const char* pattern) {
    std::string name = (fs::temp_directory_path() / pattern).string();
    if (!mkdtemp(name.data())) return {};
    return name;
}

// The tool as user nobody may start it: a copy in a folder anyone may enter.
const std::string& ToolForAnyone() {
    static std::string tool;
    static std::once_flag once;
    std::call_once(once, [] {
        const fs::path folder = PrivateFolder("petrisso-cli-tool-XXXXXX");
        if (folder.empty()) return;
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        const fs::path copy = folder / "petrisso-cli";
        std::error_code ec;
        fs::copy_file(PETRISSO_CLI, copy, ec);
        if (ec) return;
        fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        tool = copy.string();
        static const std::string remove = folder.string();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(remove, ignored);
        });
    });
    return tool;
}

}  // namespace

std::vector<std::string> WriteFault(const std::string& fault) {
    // The sanitizers' runtime wants to come first in a sanitized tool; the
    // preloaded library comes before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {std::string("LD_PRELOAD=") + PETRISSO_WRITE_FAULTS, "PETRISSO_WRITE_FAULT=" + fault,
            std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"};
}

std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

CliRun RunCli(const std::vector<std::string>& args, const CliOptions& options) {
    const std::string program = options.unprivileged ? ToolForAnyone() : std::string(PETRISSO_CLI);
    const fs::path captures = PrivateFolder("petrisso-cli-run-XXXXXX");
    const std::string outFile = (captures / "out").string(), errFile = (captures / "err").string();
    int pipeEnds[2] = {-1, -1};
    if (options.stdinPipe && pipe(pipeEnds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string& stdoutTarget = options.stdoutPath.empty() ? outFile : options.stdoutPath;
        const int in = options.stdinPipe ? pipeEnds[0]
                                         : open(options.stdinPath.empty() ? "/dev/null" : options.stdinPath.c_str(),
                                                O_RDONLY);
        if (options.stdinPipe) close(pipeEnds[1]);
        const int out = open(stdoutTarget.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(120);
        if (options.unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(121);
        // Whatever the tests do with signals, the tool starts with the defaults.
        signal(SIGXFSZ, SIG_DFL);
        if (options.fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(122);
        }
        for (const std::string& setting : options.environment) putenv(const_cast<char*>(setting.c_str()));
        std::vector<std::string> copy = args;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(123);
    }
    if (options.stdinPipe) {
        // The tool reads all of it before it writes anything: no deadlock. A
        // tool that ends without reading it is no reason for the tests to die.
        signal(SIGPIPE, SIG_IGN);
        close(pipeEnds[0]);
        const std::string& bytes = *options.stdinPipe;
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = write(pipeEnds[1], bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(pipeEnds[1]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    CliRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
    run.out = Get(outFile);
    run.err = Get(errFile);
    run.peakKb = usage.ru_maxrss;
    std::error_code ignored;
    fs::remove_all(captures, ignored);
    return run;
}
