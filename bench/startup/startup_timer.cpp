// Times programs from their start to the "first-paint" line they write, alternating them in
// rounds, and prints each one's median and its ratio to each of the two floors: the median of
// the ratios within a round, which a load that comes and goes disturbs less than the ratio of
// the medians.
//   startup_timer ROUNDS EMPTY TEXT PROGRAM...
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int TimeoutMs = 20000;

// Milliseconds from the spawn to the marker line, or nothing when the program never wrote it.
std::optional<double> TimeOneStart(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return std::nullopt;
    }
    std::string seen;
    std::optional<double> elapsed;
    while (!elapsed) {
        const int waited =
            TimeoutMs -
            static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        pollfd fd{out[0], POLLIN, 0};
        if (waited <= 0 || poll(&fd, 1, waited) <= 0) {
            break;
        }
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        seen.append(buffer, static_cast<std::size_t>(got));
        if (seen.find("first-paint\n") != std::string::npos) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(out[0]);
    if (!elapsed) {
        std::fprintf(stderr, "%s wrote no first-paint line\n", program.c_str());
    }
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double PairedRatio(const std::vector<double>& times, const std::vector<double>& floor) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < times.size(); ++i) {
        ratios.push_back(times[i] / floor[i]);
    }
    return Median(ratios);
}

std::string Basename(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ROUNDS EMPTY TEXT PROGRAM...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(programs.size());
    setenv("VK_FIRST_PAINT_MARKER", "1", 1);
    // One start each first, not counted: the files come into the page cache.
    for (const std::string& program : programs) {
        if (!TimeOneStart(program)) {
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::optional<double> ms = TimeOneStart(programs[p]);
            if (!ms) {
                return 1;
            }
            times[p].push_back(*ms);
            usleep(100000);
        }
    }
    std::printf("%-14s %9s %8s %8s   %-16s %-16s\n", "", "median ms", "min", "max", "x empty window",
                "x text floor");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::vector<double>& t = times[p];
        std::printf("%-14s %9.1f %8.1f %8.1f   %-16.2f %-16.2f\n", Basename(programs[p]).c_str(), Median(t),
                    *std::min_element(t.begin(), t.end()), *std::max_element(t.begin(), t.end()),
                    PairedRatio(t, times[0]), PairedRatio(t, times[1]));
    }
    std::printf("%d rounds; a ratio is the median of the ratios within a round\n", rounds);
    return 0;
}
