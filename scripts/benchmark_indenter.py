#!/usr/bin/env python3
"""Benchmark: the indenter on one large generated algorithm.

Takes the algorithm of scripts/benchmark.py (about 9000 lines, 50 modules),
in two shapes: as generated (one statement per line) and packed into long
lines of up to 180 characters, with a comment every few statements. Times
`Lw_arranger/indenter` on each (best of the repetitions, wall clock and
processor time, with its peak memory from /usr/bin/time), then arranges its own output again to check that nothing
changes.
Usage: scripts/benchmark_indenter.py [build-folder] [repetitions]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchmark  # noqa: E402  (the generator of the Translator's benchmark)

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
REPEAT = int(sys.argv[2]) if len(sys.argv) > 2 else 3
INDENTER = os.path.abspath(os.path.join(BUILD, "Repertoires_Installation", "Lw_arranger", "indenter"))


def packed(text):
    """The same algorithm with its lines joined into lines of up to 180 characters."""
    out, line = [], ""
    for k, piece in enumerate(text.splitlines()):
        piece = piece.strip()
        if k % 7 == 3 and piece.endswith(";"):
            piece += " { remarque }"
        if line and len(line) + 1 + len(piece) > 180:
            out.append(line)
            line = piece
        else:
            line = f"{line} {piece}" if line else piece
    out.append(line)
    return "\n".join(out) + "\n"


def run(work, text, step="4", case="OUI"):
    source = os.path.join(work, "Lw_Tmp", "F_A_X")
    with open(source, "w") as f:
        f.write(text)
    start = time.perf_counter()
    r = subprocess.run(["/usr/bin/time", "-f", "%M %U %S", INDENTER, source, step, case],
                       capture_output=True, text=True)
    elapsed = time.perf_counter() - start
    kb, user, system = r.stderr.strip().splitlines()[-1].split()
    status = open(os.path.join(work, "Lw_Tmp", "f_erreur.txt")).read()
    if not status.startswith("1 "):
        sys.exit("indenter failed: " + status + r.stderr)
    return elapsed, float(user) + float(system), int(kb), open(source).read()


def main():
    work = tempfile.mkdtemp(prefix="lw_indent_bench_")
    try:
        os.makedirs(os.path.join(work, "Lw_Tmp"))
        generated = benchmark.algorithm()
        for name, text in (("as generated", generated), ("packed", packed(generated))):
            times, cpu, peak = [], [], 0
            for _ in range(REPEAT):
                elapsed, seconds, kb, arranged = run(work, text)
                times.append(elapsed)
                cpu.append(seconds)
                peak = max(peak, kb)
            again = run(work, arranged)[3]
            print(f"{name}: {len(text.splitlines())} lines, {len(text)} bytes -> "
                  f"{len(arranged.splitlines())} lines; indenter {min(times) * 1000:.1f} ms "
                  f"({min(cpu) * 1000:.0f} ms of processor; best of {REPEAT}), peak memory {peak / 1024:.1f} MiB; "
                  f"arranged again: {'unchanged' if again == arranged else 'CHANGED'}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
