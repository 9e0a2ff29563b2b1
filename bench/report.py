#!/usr/bin/env python3
"""Runs every benchmark and prints one table of the figures beside their goals, then where the
start-up's time and memory go, step by step. Exits with status 1 when a goal is missed, naming
it on standard error, so that a script or CI job that runs it fails.

    python3 bench/report.py [BUILD_DIR]      (needs a display: run it under xvfb-run)
"""
import datetime
import json
import os
import platform
import re
import subprocess
import sys

build = sys.argv[1] if len(sys.argv) > 1 else "build"
bench = os.path.join(build, "bench")


def run(*args):
    return subprocess.run([os.path.join(bench, args[0]), *args[1:]], check=True,
                          capture_output=True, text=True).stdout


def number(pattern, text):
    match = re.search(pattern, text)
    if not match:
        sys.exit(f"bench report: no figure for /{pattern}/ in:\n{text}")
    return [float(g) for g in match.groups()]


rows = []  # what, figure, goal, met (True, False or None where no goal is set)


def row(what, figure, goal="", met=None):
    rows.append((what, figure, goal, met))


engine = json.loads(run("varnholt_bench_engine", "--benchmark_format=json",
                        "--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true"))
medians = {b["run_name"]: b for b in engine["benchmarks"] if b.get("aggregate_name") == "median"}


def micros(name):
    b = medians[name]
    scale = {"ns": 1e-3, "us": 1, "ms": 1e3}[b["time_unit"]]
    return b["real_time"] * scale


chain = micros("BM_KeystrokeChain")
row("one keystroke's write-back chain", f"{chain:.1f} µs", "under 10 µs", chain < 10)
rings = micros("BM_RingTablePass")
row("one ring table (nine rings sized)", f"{rings:.1f} µs", "under 10 µs", rings < 10)
storm = micros("BM_CriticalStormTable")
row("the critical storm table", f"{storm:.1f} µs", "under 100 µs", storm < 100)
events = micros("BM_EventTables")
row("the design check's three storm events (FEH13)", f"{events:.1f} µs", "under 1 ms",
    events < 1000)
day = micros("BM_RouteDay")
row("one 24-hour storm routed with its 7-day drain-down (1-minute steps)",
    f"{day / 1000:.2f} ms", "under 5 ms", day < 5000)
designs = medians["BM_WholeDesign"]["items_per_second"]
row("whole designs through the engine", f"{designs:,.0f} per second")

drag = run("varnholt_bench_drag", "400")
step, = number(r"repaint\), \d+ steps\s+median\s+([\d.]+) us", drag)
row("one drag step of a handle", f"{step / 1000:.2f} ms", "under 4 ms", step < 4000)
frame_text = run("varnholt_bench_frame", "200")
for where, label in (("start size", "at the start size"),
                     ("full height", "at full height of a 1366 × 768 screen")):
    w, h, frame = number(where + r", drawn\s+(\d+) x\s+(\d+)\s+median\s+([\d.]+) ms", frame_text)
    row(f"one 3D frame {label} ({w:.0f} × {h:.0f} pane), drawn", f"{frame:.1f} ms", "under 4 ms",
        frame < 4)
    shown, = number(where + r", on screen\s+\d+ x\s+\d+\s+median\s+([\d.]+) ms", frame_text)
    row("  the same frame until it is on screen", f"{shown:.1f} ms")
sheet_text = run("varnholt_bench_sheet", "21")
sheet, = number(r"median ([\d.]+) ms", sheet_text)
row("one data sheet to PDF (driver process included)", f"{sheet:.0f} ms", "under 150 ms",
    sheet < 150)

startup = run("varnholt_bench_startup", "15")
ours, ours_kib = number(r"Varnholt main window\s+([\d.]+) ms\s+(\d+) KiB", startup)
gl, gl_kib = number(r"bare OpenGL pane\s+([\d.]+) ms\s+(\d+) KiB", startup)
plain, plain_kib = number(r"pane without samples\s+([\d.]+) ms\s+(\d+) KiB", startup)
bare, bare_kib = number(r"without OpenGL\s+([\d.]+) ms\s+(\d+) KiB", startup)
# The time ratios are the medians of each round's own, as the start-up bench prints them.
gl_ratio, = number(r"Varnholt / bare OpenGL window\s+([\d.]+)", startup)
plain_ratio, = number(r"Varnholt / pane without samples\s+([\d.]+)", startup)
bare_ratio, = number(r"Varnholt / bare window\s+([\d.]+)", startup)
row("start-up to first complete paint", f"{ours:.0f} ms")
row("  against a bare Qt OpenGL window of the pane's format (like for like)",
    f"{gl_ratio:.2f} × ({gl:.0f} ms)", "at most 1.05 ×", gl_ratio <= 1.05)
row("  against the same asking for no samples", f"{plain_ratio:.2f} × ({plain:.0f} ms)")
row("  against a bare Qt window", f"{bare_ratio:.2f} × ({bare:.0f} ms)")
row("peak memory at first paint", f"{ours_kib / 1024:.1f} MiB")
row("  against a bare Qt OpenGL window of the pane's format (like for like)",
    f"{ours_kib / gl_kib:.2f} × ({gl_kib / 1024:.1f} MiB)", "at most 1.10 ×",
    ours_kib / gl_kib <= 1.10)
row("  against the same asking for no samples",
    f"{ours_kib / plain_kib:.2f} × ({plain_kib / 1024:.1f} MiB)")
row("  against a bare Qt window", f"{ours_kib / bare_kib:.2f} × ({bare_kib / 1024:.1f} MiB)")

cpu = platform.processor()
try:
    with open("/proc/cpuinfo") as f:
        cpu = next(l.split(":", 1)[1].strip() for l in f if l.startswith("model name"))
except (OSError, StopIteration):
    pass
print(f"Measured {datetime.date.today().isoformat()} on {cpu}, {os.cpu_count()} cores, "
      f"{'X server ' + os.environ.get('DISPLAY', '')}, Mesa's software OpenGL where no GPU is.\n")
print("| measure | figure | goal | met |")
print("|---|---|---|---|")
for what, figure, goal, met in rows:
    mark = "" if met is None else ("yes" if met else "**no**")
    print(f"| {what} | {figure} | {goal} | {mark} |")
# The start-up trace's breakdown as the start-up bench printed it, as a block of its own.
breakdown = startup[startup.index("where the start goes"):].rstrip().splitlines()
print()
print("\n".join("    " + line for line in breakdown))

missed = [(what.strip(), figure, goal) for what, figure, goal, met in rows if met is False]
for what, figure, goal in missed:
    print(f"bench report: goal missed: {what}: {figure}, {goal}", file=sys.stderr)
sys.exit(1 if missed else 0)
