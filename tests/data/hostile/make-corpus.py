#!/usr/bin/env python3
"""Writes the hostile problem files of this folder.

Each file is a problem the program may meet in its data folder after someone or something
else has written it: broken bytes, other encodings, counts and ranks outside their ranges.
The very large cases (a 50 MB line, thousands of keys, a folder named like a problem) are
made by the tests themselves so that the repository stays small.
"""
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent


def problem(alternatives, criteria, count_alt=None, count_qual=None, rank=1):
    """The text of a problem with the given names, counts and one rank everywhere."""
    m, n = len(alternatives), len(criteria)
    lines = ["[Alt]"]
    lines += [f"A_{i}={name}" for i, name in enumerate(alternatives)]
    lines.append(f"Count={m if count_alt is None else count_alt}")
    lines.append("[Qual]")
    lines += [f"Q_{i}={name}" for i, name in enumerate(criteria)]
    lines.append(f"Count={n if count_qual is None else count_qual}")
    lines.append("[QualM]")
    lines += [f"Q_{i}*Q_{j}=1" for i in range(n) for j in range(i + 1, n)]
    lines += [f"A_{i}*A_{j}&Q_{k}=1" for k in range(n) for i in range(m) for j in range(i + 1, m)]
    lines.append("[Index]")
    for i in range(max(n, 11)):
        lines.append(f"Ind_Q_{i}={rank}")
        lines += [f"Ind_A_{i}*{j}={rank}" for j in range(max(m, 11))]
    return "\r\n".join(lines) + "\r\n"


def write(name, data):
    (HERE / name).write_bytes(data if isinstance(data, bytes) else data.encode("cp1251"))


ALTERNATIVES = ["Квартира на Садовой", "Дом в пригороде", "Комната у метро"]
CRITERIA = ["Цена", "Дорога до работы", "Тишина"]
ELEVEN_ALTERNATIVES = [f"Альтернатива номер {i + 1}" for i in range(11)]
ELEVEN_CRITERIA = [f"Критерий номер {i + 1}" for i in range(11)]


def main():
    random.seed(20261223)
    write("binary.vrz", bytes(random.randrange(256) for _ in range(4096)))
    write("nul-bytes.vrz",
          problem(ALTERNATIVES, CRITERIA).encode("cp1251").replace(b"\xd6\xe5", b"\xd6\x00\xe5")
          + b"\x00\x00[Alt]\x00\r\nA_9=\x00\r\n")
    write("invalid-utf8.vrz",
          problem(["\u0000", "b", "c"], ["x", "y"]).encode("ascii")
          .replace(b"A_0=\x00", b"A_0=\xc3\x28\xff\xfe")
          .replace(b"A_1=b", b"A_1=\xe2\x82")
          .replace(b"Q_0=x", b"Q_0=\xc0\xaf\xed\xa0\x80"))
    write("mixed-encodings.vrz",
          problem(ALTERNATIVES, ["QQQ0", "QQQ1"]).encode("utf-8")
          .replace(b"QQQ0", "Цена".encode("cp1251")).replace(b"QQQ1", "Тишина".encode("cp1251")))
    write("utf16.vrz", b"\xff\xfe" + problem(ALTERNATIVES, CRITERIA).encode("utf-16-le"))
    for label, count in [("0", 0), ("1", 1), ("12", 12), ("minus-5", -5),
                         ("2147483647", 2147483647), ("abc", "abc")]:
        write(f"counts-{label}.vrz",
              problem(ELEVEN_ALTERNATIVES, ELEVEN_CRITERIA, count_alt=count, count_qual=count))
    for label, rank in [("0", 0), ("minus-3", -3), ("11", 11), ("2147483647", 2147483647)]:
        write(f"ranks-{label}.vrz", problem(ALTERNATIVES, CRITERIA, rank=rank))


if __name__ == "__main__":
    main()
