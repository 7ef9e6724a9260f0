"""A throw-away home with a host process in it, and the rules that every call must keep."""

import os
import re
import select
import shutil
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

HANG_SECONDS = 60
DEAL, SUMMARY, LOG = "work/deal.xml", "work/aResult.csv", "work/VireoKVR_New.log"
EARLIER_OUTPUT, EARLIER_SUMMARY = b"an earlier output", b"an earlier summary\r\n"
NOT_FINITE = re.compile(r"\s*[+-]?(nan|inf)\s*")
# Attributes and fields of "AOstr" that repeat a name from the deal, which may well be "nan".
LABEL = re.compile(r"ss?|Rat|Largst\w+By(Notional|Oblg)")
RECORD_LABELS = {0, 3, 9, 18}


class Fault(Exception):
    """A broken rule. The first line of the text says which."""


@dataclass
class Case:
    """One call, and the files that it finds changed (None: removed), by their path in the home."""

    files: dict
    export: str = "VKVR_RunSimulation"
    output: str = "out"
    cancel: bool = False
    run_first: bool = False
    warfs: list = field(default_factory=list)
    warrs: list = field(default_factory=list)

    def command(self):
        words = [self.export, "deal", self.output, int(self.cancel), int(self.run_first)]
        return " ".join(map(str, words + [len(self.warfs), *self.warfs, len(self.warrs), *self.warrs]))


@dataclass
class Outcome:
    succeeded: bool
    parsed: bool
    output: bytes
    summary: bytes


class Home:
    def __init__(self, folder, source, build):
        self.folder, self.program, self.host = folder, build / "tests/fuzz_caller", None
        shutil.copytree(source / "StaticData", folder / "StaticData")
        shutil.copytree(build / "home/Dwellcore", folder / "Dwellcore", ignore=shutil.ignore_patterns("Results1"))
        (folder / "work").mkdir()

    def read(self, name):
        path = self.folder / name
        return path.read_bytes() if path.exists() else None

    def write(self, files):
        for name, content in files.items():
            if content is None:
                (self.folder / name).unlink(missing_ok=True)
            else:
                (self.folder / name).write_bytes(content)

    def run(self, case):
        """Raises a Fault when the call breaks a rule. Leaves the reference files as they were."""
        output = f"work/{case.output}.xml"
        originals = {name: self.read(name) for name in case.files}
        self.write({output: EARLIER_OUTPUT, SUMMARY: EARLIER_SUMMARY, LOG: None} | case.files)
        earlier, earlier_file = self.read(output), (self.folder / output).stat().st_ino
        try:
            answer = self.call(case.command())
            written, summary, log = (self.read(name) or b"" for name in (output, SUMMARY, LOG))
            replaced = written != earlier or (self.folder / output).stat().st_ino != earlier_file
        finally:
            self.write(originals)

        succeeded = replaced if answer == "void" else answer == "true"
        if not succeeded and not re.search(rb"^LM_(ERROR|CRITICAL)", log, re.MULTILINE):
            raise Fault("failure without an error in the log\n" + log.decode(errors="replace"))
        if succeeded and not replaced:
            raise Fault("success without an output")
        # The simulation before a failed interpolation has written its files by right. So has a run whose summary
        # can't be appended to, but that takes a faulty disk.
        if not succeeded and not case.run_first and (replaced or summary != EARLIER_SUMMARY):
            raise Fault("a failed call changed an earlier output")
        if replaced:
            check_output(written)
        check_summary(summary)
        parsed = succeeded or b"TIMECHECK Delete Output Data" in log or b"Cannot interpolate" in log
        return Outcome(succeeded, parsed, written, summary)

    def call(self, command):
        if not self.host:
            with open(self.folder / "stderr", "wb") as errors:
                self.host = subprocess.Popen(
                    self.program, cwd=self.folder / "work", bufsize=0, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                    stderr=errors, env=os.environ | {"VKVR_LOGGING": "", "UBSAN_OPTIONS": "print_stacktrace=1"})
        self.host.stdin.write(command.encode() + b"\n")
        printed = b""
        while not (answer := re.search(rb"\nanswer: (\w+)\n", printed)):
            if not select.select([self.host.stdout], [], [], HANG_SECONDS)[0]:
                raise Fault("hang")
            if not (more := self.host.stdout.read(65536)):
                self.stop()
                raise Fault("the library ended its host")
            printed += more
        return answer[1].decode()

    def wait_for_host(self):
        host, self.host = self.host, None
        host.communicate()
        return host.returncode

    def discard_host(self):
        if self.host:
            self.host.kill()
            self.wait_for_host()

    def stop(self):
        """The next call gets a fresh process. This is also when leaks are reported."""
        if self.host and (status := self.wait_for_host()):
            report = self.read("stderr").decode(errors="replace")
            headline = re.search(r"\S+: runtime error|SUMMARY: .*|Assertion .*", report)
            raise Fault(f"crash: {headline[0] if headline else status}\n{report}")


def check_output(text):
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        raise Fault(f"the output is not well-formed\n{error}") from None
    if not re.search(rb"nan\b", text) and not re.search(rb"inf\b", text):
        return  # Spares a walk through the histograms.
    for element in root.iter():
        numbers = [value for name, value in element.items() if not LABEL.fullmatch(name)]
        if element.tag == "AOstr":
            numbers += [value for at, value in enumerate((element.text or "").split("#")) if at not in RECORD_LABELS]
        if any(map(NOT_FINITE.fullmatch, numbers)):
            raise Fault(f"nan or inf in '{element.tag}'")


def check_summary(text):
    if not text.startswith(EARLIER_SUMMARY):
        raise Fault("the summary lost its earlier lines")
    if any(map(NOT_FINITE.fullmatch, re.split("[,\n]", text.decode(errors="replace")))):
        raise Fault("nan or inf in the summary")
