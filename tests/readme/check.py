#!/usr/bin/env python3
"""Does what the README tells a new user to do, in a scratch copy of the layout. Usage: check.py BUILD_FOLDER"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
README = (ROOT / "README.md").read_text(encoding="utf-8")


def block(language, start=""):
    """The one code block in that language that begins with the text."""
    (text,) = re.findall(rf"^```{language}\n({re.escape(start)}.*?)^```", README, re.M | re.S)
    return text


def shell(command, folder):
    return subprocess.run(["bash", "-ec", command], cwd=folder, check=True, text=True, stdout=subprocess.PIPE).stdout


def expect(wanted, printed):
    if wanted not in printed:
        sys.exit(f"The README leads one to expect:\n{wanted}\nbut this was printed:\n{printed}")


def lay_out(tree, build_folder):
    """The real ./run, with its build step already done."""
    for name in ["StaticData", "examples", "include", "run"]:
        (tree / name).symlink_to(ROOT / name)
    (tree / "build").mkdir()
    (tree / "build/release").symlink_to(build_folder)
    (tree / "tools").mkdir()
    (tree / "tools/build").symlink_to("/bin/true")


with tempfile.TemporaryDirectory() as scratch:
    tree = Path(scratch)
    build = tree / "build"
    lay_out(tree, Path(sys.argv[1]).resolve())

    shown = block("console", "$ ./run\n")
    expect(shown, "$ ./run\n" + shell("./run", tree))

    (tree / "deal.xml").write_bytes((ROOT / "examples/corporate.xml").read_bytes())
    (tree / "mine").symlink_to(ROOT)
    shell('HOME="$PWD"\n' + block("sh", "./run"), tree)

    (build / "simulate.c").write_text(block("c"))
    expect("Wrote from-c.xml", shell(block("sh", "cc "), build))

    (build / "simulate.py").write_text(block("python"))
    aaa_loss_percent = float(re.search(r"^aaa .* (\S+)%$", shown, re.M)[1])
    expect(f"AAA {aaa_loss_percent / 100:.6f}", shell(f"'{sys.executable}' simulate.py", build))
