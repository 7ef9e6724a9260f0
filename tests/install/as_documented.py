#!/usr/bin/env python3
"""Does what docs/installing.md says, in a scratch home, and checks what it promises.
Usage: as_documented.py BUILD_FOLDER"""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PAGE = (ROOT / "docs/installing.md").read_text(encoding="utf-8")


def blocks(language):
    return re.findall(rf"^```{language}\n(.*?)^```", PAGE, re.M | re.S)


def expect(condition, promise, seen=""):
    if not condition:
        sys.exit(f"docs/installing.md promises {promise}, but:\n{seen}")


with tempfile.TemporaryDirectory() as scratch:
    home = Path(scratch) / "home"
    tree = Path(scratch) / "tree"
    (tree / "build").mkdir(parents=True)
    (tree / "build/release").symlink_to(Path(sys.argv[1]).resolve())
    program = home / "simulate"
    program.mkdir(parents=True)
    (c_program,) = blocks("c")
    (program / "simulate.c").write_text(c_program)
    (cmake_project,) = blocks("cmake")
    (program / "CMakeLists.txt").write_text(cmake_project)

    install, pkg_config, cmake, reference_data, engine, runs = blocks("sh")
    deals = home / "deals"
    steps = [
        f"cd '{tree}'",
        install,
        "cd ~/simulate",
        pkg_config,
        cmake,
        reference_data,
        engine,
        f"cp '{ROOT}/examples/residential.xml' ~/deals/work",
        runs,
    ]
    environment = dict(os.environ, HOME=str(home))
    subprocess.run(["bash", "-euc", "\n".join(steps)], env=environment, check=True, stdout=subprocess.DEVNULL)

    prefix = home / "vireokvr"
    for output in ["from-pkg-config", "from-cmake"]:
        text = (deals / f"work/{output}.xml").read_text()
        expect('DwellcoreVersion v="stand-in' in text, "that the recovery engine is found", output)
    expect(not (prefix / "share/VireoKVR/Dwellcore/Results1").exists(), "that the installed tree is not written to")

    def run(command, folder, **variables):
        return subprocess.run(["bash", "-c", command], cwd=folder, env=dict(environment, **variables),
                              text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    flags = f"$(PKG_CONFIG_PATH='{prefix}/lib/pkgconfig' pkg-config --cflags --libs VireoKVR)"
    run(f"cc simulate.c {flags} -o bare", program).check_returncode()
    stopped = run("../../simulate/bare residential bare", deals / "work")
    expect(stopped.returncode == 127 and "libVireoKVR.so.2: cannot open shared object file" in stopped.stdout,
           "that a program without a run path stops at once", stopped.stdout)
    found = run("../../simulate/bare residential bare", deals / "work", LD_LIBRARY_PATH=f"{prefix}/lib")
    expect(found.returncode == 0, "that LD_LIBRARY_PATH helps", found.stdout)

    run(f"cmake --install build --prefix '{program}/installed'", program).check_returncode()
    installed = run("../../simulate/installed/bin/simulate residential installed", deals / "work")
    expect(installed.returncode == 0, "that an installed CMake program keeps its run path", installed.stdout)

    elsewhere = run("simulate/simulate deals/work/residential elsewhere", home)
    expect(elsewhere.returncode == 1, "that a call away from StaticData fails", elsewhere.stdout)
    expect("Reference data is expected in '../StaticData/CSV/'" in (home / "VireoKVR_New.log").read_text(),
           "that the log says where the reference data is looked for")

    deal = (ROOT / "examples/residential.xml").read_text()
    expect('<PathDwellcore v="..\\Dwellcore"/>' in deal, "an example that names its engine relatively")
    beside = deals / "beside"
    beside.mkdir()
    (beside / "engine").symlink_to(prefix / "share/VireoKVR/Dwellcore")
    (beside / "deal.xml").write_text(deal.replace("..\\Dwellcore", "engine"))
    run(f"'{prefix}/bin/vireo' simulate deal.xml", beside)
    expect("Ignored 'PathDwellcore': 'engine' does not exist" in (beside / "VireoKVR_New.log").read_text(),
           "that vireo takes a relative path from its temporary folder, not from the deal's")
    (beside / "deal.xml").write_text(deal)
    from_home = run(f"'{prefix}/bin/vireo' simulate deal.xml", beside)
    expect(from_home.returncode == 0 and 'DwellcoreVersion v="stand-in' in (beside / "deal.out.xml").read_text(),
           "that vireo finds the home's engine through '..\\Dwellcore'", from_home.stdout)

print("docs/installing.md holds.")
