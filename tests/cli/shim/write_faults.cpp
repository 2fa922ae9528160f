// Preloaded into petrisso-cli by the tests (LD_PRELOAD): makes the system
// calls that finish a safe file replacement fail on the temporary file, as
// a failing disk would, so that the tests can check what stays behind.
// PETRISSO_WRITE_FAULT chooses the fault:
//   fsync-eio      fsync of the temporary file fails with EIO
//   close-eio      closing it fails with EIO (after it is closed)
//   fsync-sigterm  SIGTERM arrives during its fsync

#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// Whether fd is the temporary file of a replacement (its name ends ".tmp").
bool IsTemporary(int fd) {
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n < 4) return false;
    path[n] = '\0';
    return strcmp(path + n - 4, ".tmp") == 0;
}

bool Fault(const char* name) {
    const char* fault = getenv("PETRISSO_WRITE_FAULT");
    return fault && strcmp(fault, name) == 0;
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    if (IsTemporary(fd)) {
        if (Fault("fsync-eio")) {
            errno = EIO;
            return -1;
        }
        if (Fault("fsync-sigterm")) raise(SIGTERM);
    }
    return next(fd);
}

extern "C" int close(int fd) {
    static const auto next = Next<int (*)(int)>("close");
    const bool fail = Fault("close-eio") && IsTemporary(fd);
    const int result = next(fd);
    if (fail && result == 0) {
        errno = EIO;
        return -1;
    }
    return result;
}
