#!/usr/bin/env python3
"""Benchmark of the C translation (not a test).

1. Translation: the large generated algorithm of scripts/benchmark.py (50
   modules), translated by lw_vers_c (time and peak memory), and its C
   compiled by gcc -std=c11 -O2, in the same run.
2. Programs: compute-heavy algorithms (sorting 20 000 integers, Fibonacci 25
   by recursion, a list of 100 000 cells built and walked, a string loop),
   translated to C (gcc -O2) and to Pascal (fpc -Mobjfpc), run on the same
   machine in the same run: the C program's time against the Pascal one's.
Usage: scripts/benchmark_c.py [build-folder] [repetitions]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchmark  # noqa: E402  (the large algorithm)

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
REPEAT = int(sys.argv[2]) if len(sys.argv) > 2 else 3
TREE = os.path.abspath(os.path.join(BUILD, "Repertoires_Installation"))

PROGRAMS = {
    "tri de 20 000 entiers": """SOIENT T UN VECTEUR(20000) DE ENTIERS; I, J, X, S DES ENTIERS;
DEBUT
  POUR I := 1, 20000
    AFF_ELEMENT(T[I], MOD(I * 7919, 20011))
  FPOUR;
  POUR I := 2, 20000
    X := ELEMENT(T[I]);
    J := I - 1;
    TANTQUE (J > 0) ET (ELEMENT(T[MAX(J, 1)]) > X)
      AFF_ELEMENT(T[J + 1], ELEMENT(T[J]));
      J := J - 1
    FTQ;
    AFF_ELEMENT(T[J + 1], X)
  FPOUR;
  S := 0;
  POUR I := 1, 20000, 1000
    S := S + ELEMENT(T[I])
  FPOUR;
  ECRIRE(S)
FIN
""",
    "Fibonacci 25": """SOIENT N UN ENTIER; Fib UNE FONCTION(ENTIER);
DEBUT
  N := 25;
  ECRIRE(Fib(N))
FIN
FONCTION Fib(K) : ENTIER;
SOIENT K, A, B DES ENTIERS;
DEBUT
  SI K < 2 : Fib := K
  SINON
    A := K - 1; B := K - 2;
    Fib := Fib(A) + Fib(B)
  FSI
FIN
""",
    "liste de 100 000 maillons": """SOIENT L, P DES LISTES DE ENTIERS; I, S DES ENTIERS;
DEBUT
  L := NIL;
  POUR I := 1, 100000
    ALLOUER(P);
    AFF_VAL(P, I);
    AFF_ADR(P, L);
    L := P
  FPOUR;
  S := 0;
  P := L;
  TANTQUE P <> NIL
    S := MOD(S + VALEUR(P), 1000000);
    P := SUIVANT(P)
  FTQ;
  ECRIRE(S)
FIN
""",
    "boucle sur des chaînes": """SOIENT S UNE CHAINE; I, N DES ENTIERS;
DEBUT
  N := 0;
  POUR I := 1, 200000
    S := 'abc' + CARACT('0123456789', MOD(I, 10) + 1);
    SI CARACT(S, 4) = '7' : N := N + LONGCHAINE(S) FSI
  FPOUR;
  ECRIRE(N)
FIN
""",
}


def run(command, cwd=None, stdin=None):
    start = time.perf_counter()
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True, input=stdin)
    return time.perf_counter() - start, result


def translate(work, tool, folder, library, output, text):
    os.makedirs(os.path.join(work, "Lw_Tmp"), exist_ok=True)
    if not os.path.exists(os.path.join(work, folder)):
        shutil.copytree(os.path.join(TREE, folder), os.path.join(work, folder))
    source = os.path.join(work, "Lw_Tmp", "F_A_X")
    with open(source, "w") as f:
        f.write(text)
    env = dict(os.environ, DISPLAY="", WAYLAND_DISPLAY="")
    r = subprocess.run(["/usr/bin/time", "-f", "%M", os.path.join(TREE, folder, tool), source],
                       capture_output=True, text=True, env=env)
    status = open(os.path.join(work, "Lw_Tmp", "f_erreur.txt")).read()
    if not status.startswith("1 "):
        sys.exit(f"{tool}: " + status + r.stderr)
    return os.path.join(work, "Lw_Tmp", output), int(r.stderr.strip().splitlines()[-1])


def best(command, cwd=None):
    times = []
    for _ in range(REPEAT):
        elapsed, r = run(command, cwd=cwd, stdin="\n")
        if r.returncode != 0:
            sys.exit(" ".join(command) + " failed:\n" + r.stdout + r.stderr)
        times.append(elapsed)
    return min(times), r.stdout.strip()


def main():
    work = tempfile.mkdtemp(prefix="lwc_bench_")
    try:
        text = benchmark.algorithm()
        times = []
        for _ in range(REPEAT):
            start = time.perf_counter()
            program, peak = translate(work, "lw_vers_c", "lw_c", "implementations_c.txt", "Prog_c.txt", text)
            times.append(time.perf_counter() - start)
        shutil.copy(program, os.path.join(work, "grand.c"))
        compile_time, _ = best(["gcc", "-std=c11", "-O2", "-w", "grand.c", "-o", "grand"], cwd=work)
        lines = sum(1 for _ in open(program))
        print(f"algorithme : {len(text.splitlines())} lignes de W, 50 modules -> {lines} lignes de C")
        print(f"lw_vers_c : {min(times) * 1000:.1f} ms (meilleur de {REPEAT}), mémoire {peak / 1024:.1f} Mio")
        print(f"gcc -O2 du programme : {compile_time * 1000:.0f} ms")
        print()
        print(f"{'programme':28} {'C (gcc -O2)':>12} {'Pascal (fpc)':>13} {'C / Pascal':>11}")
        for name, source in PROGRAMS.items():
            c_source, _ = translate(work, "lw_vers_c", "lw_c", "", "Prog_c.txt", source)
            shutil.copy(c_source, os.path.join(work, "p.c"))
            _, r = run(["gcc", "-std=c11", "-O2", "p.c", "-o", "p_c"], cwd=work)
            if r.returncode != 0:
                sys.exit("gcc failed:\n" + r.stderr)
            p_source, _ = translate(work, "lw_vers_pascal", "lw_pascal", "", "Prog_Pascal.txt", source)
            shutil.copy(p_source, os.path.join(work, "p.pas"))
            _, r = run(["fpc", "-Mobjfpc", "-O2", "-v0", "-op_pas", "p.pas"], cwd=work)
            if r.returncode != 0:
                sys.exit("fpc failed:\n" + r.stdout)
            c_time, c_out = best(["./p_c"], cwd=work)
            p_time, p_out = best(["./p_pas"], cwd=work)
            same = "" if c_out == p_out else f"  (sorties différentes : {c_out!r} / {p_out!r})"
            print(f"{name:28} {c_time * 1000:9.1f} ms {p_time * 1000:10.1f} ms {c_time / p_time:11.2f}{same}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
