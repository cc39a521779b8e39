#!/usr/bin/env python3
"""Times the interpreter `executer` against the same algorithms translated by
lw_vers_pascal and compiled with fpc -Mobjfpc, in the same run.

Usage: scripts/benchmark_executer.py [build folder] [repetitions]

Each algorithm runs `repetitions` times each way (default 3); the best time
of each counts. Times are processor times (user + system) of the child
process, so that other work on a busy machine does not count; the wall-clock
times are shown too. The ratio is the interpreter's processor time over the
compiled program's. Not part of the tests.
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

ALGORITHMS = {
    "tri de 20 000 entiers (sélection)": """
SOIENT T UN VECTEUR(20000) DE ENTIERS; N, I, J, X, Imin, Temp DES ENTIERS;
DEBUT
  N := 20000;
  X := 12345;
  POUR I := 1, N
    X := MOD(X * 1103 + 12345, 65536);
    AFF_ELEMENT(T[I], X)
  FPOUR;
  POUR I := 1, N - 1
    Imin := I;
    POUR J := I + 1, N
      SI ELEMENT(T[J]) < ELEMENT(T[Imin]) : Imin := J FSI
    FPOUR;
    SI Imin <> I :
      Temp := ELEMENT(T[I]);
      AFF_ELEMENT(T[I], ELEMENT(T[Imin]));
      AFF_ELEMENT(T[Imin], Temp)
    FSI
  FPOUR;
  ECRIRE(ELEMENT(T[1]), ELEMENT(T[N]))
FIN
""",
    "Fibonacci 25, récursif": """
SOIENT N UN ENTIER; Fib UNE FONCTION(ENTIER);
DEBUT
  N := Fib(25);
  ECRIRE(N)
FIN
FONCTION Fib(K) : ENTIER;
SOIT K UN ENTIER;
DEBUT
  SI K < 2 : Fib := K
  SINON Fib := Fib(K - 1) + Fib(K - 2)
  FSI
FIN
""",
    "liste de 100 000 maillons": """
SOIENT L, P DES LISTES DE ENTIERS; I, S, K DES ENTIERS;
DEBUT
  L := NIL;
  POUR I := 1, 100000
    ALLOUER(P);
    AFF_VAL(P, I);
    AFF_ADR(P, L);
    L := P
  FPOUR;
  S := 0;
  POUR K := 1, 10
    P := L;
    TANTQUE P <> NIL
      S := MOD(S + VALEUR(P), 1000000);
      P := SUIVANT(P)
    FTQ
  FPOUR;
  ECRIRE(S)
FIN
""",
    "boucle sur des chaînes": """
SOIENT S, C DES CHAINES; I, N DES ENTIERS;
DEBUT
  S := '';
  N := 0;
  POUR I := 1, 300000
    C := CARACT('abcdefghij', MOD(I, 10) + 1);
    S := S + C;
    SI LONGCHAINE(S) >= 200 :
      SI CARACT(S, 100) = 'a' : N := N + 1 FSI;
      S := ''
    FSI
  FPOUR;
  ECRIRE(N, LONGCHAINE(S))
FIN
""",
}


def best_time(command, cwd, repetitions):
    """The best processor time, the best wall-clock time, and the output."""
    best_cpu = best_wall = None
    output = b""
    for _ in range(repetitions):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        done = subprocess.run(command, cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True)
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        if done.returncode != 0:
            sys.exit(f"échec de {command[0]} : {done.stderr.decode(errors='replace')}")
        output = done.stdout
        best_cpu = cpu if best_cpu is None else min(best_cpu, cpu)
        best_wall = wall if best_wall is None else min(best_wall, wall)
    return best_cpu, best_wall, output


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    tree = os.path.join(build, "Repertoires_Installation")
    translator = os.path.join(tree, "lw_pascal", "lw_vers_pascal")
    interpreter = os.path.join(tree, "Lw_executer", "executer")
    for program in (translator, interpreter):
        if not os.path.exists(program):
            sys.exit(f"{program} manque : construisez d'abord (cmake --build {build})")
    if shutil.which("fpc") is None:
        sys.exit("fpc manque")

    print(f"{'algorithme':38} {'fpc (s)':>9} {'executer (s)':>13} {'rapport':>8}"
          f"   {'murale fpc / executer (s)':>26}")
    with tempfile.TemporaryDirectory(prefix="executer_bench_") as work:
        os.makedirs(os.path.join(work, "Lw_Tmp"))
        os.symlink(os.path.join(tree, "lw_pascal"), os.path.join(work, "lw_pascal"))
        source = os.path.join(work, "Lw_Tmp", "F_A_X")
        for name, algorithm in ALGORITHMS.items():
            with open(source, "w", encoding="utf-8") as f:
                f.write(algorithm.strip() + "\n")
            subprocess.run([translator, source], check=True, capture_output=True)
            with open(os.path.join(work, "Lw_Tmp", "f_erreur.txt"), encoding="utf-8") as f:
                if not f.read().startswith("1 0"):
                    sys.exit(f"traduction refusée : {name}")
            shutil.copy(os.path.join(work, "Lw_Tmp", "Prog_Pascal.txt"), os.path.join(work, "prog.pas"))
            subprocess.run(["fpc", "-Mobjfpc", "prog.pas"], cwd=work, check=True, capture_output=True)
            compiled, compiled_wall, expected = best_time([os.path.join(work, "prog")], work, repetitions)
            interpreted, interpreted_wall, got = best_time(
                [interpreter, "--console", source, "F", "F", "2"], work, repetitions)
            if got != expected:
                sys.exit(f"sorties différentes pour {name} : {expected!r} / {got!r}")
            ratio = interpreted / max(compiled, 0.001)
            print(f"{name:38} {compiled:9.3f} {interpreted:13.3f} {ratio:8.1f}"
                  f"   {compiled_wall:12.3f} / {interpreted_wall:.3f}")


if __name__ == "__main__":
    main()
