// Time from process start to the main window's first complete paint with the first frame of its
// 3D view, and peak memory, for Varnholt, for a bare Qt window holding a bare OpenGL widget of
// the pane's size and surface format, the same asking for no samples, and a bare Qt window
// without one, measured the same way in the same run, taking turns. Then where the time and the
// memory go: the start-up trace (VARNHOLT_STARTUP_TRACE) of Varnholt and of the bare pane of
// the same format, step by step, each step's median over the traced runs.
//   build/bench/varnholt_bench_startup [runs]     (needs a display: xvfb-run -a ...)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

struct Program {
    const char* path;
    const char* argument;  // or null
};

// With `trace`, the start-up trace goes to that file.
bool runOnce(const Program& program, Sample& sample, const char* trace = nullptr) {
    int out[2];
    if (pipe(out) != 0) return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (trace) {
            setenv("VARNHOLT_STARTUP_TRACE", "1", 1);
            const int file = open(trace, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(file, STDERR_FILENO);
            close(file);
        }
        execl(program.path, program.path, program.argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[64];
    const ssize_t n = read(out[0], buffer, sizeof buffer);  // "painted"
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    sample.milliseconds = std::chrono::duration<double, std::milli>(painted - start).count();
    sample.peakKilobytes = usage.ru_maxrss;
    return true;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Step {
    std::string name;
    double milliseconds;  // from the process's start
    double peakMebibytes;
};

// The trace's lines: "start-up trace <ms since the first mark> ms <+ms> ms <MiB> MiB  <step>".
// The first mark is made on entering main; the last just before the probe reports the paint,
// whose time from the process's start the runner knows: the difference is the time before main.
std::vector<Step> readTrace(const char* file, double paintedMilliseconds) {
    std::vector<Step> steps;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("start-up trace", 0) != 0) continue;
        std::istringstream fields(line.substr(14));
        Step s;
        double since = 0;
        std::string unit;
        fields >> s.milliseconds >> unit >> since >> unit >> s.peakMebibytes >> unit;
        std::getline(fields >> std::ws, s.name);
        steps.push_back(s);
    }
    if (steps.empty()) return steps;
    const double beforeMain = paintedMilliseconds - steps.back().milliseconds;
    for (Step& s : steps) s.milliseconds += beforeMain;
    return steps;
}

// Each step's median over the runs, in the order of the first run.
void printBreakdown(const char* title, const std::vector<std::vector<Step>>& runs) {
    std::map<std::string, std::vector<double>> times, memory;
    for (const auto& run : runs)
        for (const Step& s : run) {
            times[s.name].push_back(s.milliseconds);
            memory[s.name].push_back(s.peakMebibytes);
        }
    std::printf("  %s\n", title);
    std::printf("    %-46s %9s %9s %9s\n", "step", "ms", "+ms", "peak MiB");
    double before = 0;
    for (const Step& s : runs.front()) {
        const double t = median(times[s.name]);
        std::printf("    %-46s %9.1f %+9.1f %9.1f\n", s.name.c_str(), t, t - before,
                    median(memory[s.name]));
        before = t;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const Program programs[] = {{VARNHOLT_FIRST_PAINT, nullptr},
                                {BARE_GL_FIRST_PAINT, nullptr},
                                {BARE_GL_FIRST_PAINT, "unsmoothed"},
                                {BARE_FIRST_PAINT, nullptr}};
    constexpr int kPrograms = 4;
    std::vector<double> times[kPrograms];
    std::vector<long> memory[kPrograms];
    for (int i = 0; i < runs + 1; ++i)
        for (int p = 0; p < kPrograms; ++p) {
            Sample s{};
            if (!runOnce(programs[p], s)) {
                std::fprintf(stderr, "%s did not paint (is there a display?)\n", programs[p].path);
                return 1;
            }
            if (i == 0) continue;  // the first round only warms the file cache
            times[p].push_back(s.milliseconds);
            memory[p].push_back(s.peakKilobytes);
        }
    double t[kPrograms];
    long m[kPrograms];
    for (int p = 0; p < kPrograms; ++p) {
        t[p] = median(times[p]);
        m[p] = median(memory[p]);
    }
    // Each round's ratio, then their median: a busy spell slows both of a round's runs alike.
    const auto ratio = [&](int p) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < times[0].size(); ++i)
            ratios.push_back(times[0][i] / times[p][i]);
        return median(ratios);
    };
    const auto memoryRatio = [&](int p) { return double(m[0]) / double(m[p]); };
    std::printf(
        "first complete paint with the first 3D frame, median of %d runs each; the ratios\n"
        "are the medians of the rounds' own\n",
        runs);
    std::printf("  Varnholt main window              %8.1f ms  %8ld KiB peak\n", t[0], m[0]);
    std::printf("  bare window, bare OpenGL pane     %8.1f ms  %8ld KiB peak\n", t[1], m[1]);
    std::printf("  the same pane without samples     %8.1f ms  %8ld KiB peak\n", t[2], m[2]);
    std::printf("  bare window without OpenGL        %8.1f ms  %8ld KiB peak\n", t[3], m[3]);
    std::printf("  Varnholt / bare OpenGL window     %8.2f     %8.2f      (goal: 1.05 and 1.1)\n",
                ratio(1), memoryRatio(1));
    std::printf("  Varnholt / pane without samples   %8.2f     %8.2f\n", ratio(2), memoryRatio(2));
    std::printf("  Varnholt / bare window            %8.2f     %8.2f\n", ratio(3), memoryRatio(3));

    const int traced = std::max(3, runs / 2);
    const std::string file = "/tmp/varnholt-startup-trace-" + std::to_string(getpid());
    std::vector<std::vector<Step>> steps[2];
    for (int i = 0; i < traced; ++i)
        for (int p = 0; p < 2; ++p) {
            Sample s{};
            if (!runOnce(programs[p], s, file.c_str())) return 1;
            steps[p].push_back(readTrace(file.c_str(), s.milliseconds));
            if (steps[p].back().empty()) {
                std::fprintf(stderr, "%s wrote no start-up trace\n", programs[p].path);
                return 1;
            }
        }
    std::remove(file.c_str());
    std::printf(
        "\nwhere the start goes: the start-up trace, each step's median of %d runs; ms from\n"
        "the process's start, the step's own share, and the peak memory by then\n",
        traced);
    printBreakdown("Varnholt main window", steps[0]);
    printBreakdown("bare window, bare OpenGL pane of the same format", steps[1]);
    return 0;
}
