#!/usr/bin/env python3
"""Benchmark: the Translator against fpc on one large generated algorithm.

Generates an algorithm of thousands of lines (50 modules, arrays, structures
and machines of many types), then times, in the same run:
  - lw_vers_pascal translating it (with its peak memory, from /usr/bin/time),
  - fpc -Mobjfpc compiling the Pascal program it produced.
Usage: scripts/benchmark.py [build-folder] [repetitions]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
REPEAT = int(sys.argv[2]) if len(sys.argv) > 2 else 3
TREE = os.path.join(BUILD, "Repertoires_Installation")

ELEMENTS = ["ENTIERS", "CHAINES", "BOOLEENS", "CARACTERES"]
MACHINES = ["LISTE", "PILE", "FILE", "LISTEBI", "ARB"]


def module(k):
    elem = ELEMENTS[k % len(ELEMENTS)]
    mach = MACHINES[k % len(MACHINES)]
    size = 5 + k % 7
    lines = [f"ACTION Traite{k}(T, N)",
             "SOIENT T UN VECTEUR(12) DE ENTIERS; N, I, J, S DES ENTIERS;",
             f"  M{k} UNE {mach} DE {elem};",
             f"  R UNE STRUCTURE (ENTIER, CHAINE, VECTEUR({size}) DE ENTIERS);",
             f"  D UN TABLEAU({size}, {size}) DE ENTIERS;",
             "DEBUT",
             "  S := 0;"]
    for r in range(12):
        lines += [f"  POUR I := 1, {size}",
                  f"    AFF_ELEMENT(T[I], I * {r + 1} + N);",
                  "    SI MOD(I, 2) = 0 :",
                  f"      S := S + ELEMENT(T[I]) * {r + 2}",
                  "    SINON",
                  "      S := S - ELEMENT(T[I])",
                  "    FSI;",
                  f"    POUR J := 1, {size}",
                  "      AFF_ELEMENT(D[I, J], I + J + S)",
                  "    FPOUR",
                  "  FPOUR;",
                  f"  AFF_STRUCT(R, 1, S + {r});",
                  f"  AFF_STRUCT(R, 2, 'bloc {r}');",
                  "  TANTQUE S > 1000 : S := S / 2 FTQ;"]
    lines += ["  N := S", "FIN"]
    return lines


def algorithm(modules=50):
    lines = ["{ Algorithme de mesure, produit automatiquement }", "SOIENT",
             "  N UN ENTIER;", "  T UN VECTEUR(12) DE ENTIERS;"]
    lines += [f"  Traite{k} UNE ACTION;" for k in range(modules)]
    lines += ["DEBUT", "  N := 1;"]
    lines += [f"  APPEL Traite{k}(T, N);" for k in range(modules)]
    lines += ["  ECRIRE(N)", "FIN"]
    for k in range(modules):
        lines += module(k)
    return "\n".join(lines) + "\n"


def timed(command, cwd=None):
    start = time.perf_counter()
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True)
    return time.perf_counter() - start, result


def main():
    work = tempfile.mkdtemp(prefix="lw_bench_")
    try:
        os.makedirs(os.path.join(work, "Lw_Tmp"))
        shutil.copytree(os.path.join(TREE, "lw_pascal"), os.path.join(work, "lw_pascal"))
        source = os.path.join(work, "Lw_Tmp", "F_A_X")
        text = algorithm()
        with open(source, "w") as f:
            f.write(text)
        translator = os.path.abspath(os.path.join(TREE, "lw_pascal", "lw_vers_pascal"))
        env = dict(os.environ, DISPLAY="", WAYLAND_DISPLAY="")
        t_times, f_times, peak_kb = [], [], 0
        for _ in range(REPEAT):
            start = time.perf_counter()
            r = subprocess.run(["/usr/bin/time", "-f", "%M", translator, source],
                               capture_output=True, text=True, env=env)
            t_times.append(time.perf_counter() - start)
            peak_kb = max(peak_kb, int(r.stderr.strip().splitlines()[-1]))
            status = open(os.path.join(work, "Lw_Tmp", "f_erreur.txt")).read()
            if not status.startswith("1 "):
                sys.exit("translation failed: " + status + r.stderr)
            prog = os.path.join(work, "prog.pas")
            shutil.copy(os.path.join(work, "Lw_Tmp", "Prog_Pascal.txt"), prog)
            elapsed, c = timed(["fpc", "-Mobjfpc", "-v0", "-oprog", "prog.pas"], cwd=work)
            if c.returncode != 0:
                sys.exit("fpc failed:\n" + c.stdout + c.stderr)
            f_times.append(elapsed)
        pascal_lines = sum(1 for _ in open(prog))
        t, f = min(t_times), min(f_times)
        print(f"algorithm: {len(text.splitlines())} lines of W, 50 modules -> {pascal_lines} lines of Pascal")
        print(f"lw_vers_pascal: {t * 1000:.1f} ms (best of {REPEAT}), peak memory {peak_kb / 1024:.1f} MiB")
        print(f"fpc -Mobjfpc:   {f * 1000:.1f} ms (best of {REPEAT})")
        print(f"ratio translator / fpc: {t / f:.3f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
