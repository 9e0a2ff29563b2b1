/*
 * Prints timed start-up marks to standard error when VARNHOLT_STARTUP_TRACE is set, using one
 * lazily made trace that holds the switch, a clock started by the first mark and the previous
 * mark's time.
 */
#include "startup_trace.h"

#include <sys/resource.h>

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

namespace varnholt::scene {

namespace {

struct Trace {
    bool on = std::getenv("VARNHOLT_STARTUP_TRACE") != nullptr;
    QElapsedTimer clock;
    qint64 last = 0;
};

Trace& trace() {
    static Trace t;
    return t;
}

}  // namespace

void startupMark(const char* step) {
    Trace& t = trace();
    if (!t.on) return;
    // Starting here makes the first mark read 0 ms with a 0 ms step.
    if (!t.clock.isValid()) t.clock.start();
    const qint64 now = t.clock.nsecsElapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "start-up trace %9.2f ms %+9.2f ms %8.1f MiB  %s\n", double(now) / 1e6,
                 double(now - t.last) / 1e6, double(usage.ru_maxrss) / 1024, step);
    t.last = now;
}

}  // namespace varnholt::scene
