#!/usr/bin/env python3
"""Runs the in-process fuzzers of the exports side by side, on all cores.

  deal           the deal, changed by its structure; only deals that the schema accepts are run
  deal-bytes     the deal, changed byte by byte, for the parser's messages
  reference      one file of the reference data, under an example deal
  interpolation  the grids and the document's "InterpPara"
  recovery       the recovery engine's configuration and result files, under the residential example

Each first replays its corpus (the checked-in one in tests/fuzz/corpus, the examples and the reference data),
then fuzzes for the given time. A fault (crash, sanitizer report, leak, hang over 10 s, "nan" or "inf" in an
output, an earlier output damaged) is saved under FOLDER/HARNESS/findings; the exit status is 1 if there is any.
--merge minimises what the campaigns found into the checked-in corpus.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
CHECKED_IN = SOURCE / "tests/fuzz/corpus"
HARNESSES = {"deal": "-max_len=65536", "deal-bytes": "-max_len=65536", "reference": "-max_len=90000",
             "interpolation": "-max_len=4096", "recovery": "-max_len=16384"}
EXAMPLES = ["corporate", "mixed", "project_finance", "residential", "sme", "structured_finance"]
REFERENCE_FILES = sorted(f"{kind}/{path.name}" for kind in ("CSV", "XML")
                         for path in (SOURCE / "StaticData" / kind).iterdir())
HANG_SECONDS = 10
# The checked-in corpus of a harness stays under this; the largest inputs go first.
CHECKED_IN_BYTES = {"reference": 1_500_000}
DEFAULT_CHECKED_IN_BYTES = 1_000_000
# Fewer frames kept per allocation and a smaller quarantine: a fifth more inputs. A finding is replayed in full.
SPEED = "malloc_context_size=5:quarantine_size_mb=16"
COVERAGE = re.compile(r"cov: (\d+) ft: (\d+)")
RUNS = re.compile(r"^#(\d+)", re.MULTILINE)
# The library writes each output durably. In memory that costs nothing; on a disk that every worker shares it
# halves the inputs a second.
MEMORY = Path("/dev/shm")


def program(build, harness):
    return build / "tests/fuzz" / f"fuzz_{harness.removesuffix('-bytes')}"


def small_deal(text):
    for key, value in (("NumTrials", "60"), ("NumThreads", "2")):
        text = re.sub(rf'<{key} v="[^"]*"', f'<{key} v="{value}"', text)
    return text


def write_seeds(harness, corpus):
    """The examples, and each reference file under the first example; the checked-in corpus holds the rest."""
    if harness.startswith("deal"):
        for name in EXAMPLES:
            (corpus / f"example-{name}").write_text(small_deal((SOURCE / f"examples/{name}.xml").read_text()))
    elif harness == "reference":
        for number, name in enumerate(REFERENCE_FILES):
            content = (SOURCE / "StaticData" / name).read_bytes()
            (corpus / f"sample-{Path(name).stem}").write_bytes(bytes([number, 1]) + content)


class Campaign:
    def __init__(self, harness, build, folder, workers, options):
        self.harness, self.build, self.options = harness, build, options
        self.folder = folder / harness
        self.corpus, self.findings = self.folder / "corpus", self.folder / "findings"
        self.tally = self.folder / "tally"
        self.temporary = None
        self.workers = workers
        self.log = self.folder / "log.txt"

    def prepare(self):
        """Adds the checked-in corpus and the seeds to the campaign's, and starts the counts afresh."""
        for path in (self.corpus, self.findings, self.tally):
            path.mkdir(parents=True, exist_ok=True)
        self.make_scratch()
        shutil.rmtree(self.tally)
        self.tally.mkdir()
        checked_in = CHECKED_IN / self.harness
        if checked_in.is_dir():
            for path in checked_in.iterdir():
                shutil.copy(path, self.corpus / path.name)
        write_seeds(self.harness, self.corpus)

    def make_scratch(self):
        """The folder of the processes' homes and of libFuzzer's own files, in memory where there is some."""
        root = MEMORY if MEMORY.is_dir() and os.access(MEMORY, os.W_OK) else self.folder
        self.temporary = Path(tempfile.mkdtemp(prefix=f"vireo-{self.harness}-", dir=root))

    def remove_scratch(self):
        shutil.rmtree(self.temporary, ignore_errors=True)

    def environment(self, counted=True):
        environment = os.environ | {"TMPDIR": str(self.temporary), "ASAN_OPTIONS": SPEED,
                                    "UBSAN_OPTIONS": "print_stacktrace=1"}
        if counted:
            environment["VKVR_FUZZ_TALLY"] = str(self.tally)
        if self.harness.endswith("-bytes"):
            environment["VKVR_FUZZ_MUTATOR"] = "bytes"
        return environment

    def command(self, *flags):
        dictionary = SOURCE / "tests/fuzz/deal.dict"
        words = [f"-dict={dictionary}"] if self.harness.startswith("deal") else []
        return [str(program(self.build, self.harness)), f"-timeout={HANG_SECONDS}", "-rss_limit_mb=4096",
                f"-artifact_prefix={self.findings}/", HARNESSES[self.harness], *words, *flags, str(self.corpus)]

    def start(self, seconds):
        """Replays the corpus, then fuzzes; returns the running process."""
        self.prepare()
        replay = self.command("-runs=0")
        fuzz = self.command(f"-fork={self.workers}", f"-max_total_time={int(seconds)}", "-print_final_stats=1",
                            *(["-ignore_crashes=1", "-ignore_timeouts=1", "-ignore_ooms=1"]
                              if self.options.keep_going else []))
        script = f"{subprocess.list2cmdline(replay)} && {subprocess.list2cmdline(fuzz)}" if seconds > 0 else \
            subprocess.list2cmdline(replay)
        with open(self.log, "w") as log:
            return subprocess.Popen(["nice", "sh", "-c", script], cwd=self.folder, env=self.environment(),
                                    stdout=log, stderr=subprocess.STDOUT)

    def summary(self, started):
        text = self.log.read_text(errors="replace")
        coverage = COVERAGE.findall(text)
        start = next((line for line in text.splitlines() if "INITED" in line), "")
        inputs = [int(runs) for runs in RUNS.findall(text)]
        fuzzed = inputs[-1] if inputs else 0
        tallies = [list(map(int, path.read_text().split())) for path in self.tally.iterdir()]
        counted, parsed, succeeded = (sum(column) for column in zip(*tallies)) if tallies else (0, 0, 0)
        share = f"{parsed / counted:.0%} past the parser, {succeeded / counted:.0%} succeeded" if counted else ""
        findings = sorted(path.name for path in self.findings.iterdir() if path.stat().st_mtime >= started)
        start_coverage = "cov: {} ft: {}".format(*COVERAGE.search(start).groups()) if COVERAGE.search(start) else "?"
        end_coverage = "cov: {} ft: {}".format(*coverage[-1]) if coverage else "?"
        return (f"{self.harness}: {fuzzed} inputs; at start {start_coverage}, at end {end_coverage}; {share}; "
                f"{len(findings)} findings"), findings

    def merge(self):
        """Minimises the campaign's corpus into the checked-in one."""
        target = CHECKED_IN / self.harness
        staging = self.folder / "merged"
        shutil.rmtree(staging, ignore_errors=True)
        staging.mkdir()
        self.make_scratch()
        try:
            subprocess.run(["nice", *self.command("-merge=1")[:-1], str(staging), str(self.corpus)],
                           cwd=self.folder, env=self.environment(counted=False), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
        finally:
            self.remove_scratch()
        kept = sorted(staging.iterdir(), key=lambda path: path.stat().st_size)
        budget, size = CHECKED_IN_BYTES.get(self.harness, DEFAULT_CHECKED_IN_BYTES), 0
        shutil.rmtree(target, ignore_errors=True)
        target.mkdir(parents=True)
        for path in kept:
            if size + path.stat().st_size > budget:
                break
            size += path.stat().st_size
            shutil.copy(path, target / path.name)
        print(f"{self.harness}: {len(list(target.iterdir()))} of {len(kept)} inputs, {size / 1e6:.1f} MB in {target}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("seconds", type=float, nargs="?", default=60, help="of fuzzing, after the replay")
    parser.add_argument("--harness", choices=list(HARNESSES), action="append", help="default: all")
    parser.add_argument("--workers", type=int, help="per harness (default: the cores shared out)")
    parser.add_argument("--build", type=Path, default=SOURCE / "build/fuzz")
    parser.add_argument("--folder", type=Path, help="default: BUILD/campaign")
    parser.add_argument("--keep-going", action="store_true", help="save each fault and go on")
    parser.add_argument("--merge", action="store_true", help="minimise the corpus into tests/fuzz/corpus")
    options = parser.parse_args()

    harnesses = options.harness or list(HARNESSES)
    workers = options.workers or max(1, len(os.sched_getaffinity(0)) // len(harnesses))
    folder = (options.folder or options.build / "campaign").resolve()
    campaigns = [Campaign(name, options.build.resolve(), folder, workers, options) for name in harnesses]
    if options.merge:
        for campaign in campaigns:
            campaign.merge()
        return 0

    started, began = time.monotonic(), time.time()
    processes = [campaign.start(options.seconds) for campaign in campaigns]
    statuses = [process.wait() for process in processes]
    for campaign in campaigns:
        campaign.remove_scratch()
    faults = 0
    for campaign, status in zip(campaigns, statuses):
        line, findings = campaign.summary(began)
        print(line, flush=True)
        for name in findings:
            print(f"  {campaign.findings / name}")
        if status != 0 and not findings:
            print(f"  ended with status {status}; see {campaign.log}")
        faults += len(findings) + (status != 0)
    print(f"{(time.monotonic() - started) / 60:.1f} minutes, {faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
