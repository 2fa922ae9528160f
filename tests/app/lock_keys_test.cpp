// What the CAP, NUM and SCRL panes read from a real X server: a private Xvfb
// whose keyboard locks the test sets one at a time.

#include "app/LockKeys.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>

// Last: Xlib's macros (None, Bool, ...) would clash with the headers above.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

void PrintTo(const LockKeys& keys, std::ostream* os) {
    *os << "{caps " << keys.caps << ", num " << keys.num << ", scroll " << keys.scroll << "}";
}

namespace {

// An X server of the test's own, on a display number it picks itself among
// the free ones (-displayfd), stopped when the test ends.
class PrivateXServer {
public:
    PrivateXServer() {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) return;
        const std::string fd = std::to_string(ready[1]);
        m_pid = fork();
        if (m_pid == 0) {
            // The one descriptor Xvfb is to write to stays open across exec.
            fcntl(ready[1], F_SETFD, 0);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // The display number, once the server takes connections; nothing
        // when it does not start.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        char c;
        while (m_pid > 0 && poll(&wait, 1, 10'000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (!number.empty()) display = ":" + number;
    }
    ~PrivateXServer() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }

    std::string display;  // empty when the server did not start

private:
    pid_t m_pid = -1;
};

// Locks exactly the keys asked for, as a user pressing them would.
void SetLocks(Display* display, const LockKeys& keys) {
    const unsigned num = XkbKeysymToModifiers(display, XK_Num_Lock);
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask | num, (keys.caps ? LockMask : 0) | (keys.num ? num : 0));
    // Scroll Lock locks no modifier of the usual keymaps: its indicator is set itself.
    XkbSetNamedIndicator(display, XInternAtom(display, "Scroll Lock", False), True, keys.scroll, False, nullptr);
    XSync(display, False);
}

TEST(ReadLockKeys, ReadsEachLockOfAnXKeyboard) {
    PrivateXServer server;
    if (server.display.empty()) GTEST_SKIP() << "Xvfb could not start: the lock keys of a real X server are not read";
    Display* keyboard = XOpenDisplay(server.display.c_str());
    ASSERT_NE(keyboard, nullptr);
    {
        // This process's one application, on the private server.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", QByteArray::fromStdString(server.display));
        int argc = 1;
        char name[] = "lock_keys_test";
        char* argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);

        const struct {
            const char* locked;
            LockKeys keys;
        } cases[] = {
            {"none", {}},
            {"Caps Lock", {.caps = true}},
            {"Num Lock", {.num = true}},
            {"Scroll Lock", {.scroll = true}},
            {"all three", {true, true, true}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.locked);
            SetLocks(keyboard, c.keys);
            EXPECT_EQ(ReadLockKeys(), std::optional<LockKeys>(c.keys));
        }
    }
    XCloseDisplay(keyboard);
}

}  // namespace
