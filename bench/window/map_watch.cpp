// Starts a program and times it to the first map of its main window, from an X event watcher:
// the watcher selects structure events on the root window before the program starts, so the
// first MapNotify of a top-level window at least --min-width wide ends the clock (no polling).
// At that map it also reads the processor time the program's threads have used so far, which a
// busy machine inflates far less than the wall time. Then it waits --settle seconds, reads the
// program's resident memory (VmRSS, summed over the program and its descendants) and ends it.
//
//   map_watch [--min-width PIXELS] [--settle SECONDS] -- PROGRAM [ARGUMENTS...]
//
// Prints one line: "map_ms=<milliseconds> cpu_ms=<milliseconds> rss_kb=<kilobytes>". Exit status 1
// when the program ends or no window maps within 60 s.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The program and every process below it.
std::vector<pid_t> family(pid_t root) {
    std::vector<pid_t> found{root};
    for (size_t i = 0; i < found.size(); ++i) {
        std::ifstream children("/proc/" + std::to_string(found[i]) + "/task/" +
                               std::to_string(found[i]) + "/children");
        pid_t child;
        while (children >> child) found.push_back(child);
    }
    return found;
}

// Processor time (user and system) used so far by the program's live threads and those of its
// descendants, from the scheduler's nanosecond counts.
double processorMilliseconds(const std::vector<pid_t>& members) {
    double total = 0;
    for (pid_t member : members) {
        const std::string tasks = "/proc/" + std::to_string(member) + "/task";
        std::error_code gone;  // a thread or process that ended meanwhile
        for (const auto& task : std::filesystem::directory_iterator(tasks, gone)) {
            std::ifstream schedstat(task.path() / "schedstat");
            unsigned long long runNs = 0;
            if (schedstat >> runNs) total += static_cast<double>(runNs) / 1e6;
        }
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    int minWidth = 400;
    double settle = 2.0;
    int first = 1;
    for (; first < argc; ++first) {
        if (!std::strcmp(argv[first], "--min-width") && first + 1 < argc) {
            minWidth = std::atoi(argv[++first]);
        } else if (!std::strcmp(argv[first], "--settle") && first + 1 < argc) {
            settle = std::atof(argv[++first]);
        } else if (!std::strcmp(argv[first], "--")) {
            ++first;
            break;
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: map_watch [--min-width PX] [--settle S] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_watch: cannot connect to the display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    // A round trip: the server has the selection before the program starts.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("map_watch: exec");
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::seconds(60);
    double mapMs = -1;
    double cpuMs = -1;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapMs < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapMs < 0) {
                const Clock::time_point mapped = Clock::now();
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
                    connection, xcb_get_geometry(connection, map->window), nullptr);
                if (geometry && geometry->width >= minWidth && !map->override_redirect) {
                    mapMs = std::chrono::duration<double, std::milli>(mapped - start).count();
                    cpuMs = processorMilliseconds(family(pid));
                }
                free(geometry);
            }
            free(event);
        }
        if (mapMs >= 0) break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "map_watch: %s ended before a window mapped\n", argv[first]);
            return 1;
        }
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "map_watch: no window mapped within 60 s\n");
            kill(pid, SIGKILL);
            return 1;
        }
        poll(&watched, 1, 100);
    }
    // The idle cost: what the program holds once it has settled.
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    long rss = 0;
    for (pid_t member : family(pid)) rss += residentKilobytes(member);
    std::printf("map_ms=%.1f cpu_ms=%.1f rss_kb=%ld\n", mapMs, cpuMs, rss);
    std::fflush(stdout);
    kill(pid, SIGTERM);
    const Clock::time_point patience = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > patience) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    xcb_disconnect(connection);
    return 0;
}
