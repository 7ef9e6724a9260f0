#!/usr/bin/env python3
"""Writes the sample reference data in StaticData/CSV and StaticData/XML.

The data is illustrative, not a calibration: every number follows from the round parameters and the
few formulas below, so that a result can be worked out by hand. With --check nothing is written,
and the exit status says whether the files are up to date.
"""

import argparse
import sys
from itertools import product
from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import quoteattr

STATIC_DATA = Path(__file__).resolve().parent.parent / "StaticData"
NOTICE = "Illustrative, not a calibration. Written by tools/generate_reference_data.py."

# ---- The sample world ----------------------------------------------------------------------------


class Region(NamedTuple):
    emerging: bool
    recovery_factor: float
    countries: dict  # code -> country


REGIONS = {
    "western europe": Region(False, 1.0, {"BE": "belgium", "FR": "france", "DE": "germany",
                                          "IE": "ireland", "NL": "netherlands",
                                          "GB": "united kingdom"}),
    "southern europe": Region(False, 0.9, {"GR": "greece", "IT": "italy", "PT": "portugal",
                                           "ES": "spain"}),
    "north america": Region(False, 1.0, {"US": "united states"}),
    "latin america": Region(True, 0.7, {"BR": "brazil", "MX": "mexico"}),
    "south asia": Region(True, 0.7, {"IN": "india"}),
}
COUNTRIES = {country: name for name, region in REGIONS.items()
             for country in region.countries.values()}

# Where a project lies. Each country is a local region too: its sovereign is looked up there.
LOCAL_REGIONS = {country: country for country in COUNTRIES} | {
    "bavaria": "germany", "scotland": "united kingdom", "lombardy": "italy", "andalusia": "spain",
    "catalonia": "spain", "california": "united states", "texas": "united states",
    "bahia": "brazil", "gujarat": "india",
}


class Industry(NamedTuple):
    sector: str
    code: str
    nace_divisions: tuple


INDUSTRIES = {
    "banking and finance": Industry("financials", "FIN", ("64", "65")),
    "real estate": Industry("financials", "REA", ("68",)),
    "automobiles": Industry("industrials", "AUT", ("29",)),
    "building and materials": Industry("industrials", "BLD", ("23", "41", "43")),
    "chemicals": Industry("industrials", "CHE", ("20",)),
    "energy": Industry("infrastructure", "ENE", ("19", "35")),
    "telecommunications": Industry("infrastructure", "TEL", ("61",)),
    "food and beverage": Industry("consumer", "FOO", ("10", "11", "56")),
    "healthcare": Industry("consumer", "HEA", ("21", "86")),
    "retail": Industry("consumer", "RET", ("47",)),
}
SECTORS = list(dict.fromkeys(industry.sector for industry in INDUSTRIES.values()))

ABS_SUBSECTORS = {
    "cmbs": "commercial real estate", "reits commercial": "commercial real estate",
    "rmbs": "residential real estate", "reits residential": "residential real estate",
    "consumer abs static": "consumer credit", "credit cards": "consumer credit",
    "clo": "business credit", "equipment leases": "business credit",
}
ABS_SECTORS = list(dict.fromkeys(ABS_SUBSECTORS.values()))
VINTAGES = ["v1", "v2", "v3"]


class Place(NamedTuple):
    """Where a home lies: the deal's code for it, and its name for the recovery engine."""
    code: str
    engine_location: str
    country: str


PLACES = {
    "london": Place("LON", "uk london", "united kingdom"),
    "scotland": Place("SCO", "uk scotland", "united kingdom"),
    "berlin": Place("BER", "berlin", "germany"),
    "paris": Place("PAR", "ile-de-france", "france"),
    "milan": Place("MIL", "lombardy", "italy"),
    "madrid": Place("MAD", "madrid", "spain"),
}

# ---- Default probabilities -----------------------------------------------------------------------

ONE_YEAR_PD = {
    "aaa": 0.0001, "aa+": 0.0002, "aa": 0.0003, "aa-": 0.0004, "a+": 0.0006, "a": 0.0008,
    "a-": 0.001, "bbb+": 0.0015, "bbb": 0.002, "bbb-": 0.004, "bb+": 0.007, "bb": 0.01,
    "bb-": 0.015, "b+": 0.025, "b": 0.035, "b-": 0.05, "ccc+": 0.08, "ccc": 0.12, "ccc-": 0.18,
    "cc": 0.25, "c": 0.35, "d": 1.0,
}
SME_PD_FACTOR = 1.2
RATINGS = list(ONE_YEAR_PD)
LEVELS = RATINGS[:18]  # the scenarios of a simulation, "aaa" the harshest
REPORTED_LEVELS = [level for level in LEVELS if level != "ccc+"]
MONTHS = range(361)
DELINQUENT_DAYS = range(30, 366)


def default_probabilities(factor=1.0):
    """PD(month) = 1 - (1 - p) ^ (month / 12): the same chance p of default in every year."""
    return [[1 - (1 - min(factor * p, 1)) ** (month / 12) for p in ONE_YEAR_PD.values()]
            for month in MONTHS]


def confidence_levels():
    """A level's scenario is exceeded as often as a bond of that rating defaults: 1 - PD."""
    return [[1 - pd for pd in row[:len(LEVELS)]] for row in default_probabilities()]


def delinquent_pd(days):
    """One-year PD: 0.2 at 30 days past due, and 0.002 more for each further day."""
    return 0.2 + 0.002 * (days - 30)


# ---- Recoveries ----------------------------------------------------------------------------------

# Base recoveries: what comes back in the mildest scenario, "ccc".
CORPORATE_RECOVERY = {"senior secured": 0.7, "senior unsecured": 0.4, "subordinated": 0.2,
                      "sovereign": 0.25}
REIT_RECOVERY = {"senior": 0.5, "non-senior": 0.2}
SENIOR_ABS_RECOVERY = 0.6
ABS_RECOVERY_PER_PERCENT = 0.005  # of a non-senior tranche's size
SME_UNSECURED_RECOVERY = 0.3
PROPERTY_VALUE_KEPT = {"PRE2011": 0.7, "POST2010": 0.8}
RECOVERY_STEP = 0.03
SENIOR_ABS_KEY = 200
ESTIMATES = range(0, 101, 5)


def recoveries(base):
    """base x (1 - 0.03 x steps from "ccc"): 0.49 x base at "aaa", 0.82 x base at "bb"."""
    return [base * (1 - RECOVERY_STEP * steps) for steps in reversed(range(len(LEVELS)))]


def country_recoveries(base, country):
    return recoveries(base * REGIONS[COUNTRIES[country]].recovery_factor)


def recoveries_by_seniority(bases):
    return {f"{country} {seniority}": country_recoveries(base, country)
            for country in COUNTRIES for seniority, base in bases.items()}


def recoveries_by_estimate():
    """An estimate is its own base recovery, whatever the country."""
    return {f"{country} re {percent}%": recoveries(percent / 100)
            for country in COUNTRIES for percent in ESTIMATES}


def abs_recoveries():
    by_size = {size: recoveries(ABS_RECOVERY_PER_PERCENT * size) for size in range(101)}
    return by_size | {SENIOR_ABS_KEY: recoveries(SENIOR_ABS_RECOVERY)}


def sme_unsecured_recoveries():
    return {country: country_recoveries(SME_UNSECURED_RECOVERY, country) for country in COUNTRIES}


def property_haircuts(period):
    """1 - the share of its value that the property keeps, which falls as a recovery does."""
    return {country: [1 - kept for kept in country_recoveries(PROPERTY_VALUE_KEPT[period], country)]
            for country in COUNTRIES}


# ---- Cash-flow-model inputs ----------------------------------------------------------------------


def recovery_months():
    """12 months in the United States, 18 elsewhere; 6 more at "bbb-" and above."""
    investment_grade = RATINGS[:RATINGS.index("bb+")]
    return {f"cfi_rt_ll_clo_{market}_{label}": [months + (6 if label in investment_grade else 0)]
            for market, months in (("us", 12), ("eu", 18)) for label in REPORTED_LEVELS + ["mean"]}


def default_timing(weight):
    """Under the key 10 x life, each year's share of the defaults: its weight over their sum."""
    table = {}
    for life in range(1, 13):
        weights = [weight(year, life) for year in range(1, life + 1)]
        table[10 * life] = [each / sum(weights) for each in weights]
    return table


def interpolation_table():
    """A portfolio's recovery rate is its "bb" rate: rate x (1 + 0.03 x steps towards "ccc")."""
    columns = REPORTED_LEVELS + ["ccc"]  # the last is the mean, which is taken at "ccc"
    steps = [LEVELS.index(level) - LEVELS.index("bb") for level in columns]
    return {tenths / 10: [min(tenths / 10 * (1 + RECOVERY_STEP * step), 1) for step in steps]
            for tenths in range(11)}


# ---- The CSV tables ------------------------------------------------------------------------------


class CsvTable(NamedTuple):
    tag: str
    titles: list
    rows: object  # a list of rows, or a dict from key (a tuple when nested) to value or values


def csv_tables():
    def per_level(key, rows):
        return CsvTable("@NAME_VEC_DOUBLE_PAIRS", [key] + LEVELS, rows)

    def texts(key, value, rows):
        return CsvTable("@NAME_STRING_PAIRS", [key, value], rows)

    def timing(weight):
        return CsvTable("@INT_VEC_DOUBLE_PAIRS", ["10 x life in years", "share per year"],
                        default_timing(weight))

    return {
        "DEFAULT_PROBABILITIES_BASE": CsvTable(
            "@DOUBLE_2D_ARRAY", RATINGS, default_probabilities()),
        "DEFAULT_PROBABILITIES_SME": CsvTable(
            "@DOUBLE_2D_ARRAY", RATINGS, default_probabilities(SME_PD_FACTOR)),
        "CORPORATE_CONFIDENCE_INTERVALS": CsvTable("@DOUBLE_2D_ARRAY", LEVELS, confidence_levels()),
        "DELINQUENT_PDS": CsvTable(
            "@NAME_MAP_INT_DOUBLE", ["family", "days", "one-year PD"],
            {("sme", days): delinquent_pd(days) for days in DELINQUENT_DAYS}),
        "CORPORATE_RECOVERY_RATES": per_level(
            "country and seniority", recoveries_by_seniority(CORPORATE_RECOVERY)),
        # No row is keyed by a seniority alone: it would stand in for the asset's rate in CLOWARR.
        "RATING_RECOVERY_RATES": per_level(
            "country and seniority or estimate",
            recoveries_by_seniority(REIT_RECOVERY) | recoveries_by_estimate()),
        "ABS_RECOVERY_RATES": CsvTable(
            "@INT_VEC_DOUBLE_PAIRS", ["tranche size in % (200: senior)"] + LEVELS,
            abs_recoveries()),
        "SME_UNSECURED_RR": per_level("country", sme_unsecured_recoveries()),
        "SME_RECOVERY_RATES": per_level("country", sme_unsecured_recoveries()),
        "SME_MVDS_CMCL_PRE2011": per_level("country", property_haircuts("PRE2011")),
        "SME_MVDS_CMCL_POST2010": per_level("country", property_haircuts("POST2010")),
        "EMERGING_MARKET_REGION_MAP": texts(
            "region", "emerging", {name: int(region.emerging) for name, region in REGIONS.items()}),
        "NACE_CODE_CORP_INDUSTRY_MAP": texts(
            "NACE division", "industry",
            {code: name for name, each in INDUSTRIES.items() for code in each.nace_divisions}),
        "RESI_REGION_LOCATION_MAP": texts(
            "region", "location", {name: place.engine_location for name, place in PLACES.items()}),
        "RESI_LOCATION_COUNTRY_MAP": texts(
            "location", "country",
            {place.engine_location: place.country for place in PLACES.values()}),
        "CFM_INPUTS_RECOVERY_TIMING_CORP": CsvTable(
            "@NAME_VEC_DOUBLE_PAIRS", ["market and level", "months"], recovery_months()),
        "CFM_INPUTS_DEFAULT_FRONT_TIMING_CORP": timing(lambda year, life: life + 1 - year),
        "CFM_INPUTS_DEFAULT_MID_TIMING_CORP": timing(lambda year, life: min(year, life + 1 - year)),
        "CFM_INPUTS_DEFAULT_BACK_TIMING_CORP": timing(lambda year, life: year),
        "CFM_INTERPOLATION_TABLE": CsvTable(
            "@DBL_VEC_DOUBLE_PAIRS", ["portfolio recovery rate"] + REPORTED_LEVELS + ["mean"],
            interpolation_table()),
    }


# ---- The XML tables ------------------------------------------------------------------------------

# The reference file of each run mode, and what it multiplies the project-finance uplifts by.
PROJECT_FINANCE_FACTOR = {"StaticData.xml": 1, "StaticDataPF.xml": 2}


def joined(*parts):
    return [" ".join(names) for names in product(*parts)]


def correlation_tables(pf):
    """Element -> name -> attributes. All names of a table share one uplift per family:
    cv corporate, av structured finance, sv SME, pv project finance."""

    def rows(names, **uplifts):
        return {name: uplifts for name in names}

    def children(parent_of, parents, **uplifts):
        return {name: {"m": list(parents).index(parent) + 1} | uplifts
                for name, parent in parent_of.items()}

    sector_of = {name: industry.sector for name, industry in INDUSTRIES.items()}
    return {
        "CTblGlobBase": rows(["global base"], cv=0.04, av=0.08, sv=0.03, pv=0.04 * pf),
        "CTblEMBase": rows(["em base"], cv=0.05, av=0.05, sv=0.05, pv=0.05 * pf),
        "CTblRegion": rows(REGIONS, cv=0.02, av=0.02, sv=0.01, pv=0.02 * pf),
        "CTblCountry": children(COUNTRIES, REGIONS, cv=0.03, av=0.04, sv=0.02, pv=0.03 * pf),
        "CTblCorpIndSector": rows(SECTORS, cv=0.02, sv=0.01),
        "CTblCorpIndustry": children(sector_of, SECTORS, cv=0.1, sv=0.05),
        "CTblCorpLocalIndustry": rows(joined(COUNTRIES, INDUSTRIES), cv=0.04, sv=0.03),
        "CTblABSSector": rows(ABS_SECTORS, av=0.04),
        "CTblABSSubSector": children(ABS_SUBSECTORS, ABS_SECTORS, av=0.06),
        "CTblABSLocalSector": rows(joined(COUNTRIES, ABS_SECTORS), av=0.04),
        "CTblABSLocalSubSector": rows(joined(COUNTRIES, ABS_SUBSECTORS), av=0.05),
        "CTblABSLocalSubSectorVintage": rows(joined(COUNTRIES, ABS_SUBSECTORS, VINTAGES), av=0.05),
        "CTblPFRegionLocal": children(LOCAL_REGIONS, COUNTRIES, pv=0.06 * pf),
    }


def mapping_tables():
    """Element -> a lender's code -> the model's text or number. Codes are matched as written."""
    return {
        "tblIndustry": {industry.code: name for name, industry in INDUSTRIES.items()},
        "tblCountry": {code: country for region in REGIONS.values()
                       for code, country in region.countries.items()},
        "tblAmoMethod": {"LIN": "linear", "ANN": "annuity", "BUL": "bullet"},
        "tblPayFrequ": {"M": "monthly", "Q": "quarterly", "S": "semi annually", "A": "annually"},
        "tblLoanIntBasis": {"FIX": "fixed", "FLT": "floating"},
        "tblCltType": {"RES": "residential property", "COM": "commercial property",
                       "CSH": "cash", "GUA": "guarantee"},
        "tblCltLocation": {place.code: name for name, place in PLACES.items()},
        # The one-year PD doubles with each grade of the bank's scale.
        "tblBankIR": {f"R{grade}": 0.0025 * 2 ** (grade - 1) for grade in range(1, 8)},
    }


# ---- Coherence -----------------------------------------------------------------------------------

ROOM_FOR_CONCENTRATION_STRESS = 0.4


def require(condition, fault):
    if not condition:
        sys.exit(f"The reference data is incoherent: {fault}")


def rises(values):
    return list(values) == sorted(values)


def check_default_probabilities(csv):
    for name in ("DEFAULT_PROBABILITIES_BASE", "DEFAULT_PROBABILITIES_SME"):
        rows = csv[name]
        require(all(map(rises, rows)) and all(map(rises, zip(*rows))), f"{name} does not rise")
        require(len(set(rows[12])) == len(RATINGS), f"{name} gives two ratings one one-year PD")
    delinquent = list(csv["DELINQUENT_PDS"].values())
    require(rises([0] + delinquent + [1]), "DELINQUENT_PDS does not rise from 0 to 1")


def check_recoveries(csv):
    for name in ("CORPORATE_RECOVERY_RATES", "RATING_RECOVERY_RATES", "ABS_RECOVERY_RATES",
                 "SME_UNSECURED_RR", "CFM_INTERPOLATION_TABLE"):
        for key, row in csv[name].items():
            require(len(row) == len(LEVELS) and rises([0] + row + [1]), f"{name}, row '{key}'")


def check_look_ups(csv):
    """The keys that the library asks for, spelt out apart from the code that makes the tables."""
    labels = "aaa aa+ aa aa- a+ a a- bbb+ bbb bbb- bb+ bb bb- b+ b b- ccc mean".split()
    wanted = {
        "CORPORATE_RECOVERY_RATES": joined(COUNTRIES, ["sovereign"]),
        "RATING_RECOVERY_RATES": joined(COUNTRIES, [f"re {5 * n}%" for n in range(21)]),
        "ABS_RECOVERY_RATES": [*range(101), 200],
        "SME_UNSECURED_RR": COUNTRIES,
        "SME_MVDS_CMCL_PRE2011": COUNTRIES,
        "SME_MVDS_CMCL_POST2010": COUNTRIES,
        "DELINQUENT_PDS": product(["sme"], range(30, 366)),
        "CFM_INPUTS_RECOVERY_TIMING_CORP": [f"cfi_rt_ll_clo_{market}_{label}"
                                            for market in ("us", "eu") for label in labels],
        "CFM_INPUTS_DEFAULT_FRONT_TIMING_CORP": range(10, 121, 10),
        "CFM_INPUTS_DEFAULT_MID_TIMING_CORP": range(10, 121, 10),
        "CFM_INPUTS_DEFAULT_BACK_TIMING_CORP": range(10, 121, 10),
        "CFM_INTERPOLATION_TABLE": [0.0],
    }
    for name, keys in wanted.items():
        for key in keys:
            require(key in csv[name], f"{name} lacks '{key}'")


def issuer_uplifts(tables, emerging_regions):
    """Yields every issuer that the data allows and its total uplift, found as the library does."""

    def uplift(element, family, name):
        require(family in tables[element].get(name, {}), f"{element} lacks {family} of '{name}'")
        return tables[element][name][family]

    def parent(element, name, parents):
        require(name in tables[element], f"{element} lacks '{name}'")
        return list(tables[parents])[tables[element][name]["m"] - 1]

    def geography(family, country):
        region = parent("CTblCountry", country, "CTblRegion")
        return (uplift("CTblGlobBase", family, "global base")
                + uplift("CTblEMBase", family, "em base") * emerging_regions[region]
                + uplift("CTblRegion", family, region) + uplift("CTblCountry", family, country))

    def sector(family, name):
        return uplift("CTblCorpIndSector", family,
                      parent("CTblCorpIndustry", name, "CTblCorpIndSector"))

    def industry(family, country, name):
        return (sector(family, name) + uplift("CTblCorpIndustry", family, name)
                + uplift("CTblCorpLocalIndustry", family, f"{country} {name}"))

    def securitisation(country, subsector, vintage):
        abs_sector = parent("CTblABSSubSector", subsector, "CTblABSSector")
        return sector("cv", "banking and finance") + sum(
            uplift(element, "av", name) for element, name in (
                ("CTblABSSector", abs_sector), ("CTblABSSubSector", subsector),
                ("CTblABSLocalSector", f"{country} {abs_sector}"),
                ("CTblABSLocalSubSector", f"{country} {subsector}"),
                ("CTblABSLocalSubSectorVintage", f"{country} {subsector} {vintage}")))

    for family, country, name in product(("cv", "sv"), COUNTRIES, INDUSTRIES):
        yield f"{name} in {country}", geography(family, country) + industry(family, country, name)
    subsectors = {*ABS_SUBSECTORS, "cmbs", "reits commercial", "reits residential"}
    for country, subsector, vintage in product(COUNTRIES, subsectors, ("v1", "v2", "v3")):
        yield (f"{subsector} in {country}",
               geography("av", country) + securitisation(country, subsector, vintage))
    # A sovereign has all the factors of a project, and those of a bank.
    for place in {*LOCAL_REGIONS, *COUNTRIES}:
        country = parent("CTblPFRegionLocal", place, "CTblCountry")
        yield (f"a sovereign in {place}",
               geography("pv", country) + uplift("CTblPFRegionLocal", "pv", place)
               + industry("cv", country, "banking and finance"))


def check_coherence():
    csv = {name: table.rows for name, table in csv_tables().items()}
    check_default_probabilities(csv)
    check_recoveries(csv)
    check_look_ups(csv)
    for factor in PROJECT_FINANCE_FACTOR.values():
        tables = correlation_tables(factor)
        for issuer, total in issuer_uplifts(tables, csv["EMERGING_MARKET_REGION_MAP"]):
            require(total + ROOM_FOR_CONCENTRATION_STRESS < 1, f"uplifts of {issuer}: {total}")


# ---- Files ---------------------------------------------------------------------------------------


def text(value):
    """Numbers get up to eight decimals."""
    return f"{value:.8f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def csv_file(table):
    def fields(value):
        return list(value) if isinstance(value, (list, tuple)) else [value]

    rows = table.rows
    if isinstance(rows, dict):
        rows = [fields(key) + fields(value) for key, value in rows.items()]
    lines = [[table.tag] + table.titles, [f"// {NOTICE}"]] + rows
    return "".join(",".join(map(text, line)) + "\n" for line in lines)


def xml_file(project_finance_factor):
    def row(tag, **attributes):
        pairs = " ".join(f"{name}={quoteattr(text(value))}" for name, value in attributes.items())
        return f"<{tag} {pairs}/>"

    def element(tag, lines):
        return [f"<{tag}>", *("  " + line for line in lines), f"</{tag}>"]

    def mapping_row(code, value):
        if isinstance(value, str):
            return row("pSS", s1=code, s2=value)
        return row("pSD", s=code, d=value)

    correlations, mappings = [], []
    for tag, rows in correlation_tables(project_finance_factor).items():
        correlations += element(tag, [row("CEL", s=name, **rest) for name, rest in rows.items()])
    for tag, rows in mapping_tables().items():
        mappings += element(tag, [mapping_row(code, value) for code, value in rows.items()])
    root = element("KVRInOutData", element("Correl", correlations) + element("Mapping", mappings))
    return "\n".join(['<?xml version="1.0" encoding="UTF-8"?>', f"<!-- {NOTICE} -->", *root, ""])


def generated_files():
    files = {f"CSV/{name}.csv": csv_file(table) for name, table in csv_tables().items()}
    files |= {f"XML/{name}": xml_file(factor) for name, factor in PROJECT_FINANCE_FACTOR.items()}
    return {STATIC_DATA / name: content.encode() for name, content in files.items()}


def files_that_differ(files):
    present = {path: path.read_bytes()
               for pattern in ("CSV/*.csv", "XML/*.xml") for path in STATIC_DATA.glob(pattern)}
    return sorted(path for path in {*files, *present} if files.get(path) != present.get(path))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="compare the files, write nothing")
    arguments = parser.parse_args()

    check_coherence()
    files = generated_files()
    if arguments.check:
        differing = files_that_differ(files)
        for path in differing:
            print(f"{path} is not what this script generates", file=sys.stderr)
        return 1 if differing else 0
    for path, content in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
