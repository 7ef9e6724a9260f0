#!/usr/bin/env python3
"""Feeds damaged deals and reference files to the library's exports, many calls to a process.

  deal        the examples and their outputs, mutated, under our schema
  lax         the same, more wildly, under a schema that allows everything
  reference   sound deals with mutated CSV tables, reference XML or engine configuration

An input depends only on the campaign, the seed and its number. A campaign saves the calls behind each fault, for
--replay, and goes on. The exit status is 1 when there was a fault.
"""

import argparse
import dataclasses
import itertools
import json
import random
import re
import shutil
import sys
import tempfile
import time
from collections import Counter
from pathlib import Path

from home import DEAL, Case, Fault, Home
from mutations import NUMBERS, Schema, XmlMutator, mutate_csv

SOURCE = Path(__file__).resolve().parents[2]
CAMPAIGNS = ["deal", "lax", "reference"]
SCHEMA = "StaticData/KVRInOutData.xsd"
LAX_SCHEMA = b'<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:element name="KVRInOutData"/></xs:schema>'
# By weight. However few its trials, a simulation takes ten times as long as the statistics, for its histograms.
EXPORTS = {"VKVR_RunSimulation": 5, "VKVRPF_RunSimulation": 1, "VKVR_CalculateStats": 8, "VKVRPF_CalculateStats": 3,
           "VKVR_InterpolateResults": 3}
CALLS_PER_CHECK = 25
CHECKS_PER_PROCESS = 20
SAVED_PER_FAULT = 3

# The default timing is on because it stays on once any deal has asked for it.
SETTINGS = {b"NumTrials": b"60", b"NumThreads": b"2", b"ShowDefaultTiming": b"yes"}
OTHER_TRIALS = re.compile(rb'(?<!/)NumTrials(?! v="60")')
# The library deletes a folder below this path, so a deal that names any other is never run.
OTHER_ENGINE = re.compile(rb'(?<!/)PathDwellcore(?! v="(\.\.\\Dwellcore|\.|)")')
STAMPS = re.compile(rb"<(TimeStamp|DwellcoreVersion) [^>]*>")
LONG_SERIES = re.compile(rb"(\s*<Pair [^>]*/>){100,}")


def small_example(path):
    text = path.read_bytes()
    for key, value in SETTINGS.items():
        text = re.sub(key + rb' v="[^"]*"', key + b' v="' + value + b'"', text)
    return text


def has_other_trials(case):
    return bool(OTHER_TRIALS.search(case.files[DEAL]))


class Fuzzer:
    def __init__(self, home):
        self.home = home
        self.examples = {path.stem: small_example(path) for path in sorted(SOURCE.glob("examples/*.xml"))}
        self.known = {name: self.run_example(name) for name in self.examples}
        self.outputs = {name: LONG_SERIES.sub(rb"\1", output) for name, (output, _) in self.known.items()}
        self.tables = self.files("StaticData/CSV/*")
        self.reference_xml = self.files("StaticData/XML/*")
        self.engine_xml = self.files("Dwellcore/Dwellgrid/xml/*")

        schema = Schema(SOURCE / SCHEMA)
        samples = [*self.outputs.values(), *self.reference_xml.values()]
        self.mutators = {"deal": XmlMutator(schema, samples, recklessness=0.02),
                         "lax": XmlMutator(schema, samples, recklessness=0.3),
                         "reference": XmlMutator(schema, self.reference_xml.values(), recklessness=0.1),
                         "engine": XmlMutator(schema, self.engine_xml.values(), recklessness=0.3)}

    def files(self, pattern):
        folder = self.home.folder
        return {str(path.relative_to(folder)): path.read_bytes() for path in sorted(folder.glob(pattern))}

    def run_example(self, name):
        outcome = self.home.run(Case({DEAL: self.examples[name]}))
        if not outcome.succeeded:
            raise Fault(f"a known-good deal fails\n{name}")
        return STAMPS.sub(b"", outcome.output), outcome.summary

    def check_example(self, name):
        if self.run_example(name) != self.known[name]:
            raise Fault(f"a known-good deal gives another result\n{name}")

    def make_case(self, campaign, rng):
        case = Case({}, export=rng.choices(list(EXPORTS), EXPORTS.values())[0],
                    output="deal" if rng.random() < 0.1 else "out")
        name, from_output = rng.choice(list(self.examples)), rng.random() < 0.1
        if case.export == "VKVR_InterpolateResults":
            name = rng.choice(["corporate", "corporate", "mixed", name])
            case.run_first = rng.random() < 0.2
            case.warfs, case.warrs = make_grid(rng, 25, 50), make_grid(rng, 0, 1)
            from_output = not case.run_first

        if campaign == "reference":
            case.files = self.damage_reference(rng, case)
            name = "residential" if case.files.keys() & self.engine_xml.keys() else name
        deal = (self.outputs if from_output else self.examples)[name]
        case.files[DEAL] = deal if campaign == "reference" else self.damage_deal(rng, campaign, deal)
        if campaign == "lax":
            case.files[SCHEMA] = LAX_SCHEMA
        case.cancel = has_other_trials(case) or rng.random() < 0.03
        return case

    def damage_deal(self, rng, campaign, deal):
        while OTHER_ENGINE.search(damaged := self.mutators[campaign].mutate(rng, deal)):
            pass
        return damaged

    def damage_reference(self, rng, case):
        kind = rng.choices(["tables", "reference", "engine"], [6, 2, 2])[0]
        if case.export == "VKVR_InterpolateResults" and not case.run_first:
            names = ["StaticData/CSV/CFM_INTERPOLATION_TABLE.csv"]
        elif kind == "tables":
            names = rng.sample(list(self.tables), rng.choice([1, 2, 3]))
        elif kind == "reference":
            names = [f"StaticData/XML/StaticData{'PF' if case.export.startswith('VKVRPF') else ''}.xml"]
        else:
            names = [rng.choice([name for name in self.engine_xml if re.search("Config|ESE|UKB", name)])]

        def damage(name):
            if rng.random() < 0.03:
                return None
            mutate = mutate_csv if name in self.tables else self.mutators[kind].mutate
            return mutate(rng, self.home.read(name))

        return {name: damage(name) for name in names}

    def run_batch(self, cases, tried, counts):
        """Runs the cases, noting each in `tried` first."""
        for case in itertools.islice(cases, CALLS_PER_CHECK):
            tried.append(case)
            counts.update(inputs=1)
            outcome = self.home.run(case)
            counts.update(parsed=outcome.parsed, succeeded=outcome.succeeded)
            if has_other_trials(case):
                return  # Its number of trials would carry over; the example that comes next sets it back.

    def run_campaign(self, campaign, seed, seconds, findings):
        """Prints its figures, and returns the number of faults."""
        counts, faults, started = Counter(), Counter(), time.monotonic()

        def has_time(number):
            return number == 0 or time.monotonic() - started < seconds

        cases = (self.make_case(campaign, random.Random(f"{campaign} {seed} {number}"))
                 for number in itertools.takewhile(has_time, itertools.count()))
        for batch, example in enumerate(itertools.cycle(self.examples), 1):
            try:
                self.run_batch(cases, tried := [], counts)
                self.check_example(example)
                if batch % CHECKS_PER_PROCESS == 0 or not has_time(batch):
                    self.home.stop()
            except Fault as fault:
                self.home.discard_host()
                faults.update([headline := str(fault).splitlines()[0]])
                if faults[headline] <= SAVED_PER_FAULT:
                    save(folder := findings / f"{campaign}-{seed}-{counts['inputs'] - 1}", tried, fault)
                    print(f"{folder}: {headline}", flush=True)
            if not has_time(batch):
                break
        self.home.stop()
        print(f"{campaign}: {(time.monotonic() - started) / 60:.1f} minutes, {counts['inputs']} inputs, "
              f"{counts['parsed'] / counts['inputs']:.0%} past the parser, "
              f"{counts['succeeded'] / counts['inputs']:.0%} succeeded, {faults.total()} faults", flush=True)
        return faults.total()

    def replay(self, folder):
        try:
            for case in load(folder):
                self.home.run(case)
            for name in self.examples:
                self.check_example(name)
            self.home.stop()
        except Fault as fault:
            print(f"{folder}: {fault}")
            self.home.discard_host()
            return 1
        print(f"{folder}: passes")
        return 0


def make_grid(rng, low, high):
    return [rng.choice([rng.uniform(low, high), low, high, rng.choice(NUMBERS + ["nan", "inf"])])
            for _ in range(rng.choice([0, 0, 1, 4]))]


def save(folder, cases, fault):
    """A numbered folder for each call since the last check; the last is the likely culprit."""
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for number, case in enumerate(cases):
        for name, content in case.files.items():
            path = folder / str(number) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if content is not None:
                path.write_bytes(content)
    calls = [dataclasses.asdict(case) | {"files": list(case.files)} for case in cases]
    (folder / "calls.json").write_text(json.dumps(calls, indent=1))
    (folder / "fault.txt").write_text(f"{fault}\n")


def load(folder):
    for number, call in enumerate(json.loads((folder / "calls.json").read_text())):
        paths = {name: folder / str(number) / name for name in call["files"]}
        yield Case(**call | {"files": {name: p.read_bytes() if p.exists() else None for name, p in paths.items()}})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("seconds", type=float, nargs="?", default=60, help="for each campaign (default: 60)")
    parser.add_argument("--campaign", choices=CAMPAIGNS, help="default: one after the other")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--build", type=Path, default=SOURCE / "build/asan", help="findings go to its folder 'findings'")
    parser.add_argument("--replay", type=Path, nargs="+", metavar="FINDING")
    options = parser.parse_args()

    build = options.build.resolve()
    with tempfile.TemporaryDirectory(prefix="vireo-fuzz-") as folder:
        fuzzer = Fuzzer(Home(Path(folder), SOURCE, build))
        if options.replay:
            return sum(map(fuzzer.replay, options.replay))
        return sum(fuzzer.run_campaign(campaign, options.seed, options.seconds, build / "findings")
                   for campaign in ([options.campaign] if options.campaign else CAMPAIGNS))


if __name__ == "__main__":
    sys.exit(1 if main() else 0)
