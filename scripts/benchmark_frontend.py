#!/usr/bin/env python3
"""Benchmark: the checker `compiler` (the W front-end) against the Translator.

Checks, in the same run, the large generated algorithm of scripts/benchmark.py
(about 9000 lines, 50 modules) and larger ones made by repeating its modules,
with `compiler` and `lw_vers_pascal`, and reports their times and peak memory
(from /usr/bin/time). Also a deep but legal nesting and a 200 000-line algorithm.
Usage: scripts/benchmark_frontend.py [build-folder] [repetitions]
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchmark  # noqa: E402  (its algorithm generator)

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
REPEAT = int(sys.argv[2]) if len(sys.argv) > 2 else 3
TREE = os.path.abspath(os.path.join(BUILD, "Repertoires_Installation"))


def measure(program, source, cwd):
    """Best processor time (user + system, so that other work on the machine
    does not count) of REPEAT runs, and the peak memory (KB) of the last."""
    best = None
    peak = 0
    for _ in range(REPEAT):
        result = subprocess.run(["/usr/bin/time", "-f", "%U %S %M", program, source], cwd=cwd,
                                capture_output=True, text=True)
        user, system, peak = result.stderr.strip().splitlines()[-1].split()
        elapsed = float(user) + float(system)
        best = elapsed if best is None else min(best, elapsed)
        peak = int(peak)
    return best, peak


def status(work):
    with open(os.path.join(work, "Lw_Tmp", "f_erreur.txt"), encoding="utf-8") as f:
        return f.read().replace("\n", " / ")


def long_algorithm(lines):
    body = ["SOIENT N, I DES ENTIERS;", "DEBUT", "  N := 0;"]
    body += ["  N := N + %d;" % (k % 7) for k in range(lines)]
    body += ["  ECRIRE(N)", "FIN"]
    return "\n".join(body) + "\n"


def nested_algorithm(depth):
    lines = ["SOIENT N UN ENTIER;", "DEBUT", "  N := 0;"]
    lines += ["  " * k + "SI N < %d :" % k for k in range(depth)]
    lines += ["  " * depth + "N := N + 1"]
    lines += ["  " * (depth - 1 - k) + "FSI" for k in range(depth)]
    lines += ["FIN"]
    return "\n".join(lines) + "\n"


def main():
    work = tempfile.mkdtemp(prefix="w_bench_")
    try:
        os.makedirs(os.path.join(work, "Lw_Tmp"))
        shutil.copytree(os.path.join(TREE, "lw_pascal"), os.path.join(work, "lw_pascal"))
        source = os.path.join(work, "Lw_Tmp", "F_A_X")
        cases = [("modules x50 (benchmark.py)", benchmark.algorithm(50)),
                 ("long: 200 000 affectations", long_algorithm(200000)),
                 ("SI imbriqués sur 45 niveaux", nested_algorithm(45))]
        print("%-30s %8s %12s %10s %12s %10s" % ("algorithme", "lignes", "compiler s", "Mo", "traducteur s", "Mo"))
        for name, text in cases:
            with open(source, "w") as f:
                f.write(text)
            checker_time, checker_peak = measure(os.path.join(TREE, "lw_Compiler", "compiler"), source, work)
            checked = status(work)
            translator_time, translator_peak = measure(os.path.join(TREE, "lw_pascal", "lw_vers_pascal"), source, work)
            print("%-30s %8d %12.3f %10.1f %12.3f %10.1f   [%s]" % (
                name, text.count("\n"), checker_time, checker_peak / 1024.0, translator_time,
                translator_peak / 1024.0, checked))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
