"""Damages XML and CSV files. All chance comes from the generator that is passed in."""

import codecs
import copy
import xml.etree.ElementTree as ET
from collections import defaultdict

INTEGERS = "0 -0 1 -1 2 3 7 12 18 19 30 31 90 91 100 101 200 360 361 365 366 9999 65536 2147483647 -2147483648".split()
NUMBERS = INTEGERS + """0.0001 0.01 0.25 0.5 0.75 0.999999999999 1.000000001 1.5 -0.5 -1e-9 1e-17 1e-160 1e-308 5e-324
    1e-999 2e9 2147483648 4294967296 1e15 1e19 1e38 1e154 1e155 1e300 1e308 -1e308 1.7e308""".split()
DATES = """2025-01-01 2025-01-02 2025-01-31 2025-02-01 2024-12-31 2024-02-29 2025-02-29 2026-01-01 2010-12-31 2054-12-31
    2055-01-01 2055-02-01 2125-01-01 2858-04-01 1400-01-01 1399-12-31 9999-12-31 10000-01-01 0000-00-00 2025-13-01
    2025-1-1 20250101 2025-01-01T00:00:00 not-a-date-time +infinity""".split()
RATINGS = "aaa aa+ a bbb- bb b- ccc+ ccc ccc- cc c d nr wd AAA aa1 baa3 caa3 ca".split()
# NaN and INF are never in lower case, so that an echo of them differs from a number that the library wrote.
ODD_TEXTS = ["", " ", " 1", "1 ", "1,5", "1e", "1e999", "0x10", "-", ".", "NaN", "INF", "-INF", "%s%n%s", "%", "a#b",
             'a,"b', "a\nb", "<&>", "é\u0130\U0001f4b6", "x" * 5000, "9" * 400, "..", "a/b", "yes", "no"]
FRAGMENTS = [b"\0", b"\xff", b"\r", b"\n", b",", b'"', b"<", b"&#0;", b"&x;", b"<!-- -->", b"<?a b?>",
             b"<![CDATA[x]]>", b"<!DOCTYPE a>", b' xmlns="a"', b"//", b"@", b"-", b"e9"]
TABLE_TYPES = """@DBL_VEC_DOUBLE_PAIRS @DOUBLE_2D_ARRAY @DOUBLE_VECTOR @INT_VEC_DOUBLE_PAIRS @NAME_DOUBLE_PAIRS
    @NAME_MAP_INT_DOUBLE @NAME_MAP_STR_DOUBLE @NAME_STRING_PAIRS @NAME_VEC_DOUBLE_PAIRS @STR_VECTOR""".split()

# Words that the library knows and no example uses.
WORDS = {
    "VRat MRat SPRat CoMIRRat CoCER ISovR": RATINGS,
    "VStatus MStatus SPStatus ISovRS": ["rwn", "rwp", "outn", "outp", "blank"],
    "OCUS CoCEOA ABSZeroRat ABSStatic RRASCap ShowDefaultTiming": ["yes", "no"],
    "AnalysisMode": ["one notch outn"],
    "SelectBasis": ["el", "lgd"],
    "SMENace": ["47", "47.11", "10", "41.2"],
}


class Schema:
    """What a schema allows inside each of its types."""

    def __init__(self, path):
        self.children, self.attributes = defaultdict(dict), defaultdict(dict)
        schema = ET.parse(path)
        for kind in schema.findall("{*}complexType") + schema.findall("{*}element"):
            for table, tag in (self.children, "element"), (self.attributes, "attribute"):
                table[kind.get("name")] = {e.get("name"): e.get("type") for e in kind.findall(".//{*}" + tag)}


class XmlMutator:
    """Changes values and structure, mostly in ways that the schema allows. `recklessness` is the share of the rest."""

    def __init__(self, schema, samples, recklessness):
        self.schema, self.recklessness = schema, recklessness
        self.donors, seen = defaultdict(list), defaultdict(set)
        for element in (e for sample in samples for e in ET.fromstring(sample).iter()):
            self.donors[element.tag].append(element)
            for name, value in element.items():
                seen[element.tag, name].add(value)
            if element.text and element.text.strip():
                seen[element.tag, None].add(element.text)
        for tags, words in WORDS.items():
            for tag in tags.split():
                seen[tag, "v"].update(words)
        self.seen = {key: sorted(values) for key, values in seen.items()}

    def mutate(self, rng, text):
        self.rng, root = rng, ET.fromstring(text)
        for _ in range(rng.choice([1, 1, 2, 2, 3, 4, 8])):
            tame = [self.change_one] * 5 + [self.change_all] * 3 + [self.add_child] * 5
            tame += [self.remove_one, self.remove_all, self.keep_one, self.repeat, self.transplant, self.crowd]
            wild = [self.misplace, self.rename, self.drop_attribute, self.nest, self.repeat_anything]
            if places := self.pick_places(root):
                rng.choice(wild if self.is_reckless() else tame)(places)
        text = ET.tostring(root, encoding="utf-8")
        return damage_bytes(rng, text) if rng.random() < 0.04 else text

    def is_reckless(self):
        return self.rng.random() < self.recklessness

    def pick_places(self, root):
        """Each (parent, element, type) of one kind, shuffled. Kinds are equally likely, or long lists would win."""
        kinds, pending = defaultdict(list), [(root, root.tag)]
        while pending:
            parent, parent_type = pending.pop()
            for element in parent:
                kind = self.schema.children[parent_type].get(element.tag)
                kinds[parent.tag, element.tag].append((parent, element, kind))
                pending.append((element, kind))
        self.root = root
        places = self.rng.choice(list(kinds.values())) if kinds else []
        self.rng.shuffle(places)
        return places

    def value(self, tag, name, kind):
        rng = self.rng
        if self.is_reckless():
            return rng.choice(rng.choice([ODD_TEXTS, ODD_TEXTS, NUMBERS, DATES]))
        if (tag, name) in self.seen and rng.random() < 0.3:
            return rng.choice(self.seen[tag, name])
        if kind in ("Integer", "xs:int"):
            return rng.choice(INTEGERS)
        if kind in ("Number", "xs:double") or tag.startswith(("Num", "Decline")):
            return rng.choice(NUMBERS) if rng.random() < 0.8 else repr(rng.random())
        if "Date" in tag:
            return rng.choice(DATES)
        return rng.choice(rng.choice([self.seen.get((tag, name), RATINGS)] * 3 + [ODD_TEXTS, NUMBERS]))

    def change_all(self, places):
        _, first, kind = places[0]
        name = self.rng.choice(first.keys() or [None])
        if name is None and len(first):
            return self.add_child(places)
        value = self.value(first.tag, name, self.schema.attributes[kind].get(name))
        for _, element, _ in places:
            if name:
                element.set(name, value)
            else:
                element.text = value

    def change_one(self, places):
        self.change_all(places[:1])

    def make(self, tag, kind):
        if tag in self.donors and self.rng.random() < 0.4:
            return copy.deepcopy(self.rng.choice(self.donors[tag]))
        attributes = self.schema.attributes[kind]
        element = ET.Element(tag, {name: self.value(tag, name, attributes[name]) for name in attributes})
        children = self.schema.children[kind]
        for child in list(children) * (self.rng.choice([0, 1, 2, 19]) if len(children) == 1 else 1):
            element.append(self.make(child, children[child]))
        return element

    def add_child(self, _):
        """To one element or all of its kind, and most often to an asset, which has the most keys."""
        places = self.pick_places(self.root) + [(None, self.root, self.root.tag)]
        assets = [(None, asset, "AssetInput") for asset in self.root.iter("Ain")]
        places = assets if assets and self.rng.random() < 0.6 else [p for p in places if self.schema.children[p[2]]]
        if not places:
            return
        _, chosen, kind = self.rng.choice(places)
        children = self.schema.children[kind]
        child = self.make(*self.rng.choice(list(children.items())))
        for parent in [p[1] for p in places if p[2] == kind] if self.rng.random() < 0.3 else [chosen]:
            if len(children) > 1:
                parent[:] = [old for old in parent if old.tag != child.tag]
            parent.append(copy.deepcopy(child))

    def remove_all(self, places):
        for parent, element, _ in places:
            parent.remove(element)

    def remove_one(self, places):
        self.remove_all(places[:1])

    def keep_one(self, places):
        self.remove_all(places[1:])

    def repeat(self, places):
        parent, element, _ = places[0]
        if len(parent.findall(element.tag)) > 1:
            self.repeat_anything(places)

    def repeat_anything(self, places):
        parent, element, _ = places[0]
        parent.insert(self.rng.randint(0, len(parent)), copy.deepcopy(element))

    def crowd(self, _):
        """Adds assets of any family under new ids, so that portfolios come in many sizes and mixes."""
        portfolio = self.root.find("Ptfl")
        if portfolio is None or "Asst" not in self.donors:
            return
        donors = self.rng.choice([list(portfolio), self.donors["Asst"]]) or self.donors["Asst"]
        for donor in self.rng.choices(donors, k=self.rng.randint(1, 70)):
            asset, suffix = copy.deepcopy(donor), f"-{len(portfolio)}"
            renamed = {"AID", "aID", "ID"} | ({"IID"} if self.rng.random() < 0.8 else set())
            for key in (key for key in asset.iter() if key.tag in renamed):
                key.set("v", key.get("v", "") + suffix)
            portfolio.append(asset)

    def transplant(self, places):
        parent, element, _ = places[0]
        if element.tag in self.donors:
            parent[list(parent).index(element)] = copy.deepcopy(self.rng.choice(self.donors[element.tag]))

    def misplace(self, places):
        self.rng.choice(self.pick_places(self.root))[1].append(copy.deepcopy(places[0][1]))

    def rename(self, places):
        places[0][1].tag = self.rng.choice(list(self.donors))

    def drop_attribute(self, places):
        element = places[0][1]
        element.attrib.pop(self.rng.choice(element.keys() or [None]), None)

    def nest(self, places):
        element = places[0][1]
        element[:] = [copy.deepcopy(element)]


def damage_bytes(rng, text):
    if rng.random() < 0.1:
        # Only in front: in a name it is legal, but Python's parser knows an older edition of XML and refuses it.
        return codecs.BOM_UTF8 + text
    start = rng.randint(0, len(text))
    end = rng.choice([start, start + 1, start + rng.randint(0, 200), len(text)])
    return text[:start] + rng.choice(FRAGMENTS + [b""] * 5) + text[end:]


def mutate_csv(rng, text):
    """A deal reads few of a table's rows, so most changes are made to many rows at once."""
    header, *rows = [line.split(",") for line in text.decode().splitlines()]
    for _ in range(rng.choice([1, 1, 2, 3])):
        if not rows:
            break
        share = rng.choice([0, 0.1, 0.5, 1, 1])
        chosen = [row for row in rows if rng.random() < share] or [rng.choice(rows)]
        column = rng.randint(0, len(rng.choice(chosen)))
        value = rng.choice(rng.choice([NUMBERS] * 4 + [ODD_TEXTS, rng.choice(rows) or [""]]))[:400]
        change = rng.choice(["cell"] * 5 + ["rest"] * 4 + ["shorten", "widen", "drop", "cut", "repeat", "shuffle", "type"])
        for row in chosen:
            if change == "cell":
                row[column:column + 1] = [value]
            elif change == "rest":
                row[column:] = [value] * len(row[column:])
            elif change == "shorten":
                del row[column:]
            elif change == "widen":
                row.insert(column, value)
            elif change == "drop":
                row.clear()
        if change == "cut":
            del rows[rng.choice([1, 2, 3, rng.randint(0, len(rows))]):]
        elif change == "repeat":
            rows += copy.deepcopy(chosen)
        elif change == "shuffle":
            rng.shuffle(rows)
        elif change == "type":
            header[0] = rng.choice(TABLE_TYPES)
    text = "".join(",".join(row) + "\n" for row in [header] + rows if row).encode()
    return damage_bytes(rng, text) if rng.random() < 0.1 else text
