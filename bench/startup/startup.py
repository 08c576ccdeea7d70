#!/usr/bin/env python3
"""Start-up to the first painted window: the application against a bare Qt window.

Runs ventora-startup-app and ventora-startup-bare in turns, each as a whole process on
the offscreen platform, and prints the medians:

    startup_app_ms=     startup_bare_ms=     startup_ratio=
    startup_app_peak_kib=     startup_bare_peak_kib=     startup_peak_kib_delta=

Each program ends itself at its first frame and prints its peak resident set size.
Then ventora-consultation runs a whole consultation against the local stand-in service
three times (sign-in, a context, four pages of 25 guides, a detail), and the median of
its peaks is printed against the bare window's:

    consultation_peak_kib=     consultation_peak_kib_delta=

The settings are read from an empty folder of its own, so the stored preferences of
whoever runs it do not count. Run it on the release build:

    bench/startup/startup.py build/release/bench [pairs]
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(program, environment):
    start = time.perf_counter()
    result = subprocess.run([program], env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True, timeout=180)
    elapsed_ms = (time.perf_counter() - start) * 1000
    peaks = [line.removeprefix("peak_kib=") for line in result.stdout.splitlines() if line.startswith("peak_kib=")]
    if result.returncode != 0 or len(peaks) != 1:
        raise RuntimeError(f"{program} did not reach its end: {result.stderr.strip()}")
    return elapsed_ms, int(peaks[0])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = sys.argv[1]
    pairs = int(sys.argv[2]) if len(sys.argv) == 3 else 15
    if pairs < 1:
        sys.exit("at least one pair")
    programs = {name: os.path.join(folder, f"ventora-startup-{name}") for name in ("app", "bare")}

    with tempfile.TemporaryDirectory() as settings_folder:
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=settings_folder)
        # One unmeasured run each: the first reads the libraries from disk.
        for program in programs.values():
            run(program, environment)
        times = {name: [] for name in programs}
        peaks = {name: [] for name in programs}
        for pair in range(pairs):
            # Alternate which goes first, so neither always follows the other.
            order = ("app", "bare") if pair % 2 == 0 else ("bare", "app")
            for name in order:
                elapsed_ms, peak_kib = run(programs[name], environment)
                times[name].append(elapsed_ms)
                peaks[name].append(peak_kib)
        consultation = [run(os.path.join(folder, "ventora-consultation"), environment)[1] for _ in range(3)]

    time_ms = {name: statistics.median(values) for name, values in times.items()}
    peak_kib = {name: statistics.median(values) for name, values in peaks.items()}
    print(f"startup_pairs={pairs}")
    print(f"startup_app_ms={time_ms['app']:.1f}")
    print(f"startup_bare_ms={time_ms['bare']:.1f}")
    print(f"startup_ratio={time_ms['app'] / time_ms['bare']:.2f}")
    print(f"startup_app_peak_kib={peak_kib['app']:.0f}")
    print(f"startup_bare_peak_kib={peak_kib['bare']:.0f}")
    print(f"startup_peak_kib_delta={peak_kib['app'] - peak_kib['bare']:.0f}")
    consultation_kib = statistics.median(consultation)
    print(f"consultation_peak_kib={consultation_kib:.0f}")
    print(f"consultation_peak_kib_delta={consultation_kib - peak_kib['bare']:.0f}")


if __name__ == "__main__":
    main()
