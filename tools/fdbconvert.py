#!/usr/bin/env python3
"""Writes Kestrova's food database tables (data/*.tsv) from the public source data.

Reads the USDA SR28 files, the glycemic index list and the 2011 Compendium of Physical
Activities from the source folder (default ../shared/data beside the repository) and writes
compact, sorted, tab-separated tables into data/.  The build turns these tables into FDB.db0,
so a fresh clone builds without the source folder.  Running it twice on the same input gives
byte-identical files: values are copied as written in the source, never parsed into floats.

Standard library only.  Usage: tools/fdbconvert.py [SOURCE_DIR] [--out DATA_DIR]
"""

import argparse
import math
import re
import sys
from collections import Counter, defaultdict
from decimal import Decimal
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent

VERSION = "1.0 (USDA SR28)"
COMPLETION_DATE = "12 Dec 2026"

USDA_CREDIT = "USDA SR28"
CREDITS = [
    (USDA_CREDIT,
     "Source: USDA National Nutrient Database for Standard Reference, Release 28 (2016)",
     "https://fdc.nal.usda.gov/"),
    ("GI 2008",
     "Glycemic index: Atkinson, Foster-Powell and Brand-Miller, International tables of "
     "glycemic index and glycemic load values, Diabetes Care 2008",
     "https://doi.org/10.2337/dc08-1239"),
    ("Compendium 2011",
     "Energy expenditure: Ainsworth et al., 2011 Compendium of Physical Activities",
     "https://doi.org/10.1249/MSS.0b013e31821ece12"),
]

# The 44 nutrients in the program's column order, with their SR28 nutrient numbers.
NUTRIENTS = [
    ("KCal_100g", "208"), ("Carb_100g", "205"), ("Prot_100g", "203"), ("Fat_100g", "204"),
    ("Fiber_100g", "291"), ("Sugar_100g", "269"), ("Water_100g", "255"),
    ("SatFat_100g", "606"), ("MonoUnsatFat_100g", "645"), ("PolyUnsatFat_100g", "646"),
    ("Chol_100g", "601"), ("EPA_100g", "629"), ("DHA_100g", "621"), ("AA_100g", "620"),
    ("LA_100g", "618"), ("ALA_100g", "619"), ("VitAIU_100g", "318"), ("VitA_100g", "320"),
    ("VitC_100g", "401"), ("VitE_100g", "323"), ("Thiamin_100g", "404"),
    ("Riboflavin_100g", "405"), ("Niacin_100g", "406"), ("VitB6_100g", "415"),
    ("VitK_100g", "430"), ("VitD_100g", "328"), ("Folate_100g", "435"),
    ("VitB12_100g", "418"), ("PantoAcid_100g", "410"), ("ACarot_100g", "322"),
    ("BCarot_100g", "321"), ("BCrypto_100g", "334"), ("Lycopene_100g", "337"),
    ("LutZea_100g", "338"), ("Sodium_100g", "307"), ("Calcium_100g", "301"),
    ("Phosphorus_100g", "305"), ("Magnesium_100g", "304"), ("Potassium_100g", "306"),
    ("Iron_100g", "303"), ("Zinc_100g", "309"), ("Copper_100g", "312"),
    ("Selenium_100g", "317"), ("Manganese_100g", "315"),
]

ALL_SUBGROUPS = "-- All Sub Groups --"
ALL_BRANDS = "-- All Brands --"
PORTION_MAX = 30

# SR28 food group -> food table.  1700 and 3500 are split per food (see table_of).
GROUP_TABLE = {
    "0100": "DairyEgg", "0200": "SpicesHerbs", "0300": "BabyFoods", "0400": "FatsOils",
    "0500": "Poultry", "0600": "SoupsSaucesGravies", "0700": "SausagesLuncheonMeats",
    "0800": "BreakfastCereals", "0900": "FruitsJuices", "1000": "Pork", "1100": "Vegetables",
    "1200": "NutsSeeds", "1300": "Beef", "1400": "Beverages", "1500": "FishSeafood",
    "1600": "Legumes", "1800": "BakedProducts", "1900": "Sweets", "2000": "CerealGrainsPasta",
    "2100": "FastFoods", "2200": "Meals", "2500": "Snacks", "3600": "Restaurants_US",
}

# Display names of the main groups, in the order the main group lists show them.
USDA_MAINGROUPS = [
    ("Baby Foods", "BabyFoods"), ("Baked Products", "BakedProducts"), ("Beef", "Beef"),
    ("Beverages", "Beverages"), ("Breakfast Cereals", "BreakfastCereals"),
    ("Cereal Grains and Pasta", "CerealGrainsPasta"), ("Dairy and Egg", "DairyEgg"),
    ("Fast Foods", "FastFoods"), ("Fats and Oils", "FatsOils"),
    ("Fish and Seafood", "FishSeafood"), ("Fruits and Juices", "FruitsJuices"),
    ("Game Meat", "Game"), ("Lamb", "Lamb"), ("Legumes", "Legumes"), ("Meals", "Meals"),
    ("Nuts and Seeds", "NutsSeeds"), ("Pork", "Pork"), ("Poultry", "Poultry"),
    ("Sausages and Luncheon Meats", "SausagesLuncheonMeats"), ("Snacks", "Snacks"),
    ("Soups, Sauces and Gravies", "SoupsSaucesGravies"), ("Spices and Herbs", "SpicesHerbs"),
    ("Sweets", "Sweets"), ("Veal", "Veal"), ("Vegetables", "Vegetables"),
]
ABBREVIATED = ("ABBREVIATED USDA FOOD LIST", "1_AbbreviatedFoodList")
US_BRANDS = ("UNITED STATES BRANDS", "1_USBrands")
RESTAURANTS = ("RESTAURANTS", "Restaurants_US")

# Foods of the American Indian/Alaska Native group whose first term names an animal whose
# meat it is; these go to Game, the rest (dishes, plants, fish, oils) to Meals.
NATIVE_MEATS = {
    "bear", "buffalo", "caribou", "deer", "elk", "moose", "mutton", "owl", "seal",
    "sea lion", "squirrel", "walrus", "whale",
}


# ---------------------------------------------------------------- reading the sources

def read_sr(folder, name):
    """Records of an SR28 file: ^-separated, ~-enclosed text, CR LF line ends."""
    with open(folder / name, encoding="utf-8", newline="") as f:
        text = f.read()
    rows = []
    for line in text.split("\r\n"):
        if not line:
            continue
        fields = []
        for f in line.split("^"):
            if len(f) >= 2 and f[0] == "~" and f[-1] == "~":
                f = f[1:-1]
            fields.append(f)
        rows.append(fields)
    return rows


def read_tsv(path):
    lines = path.read_text(encoding="utf-8").splitlines()
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:] if line.strip()]


def fix_mojibake(text):
    """The compendium holds UTF-8 punctuation that was decoded once as Latin-1."""
    def repair(m):
        try:
            return m.group(0).encode("latin-1").decode("utf-8")
        except UnicodeError:
            return m.group(0)
    text = re.sub(r"[\u00c2-\u00f4][\u0080-\u00bf]+", repair, text)
    for bad, good in (("\u2019", "'"), ("\u2018", "'"), ("\u2013", "-"), ("\u2014", "-"),
                      ("\u2265", ">=")):
        text = text.replace(bad, good)
    return text


# ---------------------------------------------------------------- writing

def write_tsv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            cells = [str(c) for c in row]
            for c in cells:
                if "\t" in c or "\n" in c or "\r" in c:
                    raise ValueError(f"field with a tab or line break: {c!r}")
            f.write("\t".join(cells) + "\n")


def decimal_text(value):
    """Plain decimal text without exponent or trailing zeros."""
    text = format(value.normalize(), "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


# ---------------------------------------------------------------- portions

def clean_spaces(text):
    text = re.sub(r"\s+", " ", text.strip())
    text = re.sub(r"\(\s+", "(", text)
    text = re.sub(r"\s+\)", ")", text)
    text = re.sub(r"\s+,", ",", text)
    return text


def paren_spans(text):
    """(start, end) of each top-level parenthesised part; an unclosed one runs to the end."""
    spans, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if ch == "(":
            if depth == 0:
                start = i
            depth += 1
        elif ch == ")" and depth:
            depth -= 1
            if depth == 0:
                spans.append((start, i + 1))
    if depth:
        spans.append((start, len(text)))
    return spans


def tidy_end(text):
    return text.rstrip(" ,;:-/(").strip()


def cut_portion(text, limit=PORTION_MAX):
    """Shortens a measure description to `limit` characters without cutting a word or
    leaving an open parenthesis: asides in parentheses go first, last one first."""
    text = clean_spaces(text)
    while len(text) > limit:
        spans = paren_spans(text)
        if not spans:
            break
        start, end = spans[-1]
        text = clean_spaces(text[:start] + " " + text[end:])
    if len(text) > limit:
        head = text[:limit + 1]
        cut = head.rfind(", ")
        if cut <= 0:
            cut = head.rfind(" ")
        text = text[:cut] if cut > 0 else text[:limit]
    return tidy_end(text)


# What a person counts a food in, best first.  Each SR28 measure of a food is reduced to one
# unit (measure_unit) and given the kind below; the food's portion is its measure of the best
# kind, ties going to the usual size (SIZE_ORDER), then to SR28's order (Seq 1 is the most
# common measure).
PORTION_RANKS = [
    ("piece", "what lies on the plate and is counted: a fruit, an egg, a slice, a cookie, a chop"),
    ("container", "a can, bottle, packet, jar or cup of yogurt that is used up at once"),
    ("volume", "a plain cup or spoon for foods eaten by volume: milk, rice, cereal, oil, sauce"),
    ("sized serving", "a serving, order or drink of a stated size (fries, fountain drinks)"),
    ("prepared volume", "a cup of a cut or mashed form: only where no piece or plain cup exists"),
    ("fl oz", "a fluid ounce is a sip, not a drink"),
    ("label serving", "a label serving without shape or size"),
    ("ounce", "a weight: only where nothing better exists (meat, cheese by weight)"),
    ("small piece", "pieces too small to count one by one (a grape, a chip, a candy)"),
    ("whole", "bought whole and eaten in parts: a head, a loaf, a roast, a can of vegetables"),
    ("yield", "the yield of a pound of raw meat or of a recipe: no portion at all"),
    ("weight", "pounds and grams"),
]
KIND_RANK = {kind: rank for rank, (kind, _reason) in enumerate(PORTION_RANKS)}

# The usual size first; eggs are bought and cooked as large ones.
SIZE_ORDER = ["medium", "", "large", "small", "extra large", "jumbo", "extra small"]
EGG_SIZE_ORDER = ["large", "", "medium", "extra large", "small", "jumbo", "extra small"]

VOLUMES = {"cup", "cups", "tbsp", "tablespoon", "tablespoons", "tsp", "teaspoon", "teaspoons",
           "jigger", "ml", "milliliter", "milliliters", "liter", "liters", "quart", "pint",
           "gallon", "dash", "pinch", "cubic"}
CONTAINERS = {"can", "cans", "bottle", "packet", "container", "pouch", "carton", "jar",
              "envelope", "sachet", "box", "package", "bag", "tube", "wrapper"}
# Foods whose package is one serving whatever it weighs: a jar of baby food, a frozen meal.
ONE_SERVING = re.compile(r"(?i)^babyfood|\bentree|\bdinners?\b|\bmeals?\b|pot pie|sandwich|burrito|"
                         r"\bpizza|\bshakes?\b|yogurt|pudding")
# Containers that often hold several servings, with the most one person eats at once (g).
MULTI_SERVING = {"package": 150, "bag": 150, "box": 150, "jar": 150, "tube": 150,
                 "container": 250, "carton": 250}
WHOLE_NOUNS = {"head", "loaf", "bunch", "roast", "rack", "block", "melon", "stalk", "chicken",
               "duck", "goose", "capon", "guinea", "turkey"}
SERVING_NOUNS = {"serving", "servings", "portion", "order", "drink", "individual", "entree"}
# Volumes of a cut, mashed or otherwise changed form ("cup, chopped"); "cup, whole" or
# "cup (8 fl oz)" are plain.
PREPARED = re.compile(r"chop|dice|slice|mash|shred|grat|cube|piece|halve|crush|crumb|melt|"
                      r"pure|strip|section|ball|flake|wedge|sprig|floweret|spear|"
                      r"ring|cooked|thawed|drained|condensed|whipped|sifted|unsifted|spooned|"
                      r"stirred|sprout|\bpods?\b|kernels|florets")
SIZES = re.compile(r"\b(extra large|extra small|medium|large|small|jumbo|child|kids)\b")

IRREGULAR_SINGULARS = {"halves": "half", "leaves": "leaf", "loaves": "loaf", "fries": "fry",
                       "pieces": "piece", "slices": "slice", "pancakes": "pancake",
                       "cookies": "cookie", "cakes": "cake", "biscuits": "biscuit",
                       "waffles": "waffle", "spears": "spear", "cloves": "clove"}


def singular_word(word):
    low = word.lower()
    if low in IRREGULAR_SINGULARS:
        return word[:1] + IRREGULAR_SINGULARS[low][1:]
    if low in ("oz", "tbsp", "tsp", "fl", "lbs", "gummy") or len(low) <= 3:
        return word
    return singular(word)


AMOUNT = r"(?:\d+/\d+|\d*\.?\d+)"
STATED = re.compile(r"(" + AMOUNT + r") ?(fl oz|fluid oz|oz|g)\b\.?")


def number(text):
    """A decimal from "3", ".5" or "1/2"."""
    if "/" in text:
        top, bottom = text.split("/")
        return Decimal(top) / Decimal(bottom)
    return Decimal(text)


def stated_grams(text):
    """Grams that a text states in (fluid) ounces or grams, e.g. "(10 oz)", "(4 fl oz)"."""
    m = STATED.search(text)
    if not m:
        return None
    return number(m.group(1)) * (1 if m.group(2) == "g" else Decimal("28.35")) or None


def drinkable(grams, fl_oz):
    """Whether grams can be fl_oz fluid ounces of a drink (0.5 to 1.6 g per ml)."""
    per_ml = grams / (fl_oz * Decimal("29.5735"))
    return Decimal("0.5") <= per_ml <= Decimal("1.6")


def restate(amount, text, grams):
    """Reads SR28's run-together texts ("oz 1 pouch", "grams 1 serving", "pie 1 pie (1/8 of
    9" pie)", "cracker 1 cracker = 6.5g", "6 inch sub", "serving 2 cookies") as one unit and
    the amount of it that the measure holds."""
    a = decimal_text(amount)
    one = Decimal(1)
    rules = [
        # A weight that is one named thing: "10 oz 1 pouch" is a pouch of 10 oz.
        (r"^(oz|grams?|g) 1 (?:nlea )?(\w+)$",
         lambda m: (f"{m[2]} ({a} {'oz' if m[1] == 'oz' else 'g'})", one)),
        (r"^oz (bar)$", lambda m: (f"{m[1]} ({a} oz)", one)),
        (r"^oz, (\d+) (links)$", lambda m: (m[2], Decimal(m[1]))),
        (r"^oz,? [a-z][a-z ]*$", lambda m: ("oz", amount)),   # "oz whole", "oz crumbled"
        (r"^oz serving ([\d.]+ oz)$", lambda m: ("oz", amount)),
        # "serving 1.4 oz bar": a bar of 1.4 oz; "serving 2 cookies": two cookies.
        (r"^serving ([\d.]+ (?:fl )?oz) (\w+)$", lambda m: (f"{m[2]} ({m[1]})", amount)),
        (r"^serving,? \(?(" + AMOUNT + r") (?!(?:fl|fluid|oz|g|grams|ml|servings?|nlea)\b)"
         r"([a-z][a-z' -]*?)\)?$", lambda m: (m[2], amount * number(m[1]))),
        (r"^serving (\d+) servings? per [\d.]+ oz (package|box)$",
         lambda m: (f"serving (1/{m[1]} {m[2]})", amount)),
        (r"^package ([\d.]+ oz) pizza$", lambda m: (f"pizza ({m[1]})", amount)),
        (r"^serving,? (child|kids|small|medium|large|regular|extra large)?,? ?"
         r"([\d.]+ (?:fl )?oz)(?:,.*)?$",
         lambda m: ((f"serving, {m[1]} ({m[2]})" if m[1] else f"serving ({m[2]})"), amount)),
        (r"^serving (\d[\w/. ]*)$", lambda m: (f"serving ({m[1]})", amount)),
        (r"^portion, amount to make (.*)$", lambda m: (f"portion to make {m[1]}", amount)),
        # Drinks measured in fluid ounces: 8 are a cup, 1.5 a jigger, others a serving; unless
        # the weight cannot be that volume of a drink (SR28 has 5 fl oz of formula at 30 g).
        (r"^fl oz(?: \((?:1 )?(?:NLEA )?serving\))?$",
         lambda m: (("cup (8 fl oz)" if amount == 8 else "jigger (1.5 fl oz)"
                     if amount == Decimal("1.5") else f"serving ({a} fl oz)"), one)
         if amount >= Decimal("1.5") and drinkable(grams, amount) else ("fl oz", amount)),
        # "6 inch sub", "12 fl oz cup", "8 bottle 8 fl oz": the amount is a size.
        (r"^inch (\w+)$", lambda m: (f"{m[1]} ({a} inch)", one)),
        (r"^fl oz (cup)$", lambda m: (f"{m[1]} ({a} fl oz)", one)),
        (r"^(bottle|can|carton|box) (" + re.escape(a) + r" fl oz)$",
         lambda m: (f"{m[1]} ({m[2]})", one)),
        # "pie 1 pie (1/8 of 9" pie)": the part named in parentheses.
        (r"^(\w+) 1 \1 \((.+)\)$", lambda m: (f"piece ({m[2]})", one)),
        (r"^(\w+) 1/\d+ of the \1$", lambda m: (m[1], amount)),
        (r"^(slice),? (?:per )?(1/\d+ .*)$", lambda m: (f"{m[1]} ({m[2]})", amount)),
        (r"^(crust) (?:\d+\" crust|1 serving \(from 9\" shell\))$", lambda m: (m[1], amount)),
        (r"^(cup) \d+ \w+$", lambda m: (m[1], amount)),
        (r"^(\w+) 1 \w+ = [\d.]+ ?g$", lambda m: (m[1], amount)),
        (r"^(\w+) \d+ g package$", lambda m: (m[1], amount)),
        # A size written after the unit: "bar 1.4 oz" is a bar of 1.4 oz.
        (r"^([a-z][^()]*?[a-z])[ ,]+(" + AMOUNT + r" ?(?:fl oz|oz)\.?)$",
         lambda m: (f"{m[1]} ({m[2].rstrip('.')})", amount)),
    ]
    for pattern, make in rules:
        m = re.match(pattern, text, re.IGNORECASE)
        if m:
            return make(m)
    return text, amount


# Notes on where a measure comes from or how it was weighed, not what it is.
ANNOTATIONS = [
    r"\(approximate weight, 1 serving\)", r"\((?:1 )?(?:NLEA )?serving for [^)]*\)",
    r"\(?\b1 ?NLEA serving( size)?\)?", r"\(NLEA serving( size)?\)", r"\(?\b1 ?serving\)?",
    r"\b(serving size )?varied (by|from|on)\b.*$",
    r"\b\d{4} label\b", r"\blabel \d{4}\b", r"(?-i:From) \d{5}\b", r"\b[A-Z][a-z]+ label$",
    r"\((?:yield|cooked from|raw dimensions)[^)]*\)?", r",? ?\byields?$", r",? ?\bas purchased\b",
    r"\bNFS$", r"\(\s*\)",
]
# Brand names in measures of jars and bottles ("jar Beech-Nut Stage 2 (4 oz)").
CONTAINER_BRAND = re.compile(r"^(jar|bottle|envelope|container),? [A-Z][\w'.&-]*(?: (?:[A-Z][\w'.&-]*|"
                             r"\d+|Stage|Foods?|First|Second|Third|Graduate|Strained|Junior))*")


def measure_unit(amount, text, grams):
    """One unit of an SR28 measure (Amount x Msre_Desc weighing Gm_Wgt): the unit text, the
    grams of one unit and whether it is half of a piece.  The text reads as a unit: no
    leading count, no amount said twice, no label notes."""
    text = clean_spaces(text)
    text = re.sub(r"^NLEA serving\b", "serving", text, flags=re.IGNORECASE)
    text = re.sub(r"\b(\w+(?: \w+)*) \1\b", r"\1", text)   # "can can", "thigh thigh"
    text = CONTAINER_BRAND.sub(r"\1 ", text).strip()
    text, amount = restate(amount, text, grams)
    for pattern in ANNOTATIONS:
        text = clean_spaces(re.sub(pattern, " ", text, flags=re.IGNORECASE)).strip(" ,")
    text = text or "serving"
    # A stated weight or volume that is the whole measure ("0.5 cup (4 fl oz)", "3 hotcakes
    # 5.3 oz") says nothing of one unit.
    stated = stated_grams(text)
    if stated and amount != 1 and grams > 0:
        whole = abs(math.log(grams / stated))
        per_unit = abs(math.log(grams / amount / stated))
        if whole < per_unit:
            text = re.sub(r"\(\s*" + STATED.pattern + r"\s*\)|" + STATED.pattern + "$", " ", text)
            text = clean_spaces(text).strip(" ,")
    words = text.split(" ")
    # "Burger", "TBSP": a unit word, not a name ("Fudge Marshmallow" is a cookie's).
    if words[0].lower() in VOLUMES or (words[0][1:].islower() and
                                       (len(words) == 1 or not words[1][:1].isupper())):
        words[0] = words[0].lower()
    if amount == 1:
        return " ".join(words), grams, False
    if amount > 1:
        words[0] = singular_word(words[0])
    return " ".join(words), grams / amount, amount == Decimal("0.5")


def portion_kind(unit, grams, amount, raw, drink, juice=False, one_serving=False):
    """The kind of a measure (PORTION_RANKS) from its unit text and weight."""
    low = unit.lower()
    if re.search(r"yield from 1 (lb|cooked roast)|^unit\b|\brecipe\b|\byield\)?$", raw.lower()):
        return "yield"
    first = re.split(r"[ ,(]", low)[0]
    rest = low[len(first):]
    if low.startswith("fl oz"):
        return "fl oz"
    if first in ("oz", "ounce", "ounces"):
        return "ounce"
    if first in ("lb", "lbs", "pound", "g", "grams", "gram", "kg"):
        return "weight"
    if first in VOLUMES:
        if first in ("quart", "pint", "gallon", "liter", "liters") or grams > 450:
            return "whole"
        if first == "cubic" or PREPARED.search(re.sub(r"\(\d.*fl oz\)", "", rest)):
            return "prepared volume"
        return "volume"
    if first in SERVING_NOUNS:
        return "label serving" if not rest.strip() else "sized serving"
    if grams > 450 or (first in WHOLE_NOUNS and grams > 150):
        return "whole"
    # A can of tuna is eaten at once, a can of vegetables or tomato paste is not.
    if first in ("can", "cans") and not (drink or "fl oz" in low) and grams > 160:
        return "whole"
    # "fruit yields" of a juice: the juice of one fruit, a piece of another food; a package
    # that yields a cooked weight is several portions.
    if re.search(r"\byields?$", raw.lower()) and (juice or first in ("package", "box", "bag")):
        return "yield" if juice else "whole"
    # A package, bag, box, jar or tube of several servings is bought whole and eaten in parts,
    # like a can of vegetables; a measure of a fraction of one ("0.2 package") says as much. A
    # cup of yogurt or a small carton is still used up at once.
    if first in MULTI_SERVING and not drink and (amount < 1 or (grams > MULTI_SERVING[first] and not one_serving)):
        return "whole"
    if first in CONTAINERS:
        return "container"
    if amount >= 10 or grams < 2:
        return "small piece"
    return "piece"


def size_of(unit):
    m = SIZES.search(unit.lower())
    return ("small" if m.group(1) in ("child", "kids") else m.group(1)) if m else ""


def choose_portion(measures, description, drink):
    """(unit, grams) of the measure a person counts the food in; measures are (seq, amount,
    text, grams) as in WEIGHT.txt."""
    juice = "juice" in description.lower()
    one_serving = bool(ONE_SERVING.search(description))
    sizes = EGG_SIZE_ORDER if re.match(r"(?i)eggs?,", description) else SIZE_ORDER
    best = None
    for seq, amount, text, grams in measures:
        amount, grams = Decimal(amount), Decimal(grams)
        if amount <= 0 or grams <= 0:
            continue
        unit, per_unit, half = measure_unit(amount, text, grams)
        kind = portion_kind(unit, per_unit, amount, text, drink, juice, one_serving)
        if half and kind == "piece":
            unit, per_unit = "half " + unit, grams
        size = size_of(unit)
        order = ([""] + [z for z in sizes if z]) if kind == "sized serving" else sizes
        key = (KIND_RANK[kind], order.index(size) if size in order else len(order), int(seq))
        if best is None or key < best[0]:
            best = (key, unit, per_unit)
    if best is None:
        return None
    _key, unit, per_unit = best
    return cut_portion(unit), decimal_text(per_unit.quantize(Decimal("0.0001")))


def portions(weights, foods):
    """NDB_No -> (Portion, Portion_g): the unit each food is counted in and the grams of one."""
    measures = defaultdict(list)
    for ndb, seq, amount, desc, grams, *_ in weights:
        measures[ndb].append((seq, amount, desc, grams))
    result = {}
    for ndb, ms in measures.items():
        food = foods.get(ndb)
        if food is None:
            continue
        chosen = choose_portion(ms, food["desc"], food["group"] == "1400")
        if chosen:
            result[ndb] = chosen
    return result


# ---------------------------------------------------------------- sub groups

def split_terms(text):
    """Comma-separated terms of a description, commas inside parentheses kept."""
    terms, depth, cur = [], 0, []
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")" and depth:
            depth -= 1
        if ch == "," and depth == 0:
            terms.append("".join(cur).strip())
            cur = []
        else:
            cur.append(ch)
    terms.append("".join(cur).strip())
    return [t for t in terms if t]


def strip_parens(text):
    for start, end in reversed(paren_spans(text)):
        text = text[:start] + text[end:]
    return clean_spaces(text).strip(" ,;-")


def capital(text):
    return text[:1].upper() + text[1:] if text else text


def is_upper_word(word):
    letters = [c for c in word if c.isalpha()]
    return bool(letters) and all(c.isupper() for c in letters)


# Brand names as written in SR28 (upper case, sometimes with a product line) and the way
# the lists show them.  A leading run of upper-case words that starts with one of these
# keys is that brand; other runs are shown in title case.
BRAND_NAMES = {
    "ABBOTT": "Abbott", "ARCHWAY": "Archway", "CAMPBELL'S": "Campbell's",
    "CHICK-FIL-A": "Chick-fil-A", "DIGIORNO": "DiGiorno", "DOMINO'S": "Domino's",
    "GENERAL MILLS": "General Mills", "HEALTHY REQUEST": "Campbell's", "HORMEL": "Hormel",
    "KASHI": "Kashi", "KELLOGG": "Kellogg's", "KFC": "KFC", "KRAFT": "Kraft",
    "LEAN POCKETS": "Lean Pockets", "LITTLE CAESARS": "Little Caesars",
    "MALT-O-MEAL": "Malt-O-Meal", "MARS": "Mars", "MCDONALD'S": "McDonald's",
    "MEAD JOHNSON": "Mead Johnson", "M&M MARS": "Mars", "NESTLE": "Nestle",
    "OSCAR MAYER": "Oscar Mayer", "P REGO": "Prego", "PAPA JOHN'S": "Papa John's",
    "PEPPERIDGE FARM": "Pepperidge Farm", "PIZZA HUT": "Pizza Hut", "POST": "Post",
    "PREGO": "Prego", "QUAKER": "Quaker", "RALSTON": "Ralston",
    "SPAGHETTIOS": "SpaghettiOs", "SWANSON": "Swanson", "T.G.I. FRIDAY'S": "T.G.I. Friday's",
    "THE COCA-COLA": "Coca-Cola", "USDA": "USDA Commodity", "V8": "V8",
    "WEND'YS": "Wendy's", "WENDY'S": "Wendy's",
}


SMALL_WORDS = {"of", "the", "and", "a", "in", "on", "n"}


def title_case(words):
    """Shows a brand written in capitals in title case ("PEPPERIDGE FARM" -> "Pepperidge
    Farm"); a lone short word stays as written (KFC)."""
    if len(words) == 1 and sum(c.isalpha() for c in words[0]) <= 3:
        return words[0]
    out = []
    for i, word in enumerate(words):
        low = word.lower()
        if i and low in SMALL_WORDS:
            out.append(low)
            continue
        chars, start = [], True
        for ch in low:
            chars.append(ch.upper() if start else ch)
            start = ch in "-./&" or ch.isdigit()
        out.append("".join(chars))
    return " ".join(out)


def is_brand_word(word):
    """A word written in capitals; a lower-case possessive ending is allowed (KELLOGG's)."""
    return is_upper_word(re.sub(r"'s$", "", word)) or bool(re.fullmatch(r"Mc[A-Z'S]+", word))


def known_brand(upper):
    for key in sorted(BRAND_NAMES, key=len, reverse=True):
        if upper == key or upper.startswith(key + " ") or upper.startswith(key + "'"):
            return BRAND_NAMES[key]
    return None


def brand_of(term):
    """The brand named at the start of a term, or None: a known brand in any case, or a
    leading run of words in capitals."""
    words = term.split()
    if not words:
        return None
    found = known_brand(term.upper())
    if found and (is_brand_word(words[0]) or words[0][:1].isupper()):
        return found
    if words[0] == "The" and len(words) > 1 and is_brand_word(words[1]):
        words = words[1:]
    run = []
    for w in words:
        if is_brand_word(w):
            run.append(w)
        else:
            break
    # Trailing size codes such as 14" belong to the product, not the brand.
    while run and not any(c.isalpha() for c in run[-1]):
        run.pop()
    if not run or sum(c.isalpha() for c in "".join(run)) < 2:
        return None
    return known_brand(" ".join(run).upper()) or title_case(run)


# Leading terms that only repeat what the table already says; the sub group comes from the
# next term (e.g. "Fish, salmon, ..." -> "Salmon").  The value is a suffix added to the next
# term when the generic word belongs to the name ("Beans, kidney" -> "Kidney beans").
GENERIC_FIRST = {
    "BabyFoods": {"babyfood": ""},
    "Beverages": {"beverages": ""},
    "BreakfastCereals": {"cereals ready-to-eat": "", "cereals": ""},
    "FastFoods": {"fast foods": "", "fast food": ""},
    "FishSeafood": {"fish": "", "mollusks": "", "crustaceans": ""},
    "Game": {"game meat": ""},
    "Legumes": {"beans": " beans"},
    "NutsSeeds": {"nuts": "", "seeds": ""},
    "Restaurants_US": {"restaurant": ""},
    "Snacks": {"snacks": "", "snack": ""},
    "Vegetables": {"beans": " beans"},
}

# Next terms that are no sub group of their own: the generic first term is kept instead.
TOO_VAGUE = {"all", "all flavors", "formulated", "industrial", "ready-to-eat", "other"}

# Fixed renamings of sub group names (lower case key), and of names that start with a key.
SUBGROUP_ALIASES = {
    "alcoholic beverage": "Alcoholic beverages",
    "braunschweiger": "Liver sausage",
    "carbonated": "Soft drinks",
    "cookie": "Cookies", "formulated bar": "Formulated bars", "granola bar": "Granola bars",
    "pizza chain": "Pizza", "canadian bacon": "Bacon", "pork loin": "Loin",
    "sweet potato": "Sweet potatoes",
}
PREFIX_ALIASES = {
    "cheeseburger": "Cheeseburger", "hamburger": "Hamburger",
    "morningstar farms": "Morningstar Farms", "vitasoy": "Vitasoy",
    "soy sauce": "Soy sauce", "shortening": "Shortening", "margarine": "Margarine and spreads",
}

# Sub groups by keywords of the description, for tables whose first terms scatter into
# many one-item groups.  Checked in order, before (early) or after (late) brand names.
EARLY_PATTERNS = {
    "BabyFoods": [
        (r"^infant formula", "Infant formula"), (r"^(child|toddler) formula", "Toddler formula"),
        (r"cookie|cracker|pretzel|biscuit|zwieback|teething|snack|\bbars?\b|puffs|mum mum|treats",
         "Snacks and finger foods"),
        (r"juice|water|beverage|fluid replacement|electrolyte", "Juices and drinks"),
        (r"cereal|oatmeal|rice and apples", "Cereals"),
        (r"dessert|yogurt|pudding|cobbler|custard", "Desserts"),
        (r"^babyfood, meat", "Meats"),
        (r"dinner|macaroni|ravioli|noodle|pasta|with (ham|beef|turkey|chicken)|"
         r"and (beef|turkey|chicken)", "Dinners"),
        (r"vegetable|carrot|bean|peas|potato|squash|corn|spinach|broccoli|beets", "Vegetables"),
        (r"fruit|apple|banana|pear|peach|plum|prune|apricot|mango|berr|tropical|guava|papaya",
         "Fruits"),
        (r".", "Other baby foods"),
    ],
    # Herbs fresh and dried, spices, seasonings and condiments, rather than one "Spices" beside
    # a single-item group for each fresh herb.
    "SpicesHerbs": [
        (r"^salt\b|seasoning|pumpkin pie spice", "Salt and seasonings"),
        (r"^(vinegar|capers|horseradish|mustard|vanilla)\b", "Vinegar and condiments"),
        (r"^spices, (basil|bay leaf|chervil|coriander leaf|dill weed|marjoram|oregano|parsley|"
         r"rosemary|sage|savory|tarragon|thyme)|^spearmint, dried", "Dried herbs"),
        (r"^(basil|dill weed|peppermint|spearmint|rosemary|thyme)\b", "Fresh herbs"),
        (r".", "Spices"),
    ],
    # Hot cereals by kind; ready-to-eat cereals by maker (below), unbranded ones together.
    "BreakfastCereals": [
        (r"^cereals, oats\b|^cereals, oat bran", "Oatmeal and oat bran"),
        (r"^cereals, corn grits", "Grits"),
        (r"^cereals, (cream of wheat|farina)", "Cream of Wheat and farina"),
        (r"^cereals, (cream of rice|wheatena|whole wheat hot)|^incaparina", "Other hot cereals"),
        (r"^cereals, ready-to-eat, malt-o-meal", "Malt-O-Meal"),
        (r"^cereals ready-to-eat, (chocolate-flavored|frosted oat|granola|rice, puffed|"
         r"wheat, puffed|wheat and bran|wheat germ)|^millet, puffed", "Other ready-to-eat cereals"),
        (r"oat bran flakes, health valley", "Health Valley"),
    ],
    "Meals": [
        (r"\(alaska native\)", "Alaska Native foods"), (r"\(navajo\)", "Navajo foods"),
        (r"\(hopi\)", "Hopi foods"), (r"\(apache\)", "Apache foods"),
        (r"\(shoshone bannock\)", "Shoshone Bannock foods"),
        (r"\(northern plains indians\)", "Northern Plains Indian foods"),
        (r"\(klamath\)", "Klamath foods"), (r"\(southwest\)", "Southwest Indian foods"),
    ],
}
LATE_PATTERNS = {
    "Beverages": [
        (r"^alcoholic|\bbeer\b|\bwine\b|liqueur|distilled", "Alcoholic beverages"),
        (r"whiskey sour|cocktail mix|daiquiri|pina colada|tequila", "Cocktail mixes"),
        (r"\btea\b", "Tea"), (r"coffee", "Coffee"), (r"energy drink", "Energy drinks"),
        (r"sports drink|fluid replacement|electrolyte", "Sports drinks"),
        (r"protein powder|shake|meal supplement|nutritional|instant breakfast",
         "Shakes and supplements"),
        (r"cocoa|chocolate|carob|malt", "Cocoa and malted drinks"),
        (r"almond milk|rice milk|coconut milk|horchata|oat milk", "Plant milks"),
        (r"carbonated|\bsoda\b|cola|tonic|ginger ale|root beer|soft drink", "Soft drinks"),
        (r"\bwater\b", "Water"), (r"lemonade|limeade", "Lemonade"),
        (r"juice|drink|punch|nectar|smoothie", "Juice drinks"), (r"\bmix\b", "Drink mixes"),
    ],
    "Meals": [
        (r"pot pie", "Pot pies"), (r"^lasagna", "Lasagna"),
        (r"^macaroni|noodles with cheese", "Macaroni and cheese"), (r"^chili", "Chili"),
        (r"^spaghetti|^pasta|^ravioli|^tortellini|^beef macaroni", "Pasta dishes"),
        (r"^burrito|^taquitos|^tamales|enchilada", "Mexican dishes"),
        (r"^rice|^spanish rice|^yellow rice", "Rice dishes"),
        (r"^egg rolls|potsticker|wonton|dumpling", "Dumplings and egg rolls"),
        (r"salisbury|^beef|pulled pork|^turkey|^chicken", "Meat and poultry dishes"),
        (r"turnover|pizza rolls|corn dogs|breakfast biscuit", "Snack meals"),
    ],
    "SausagesLuncheonMeats": [
        (r"frankfurter|cheesefurter|wiener|hot dog", "Frankfurters"),
        (r"bologna", "Bologna"), (r"salami|pepperoni|beerwurst", "Salami and pepperoni"),
        (r"liver|braunschweiger|pate\b", "Liver sausage and pate"),
        (r"spread", "Spreads"), (r"loaf|\broll\b|headcheese|scrapple", "Loaves"),
        (r"^ham\b|turkey ham|\bham,", "Ham"), (r"bacon", "Bacon"),
        (r"sausage|wurst|kielbasa|chorizo|thuringer|mortadella|meatballs", "Sausages"),
        (r"chicken|turkey|poultry", "Poultry luncheon meats"),
        (r"beef|pastrami", "Beef luncheon meats"), (r"luncheon meat", "Luncheon meat"),
    ],
    "Legumes": [
        (r"meatless|vegetarian|veggie|meat extender|luncheon slices", "Meat substitutes"),
    ],
    "FatsOils": [
        (r"^margarine|spread", "Margarine and spreads"), (r"dressing", "Salad dressings"),
    ],
}

# Cuts of meat, searched in the terms after the species; the first term that names one wins.
# Origin and processing terms ("New Zealand", "cured") are skipped that way.
MEAT_CUTS = {
    "Beef": [
        (r"^ground|patt|manufacturing beef", "Ground beef"),
        (r"variety meats|sweetbread", "Variety meats"), (r"\bfat\b", "Fat trimmings"),
        (r"^brisket", "Brisket"), (r"chuck|shoulder|\bblade\b", "Chuck"),
        (r"^rib|^ribeye|cube roll", "Rib"), (r"^tenderloin", "Tenderloin"),
        (r"sirloin", "Sirloin"), (r"loin|porterhouse|t-bone|strip steak", "Loin"),
        (r"round|^flat$|^inside|knuckle|rump", "Round"), (r"^flank", "Flank"),
        (r"^plate|skirt", "Plate"), (r"shank|shin", "Shank"),
        (r"composite|retail cuts|carcass|sandwich steaks", "Composite cuts"),
        (r"corned|pastrami|dried|^cured", "Cured beef"),
    ],
    "Pork": [
        (r"^ground", "Ground pork"),
        (r"variety meats|hocks|feet|ears|tail|backfat|\bfat\b|jowl|skin", "Variety meats"),
        (r"\bham\b|^leg", "Ham and leg"), (r"bacon|belly", "Bacon"),
        (r"spareribs|backribs|country-style ribs|\bribs\b", "Ribs"),
        (r"tenderloin", "Tenderloin"), (r"sirloin", "Sirloin"), (r"loin|chop|^rib", "Loin"),
        (r"shoulder|blade|boston butt|picnic|\barm\b", "Shoulder"),
        (r"composite|carcass|retail cuts", "Composite cuts"),
    ],
    "Lamb": [
        (r"^ground", "Ground lamb"),
        (r"variety meats|brains|kidney|liver|heart|sweetbread|testes|tongue", "Variety meats"),
        (r"^leg|chump", "Leg"), (r"loin", "Loin"), (r"^rib|rack", "Rib"),
        (r"shoulder|\barm\b|blade", "Shoulder"), (r"shank", "Shank"),
        (r"cubed", "Stewing meat"), (r"composite|retail cuts|carcass", "Composite cuts"),
        (r"\bfat\b", "Fat trimmings"), (r"chop|cutlet|flap|breast|neck", "Other cuts"),
    ],
    "Veal": [
        (r"^ground", "Ground veal"), (r"variety meats", "Variety meats"),
        (r"^leg", "Leg"), (r"sirloin", "Sirloin"), (r"loin", "Loin"), (r"^rib", "Rib"),
        (r"shoulder|\barm\b|blade", "Shoulder"), (r"breast", "Breast"),
        (r"shank", "Shank"), (r"cubed", "Stewing meat"),
        (r"composite|retail cuts", "Composite cuts"), (r"\bfat\b", "Fat trimmings"),
        (r"cutlet|chop|rack|flap", "Other cuts"),
    ],
}

POULTRY_PARTS = [
    (r"breast", "breast"), (r"drumstick", "drumstick"), (r"thigh", "thigh"),
    (r"\bwing", "wing"), (r"\bleg\b", "leg"), (r"\bback\b", "back"), (r"\bneck", "neck"),
    (r"giblets|liver|heart|gizzard|feet", "giblets"), (r"\bskin\b", "skin"),
    (r"dark meat", "dark meat"), (r"light meat", "light meat"), (r"ground|patt", "ground"),
]
BIRDS = ("chicken", "turkey", "duck", "goose", "quail", "pheasant", "emu", "ostrich", "squab",
         "dove", "grouse", "guinea hen")


def meat_subgroup(table, terms):
    for term in terms[1:]:
        low = term.lower()
        for pattern, name in MEAT_CUTS[table]:
            if re.search(pattern, low):
                return name
    return "Other " + table.lower()


def poultry_subgroup(terms):
    first = strip_parens(terms[0]).lower()
    bird = next((b for b in BIRDS if b in first), None)
    if bird in ("chicken", "turkey"):
        rest = first.replace(bird, " ") + " " + " ".join(terms[1:]).lower()
        for pattern, part in POULTRY_PARTS:
            if re.search(pattern, rest):
                return f"Ground {bird}" if part == "ground" else capital(f"{bird} {part}")
    return capital(bird) if bird else None


def first_match(patterns, description):
    low = description.lower()
    for pattern, name in patterns:
        if re.search(pattern, low):
            return name
    return None


class BrandLed(str):
    """A sub group name taken from the brand that leads the description."""


def candidate_subgroup(table, description):
    """The sub group a food gets by its own description, before spelling variants are
    merged across the table."""
    terms = split_terms(description)
    first = terms[0]
    key = strip_parens(first).lower()
    if table in MEAT_CUTS and key.split()[0] in ("beef", "pork", "lamb", "veal"):
        return meat_subgroup(table, terms)
    if table == "Poultry":
        found = poultry_subgroup(terms)
        if found:
            return found
    if table == "Game" and key in NATIVE_MEATS | {"bison", "goat"}:
        return capital(strip_parens(first))
    found = first_match(EARLY_PATTERNS.get(table, []), description)
    if found:
        return found
    generic = GENERIC_FIRST.get(table, {})
    lead = terms[1] if key in generic and len(terms) > 1 else first
    brand = brand_of(lead)
    if brand:
        return BrandLed(brand)
    found = first_match(LATE_PATTERNS.get(table, []), description)
    if found:
        return found
    if key in generic and len(terms) > 1:
        nxt = strip_parens(terms[1])
        if nxt and nxt.lower() not in TOO_VAGUE:
            suffix = generic[key]
            if suffix and nxt.lower().endswith(suffix.strip()):
                suffix = ""
            return capital(nxt + suffix)
    return capital(strip_parens(first))


def alias_of(name):
    name = name.split(";")[0].strip()
    low = name.lower()
    if low in SUBGROUP_ALIASES:
        return SUBGROUP_ALIASES[low]
    for prefix, alias in PREFIX_ALIASES.items():
        if low.startswith(prefix):
            return alias
    return name


def normalise_subgroups(candidates):
    """Merges spelling variants of one sub group within a table: the fixed aliases, case
    differences, singular and plural, and a name followed by " with ..." or " made from ..."
    ("Peanut butter with omega-3" joins "Peanut butter")."""
    aliased = {ndb: alias_of(name) for ndb, name in candidates.items()}
    by_key = defaultdict(Counter)
    for name in aliased.values():
        by_key[name.lower()][name] += 1
    names = {}
    for key, variants in by_key.items():
        best = sorted(variants.items(), key=lambda kv: (-kv[1], kv[0]))[0][0]
        names[key] = capital(best)
    for key in list(names):
        for plural in (key + "s", key + "es"):
            if plural in names:
                names[key] = names[plural]
        m = re.match(r"(.+?) (with|made from|in) ", key)
        if m and m.group(1) in names:
            names[key] = names[m.group(1)]
    return {ndb: names[name.lower()] for ndb, name in aliased.items()}


# ---------------------------------------------------------------- shorter sub group lists

# Where a brand is the point of the sub group: restaurant chains, and cereals, which
# people know by maker.  Elsewhere a brand-led food joins the sub group of its food.
CHAIN_TABLES = {"Restaurants_US", "FastFoods"}
CHAINS = {
    "Applebee's", "Arby's", "Burger King", "Carrabba's Italian Grill", "Chick-fil-A",
    "Cracker Barrel", "Denny's", "Domino's", "KFC", "Little Caesars", "McDonald's",
    "Olive Garden", "On the Border", "Papa John's", "Pizza Hut", "Popeyes", "Subway",
    "T.G.I. Friday's", "Taco Bell", "Wendy's",
}
# Sub group aliases that name a brand ("Vitasoy USA Azumaya, Extra Firm Tofu").
ALIAS_BRANDS = {"Morningstar Farms", "Vitasoy"}
NO_REGROUPING = {"Beef", "Pork", "Lamb", "Veal", "Poultry", "Game", "BabyFoods",
                 "Restaurants_US", "BreakfastCereals"}

# Food terms of brand-led foods whose product name hides the food ("CHEEZ-IT").
BRAND_FOOD_TERMS = {
    "BakedProducts": [(r"cheez-it|wheatables|club|town house|toasteds|zesta|crisps", "Crackers"),
                      (r"wafer|fudge shoppe|sandies|e\.l\. fudge|graham|cookie|fingers|"
                       r"shortbread", "Cookies"), (r"cones", "Ice cream cones"),
                      (r"\bbuns?\b", "Rolls"), (r"brownie", "Cake"), (r"loaf|dough", "Bread"),
                      (r"eclair", "Pastries"),
                      (r"pop-tarts", "Toaster Pastries"), (r"eggo", "Waffles"),
                      (r"stuffing", "Bread stuffing"), (r"coating|crumbs", "Bread crumbs")],
    "Legumes": [(r"soymilk|soy milk|creamer|\bnog\b|\bmilk\b", "Soymilk"),
                (r"yogurt", "Tofu yogurt"), (r"tofu", "Tofu"), (r"beans", "Refried beans"),
                (r"curry|stew", "Other legumes"), (r".", "Meat substitutes")],
    "Meals": [(r"pizza", "Snack meals"), (r"risotto", "Rice dishes"), (r"penne|ravioli|pasta|lasagna|spaghetti", "Pasta dishes"),
              (r"enchilada|burrito|taco|mexican", "Mexican dishes"),
              (r"rice|curry|pilaf|stir fry|asian", "Rice dishes"),
              (r"chicken|turkey|beef|pork|meat|dumplings", "Meat and poultry dishes")],
    "SoupsSaucesGravies": [(r"salsa|picante|taco|enchilada|queso|pico", "Salsa and Mexican sauces"),
                           (r"chowder|bisque|consomme|tortilla|gumbo|noodle|rice|chicken|"
                            r"lentil|minestrone|bean|chick pea|curry|broth", "Soup")],
    "Beverages": [(r"cran|grape|cherry|peach", "Juice drinks")],
    "FastFoods": [(r"pizza", "Pizza")],
    "Vegetables": [(r"chil", "Peppers")],
    "Snacks": [(r"bars?\b", "Formulated bars"), (r"cornnuts", "Cornnuts"),
               (r"chips|chex mix", "Chips and crisps"), (r"fruit roll", "Bars and fruit snacks"),
               (r"combos", "Pretzels"), (r"treats", "Crisped rice bar")],
    "Sweets": [(r".", "Candies")],
    "DairyEgg": [(r"cheese|cheez|velveeta", "Cheese"), (r"sour cream", "Sour cream"),
                 (r"whip", "Whipped topping")],
}

# Sub groups that are variants of one food under another first term ("Snap beans",
# "Kidney beans" are beans); applied before the automatic folding below.
VARIANT_FOLDS = {
    "Vegetables": [(r"\bbeans?$|^broadbeans$|^hyacinth-beans$", "Beans"),
                   (r"^applesauce", "Apples"), (r"^fungi|jew's ear|^pepeao", "Mushrooms"),
                   (r"^vegetable juice|^vegetable smoothie|^tomato and vegetable", "Vegetable juice"),
                   (r"^catsup|^pickle|^sauerkraut|^pimento|^relish", "Pickles and relishes")],
    "FruitsJuices": [(r"^applesauce", "Apples"), (r"^prune", "Plums"), (r"^raisins", "Grapes"),
                     (r"^melon balls", "Melons"), (r"^maraschino", "Cherries"),
                     (r"grapefruit juice", "Grapefruit"), (r"^juice$", "Apple juice")],
    "BakedProducts": [(r"^pastry$", "Pastries")],
    "SoupsSaucesGravies": [(r"soup$|^fish broth", "Soup")],
}

# Small sub groups (SMALL_GROUP items or fewer) join a family of their kind.
SMALL_GROUP = 3
SMALL_FAMILIES = {
    "Vegetables": [
        (r"leaves|greens|shoots|flower|lambsquarters|purslane|dock|jute|borage|cress|chard|"
         r"chrysanthemum|spinach|cornsalad|arugula|chicory|endive|escarole|radicchio|fiddlehead|"
         r"fireweed|epazote|celtuce|butterbur|lettuce|parsley|coriander|lemon grass|nopales",
         "Leafy greens and herbs"),
        (r"root|tuber|yam|taro|cassava|yautia|salsify|celeriac|arrowhead|arrowroot|jerusalem|"
         r"rutabaga|parsnip|kohlrabi|radish|ginger|wasabi|eppaw|poi|potato", "Roots and tubers"),
        (r"gourd|balsam-pear|chayote|cucumber", "Cucumbers and gourds"),
        (r"pumpkin|squash", "Squash"), (r"tomatillo", "Tomatoes"),
        (r"onion|leek|garlic|shallot|chive", "Onions"),
        (r"pods|winged|pea|succotash|edamame|soybeans|lentils|cowpeas", "Beans"),
    ],
    "FruitsJuices": [
        (r"berr|currants", "Berries"),
        (r"orange|lemon|lime|tangerine|grapefruit|clementine|kumquat|pummelo", "Citrus fruits"),
        (r"melon", "Melons"),
        # Everyday fruits keep a sub group of their own (with a close kin where they have
        # too few items); the rest are tropical fruits or other fruits.
        (r"banana|plantain", "Bananas and plantains"), (r"avocado", "Avocados"),
        (r"mango", "Mangos"), (r"papaya", "Papayas"), (r"olive", "Olives"),
        (r"dates|figs", "Dates and figs"), (r"litchi|longan", "Litchis and longans"),
        (r"pomegranate|quince|feijoa|jujube|prickly|roselle|rose-apple|rowal|loquat|persimmon",
         "Other fruits"),
        (r"abiyuch|acerola|breadfruit|carambola|cherimoya|durian|guava|jackfruit|java-plum|"
         r"mammy|nance|naranjilla|passion|pitanga|rambutan|sapodilla|sapote|soursop|"
         r"sugar-apple|custard-apple|tamarind|horned|guanabana|kiwi|pineapple", "Tropical fruits"),
    ],
    "BakedProducts": [(r"muffin", "Muffins"), (r"cake", "Cake"),
                      (r"pastry|puff|strudel|phyllo|croissant|danish|popover|tart", "Pastries"),
                      (r"keikitos", "Muffins"),
                      (r"cracker|crunchmaster|taco shells|tostada", "Crackers"),
                      (r"bread|focaccia|pan dulce|biscuit|bagel|roll|bun", "Bread")],
    "Snacks": [(r"chips|crisps|puffs|twists|cracker|sticks|cornnuts|mix", "Chips and crisps"),
               (r"bar|bites|leather|candy", "Bars and fruit snacks"), (r"peas", "Chips and crisps"),
               (r"jerky|beef|pork", "Meat snacks"),
               (r"cake", "Rice cakes")],
    "Sweets": [(r"jam|jell|marmalade|butter|pectin|preserve", "Jams and jellies"),
               (r"syrup|molasses|honey", "Syrups"), (r"gum", "Chewing gum"),
               (r"dessert|gelatin|custard|flan|rennin|sherbet", "Desserts"),
               (r"chocolate|cocoa", "Chocolate")],
    "DairyEgg": [(r"sour", "Sour cream"), (r"ice cream|frozen", "Ice cream"), (r"cream|whip|topping", "Cream"),
                 (r"cheese", "Cheese"), (r"supplement|beverage|shake|eggnog|kefir", "Milk"),
                 (r"egg", "Eggs"), (r"butter", "Butter")],
    "CerealGrainsPasta": [(r"flour|meal|starch|bran|germ|gluten", "Flours and meals"),
                          (r"rice", "Rice"), (r"noodle|pasta|macaroni|spaghetti|couscous", "Pasta"),
                          (r".", "Whole grains")],
    "NutsSeeds": [(r"butter|paste", "Nut and seed butters"), (r"coconut", "Coconut"),
                  (r"sesame|sunflower|safflower|cottonseed|pumpkin|watermelon|flax|hemp|chia|"
                   r"lotus|sisymbrium|breadfruit|breadnut|seed", "Seeds"), (r".", "Other nuts")],
    "Legumes": [(r"bean|peas|lupin|lentil|cowpea", "Other beans and peas"),
                (r"soy|tofu|natto|tempeh|miso|okara|yokan", "Soy foods"), (r"peanut", "Peanuts")],
    "FastFoods": [(r"chicken", "Chicken"), (r"taco|burrito|nachos|quesadilla", "Mexican"),
                  (r"sandwich|burger|hotdog", "Sandwiches"),
                  (r"muffin|croissant|biscuit|bagel|french toast|egg|cake|cinnamon", "Breakfast"),
                  (r".", "Sides and desserts")],
}
OTHER_GROUP = {"Vegetables": "Other vegetables", "FruitsJuices": "Other fruits",
               "BakedProducts": "Other baked products", "Beverages": "Other beverages",
               "Legumes": "Other legumes", "Snacks": "Other snacks",
               "FishSeafood": "Other fish and seafood", "FatsOils": "Other fats and oils",
               "Meals": "Other meals", "SoupsSaucesGravies": "Other soups and sauces",
               "Game": "Other game meats", "Poultry": "Other poultry",
               "BreakfastCereals": "Other brands", "Pork": "Other pork"}

# The biggest sub groups split by their main ingredient, first pattern wins.
SPLITS = {
    ("SoupsSaucesGravies", "Soup"): [
        (r"broth|bouillon|stock|consomme", "Broths and stocks"),
        (r"chowder|clam|shrimp|crab|oyster|fish|seafood|lobster", "Chowders and seafood soups"),
        (r"bean|pea\b|lentil|chili", "Bean, pea and lentil soups"),
        (r"chicken|turkey", "Chicken and turkey soups"),
        (r"beef|meat|sausage|ham\b|pork", "Beef and meat soups"),
        (r"tomato", "Tomato soups"), (r"cream of|cheese|potato|chowder", "Cream soups"),
        (r".", "Vegetable and other soups")],
    ("SoupsSaucesGravies", "Sauce"): [
        (r"pasta|spaghetti|marinara|alfredo|italian|pesto|prego", "Pasta sauces"),
        (r"salsa|picante|taco|enchilada|mole|queso", "Salsa and Mexican sauces"),
        (r"barbecue|steak|teriyaki|hoisin|oyster|fish|soy|worcestershire|hot|pepper|sriracha",
         "Barbecue, Asian and hot sauces"), (r".", "Other sauces")],
    ("BakedProducts", "Cookies"): [
        (r"chocolate chip|chips deluxe", "Chocolate chip cookies"),
        (r"sandwich|creme|cream", "Sandwich cookies"), (r"oatmeal", "Oatmeal cookies"),
        (r"graham|animal|vanilla wafer|wafer", "Graham crackers and wafers"),
        (r"fudge|chocolate", "Chocolate cookies"), (r".", "Other cookies")],
}


def singular(name):
    words = name.lower().split()
    if not words:
        return ""
    last = words[-1]
    if last.endswith("ies"):
        last = last[:-3] + "y"
    elif last.endswith(("oes", "ches", "shes", "sses")):
        last = last[:-2]
    elif last.endswith("s") and not last.endswith("ss"):
        last = last[:-1]
    return " ".join(words[:-1] + [last])


def name_pattern(name):
    """Finds a sub group name in a description, singular or plural."""
    words = singular(name).split(" ")
    last = words[-1]
    tail = re.escape(last[:-1]) + "(y|ies)" if last.endswith("y") else re.escape(last) + "(s|es)?"
    return re.compile(r"\b" + "".join(re.escape(w) + r"\s+" for w in words[:-1]) + tail + r"\b")


def without_brand(table, description):
    """The description after a generic first term and the leading brand words."""
    terms = split_terms(description)
    if strip_parens(terms[0]).lower() in GENERIC_FIRST.get(table, {}) and len(terms) > 1:
        terms = terms[1:]
    words = terms[0].split()
    while words and (is_brand_word(words[0]) or words[0] in ("The", "USDA", "Commodity")):
        words.pop(0)
    return ", ".join(([" ".join(words)] if words else []) + terms[1:])


def food_term(table, description, food_groups):
    """The sub group of a brand-led food by the food it names: the table's keyword groups,
    then a sub group name found in it (the first term holding one; in that term the name
    that ends last, the head noun of an English name), then the product names it knows."""
    rest = without_brand(table, description)
    found = first_match(LATE_PATTERNS.get(table, []), rest)
    if found:
        return found
    low_terms = [t.lower() for t in split_terms(rest)]
    for term in low_terms:
        best = None
        for name, pattern in food_groups:
            for m in pattern.finditer(term):
                key = (m.end(), m.end() - m.start())
                if best is None or key > best[0]:
                    best = (key, name)
        if best:
            return best[1]
    return first_match(BRAND_FOOD_TERMS.get(table, []), rest)


def fold_variants(table, counts):
    """Maps small variant sub groups onto their base: the table's fixed folds, then the
    longest leading words of the name that name another sub group ("Apple juice" ->
    "Apples", "Sweet potato leaves" -> "Sweet potatoes")."""
    by_stem = {}
    for name in sorted(counts):
        by_stem.setdefault(singular(name), name)
    target = {}
    for name in counts:
        to = first_match(VARIANT_FOLDS.get(table, []), name)
        if to and to != name:
            target[name] = to
            continue
        if counts[name] > 5:
            continue
        cuts = [i for i, ch in enumerate(name) if ch in " -"]
        for i in reversed(cuts):
            base = by_stem.get(singular(name[:i]))
            if base and base != name:
                target[name] = base
                break
    return target


def resolve(name, target):
    seen = set()
    while name in target and name not in seen:
        seen.add(name)
        name = target[name]
    return name


def regroup(table, names, descriptions):
    """Shortens a table's sub group list: brand-led foods join the sub group of their food
    (unless the brand is the point), variants join their base, small sub groups join a
    family of their kind, the biggest split by ingredient, single foods left over join
    the table's "Other" sub group."""
    if table in NO_REGROUPING:
        return dict(names)
    out = dict(names)
    plain = sorted({n for ndb, n in names.items() if not isinstance(n, BrandLed)})
    food_groups = [(n, name_pattern(n)) for n in plain]
    for ndb, name in names.items():
        if isinstance(name, BrandLed) and not (table in CHAIN_TABLES and name in CHAINS):
            out[ndb] = food_term(table, descriptions[ndb], food_groups) \
                or OTHER_GROUP.get(table, name)
    for _ in range(2):
        counts = Counter(out.values())
        target = fold_variants(table, counts)
        out = {ndb: resolve(n, target) for ndb, n in out.items()}
    for (split_table, big), patterns in SPLITS.items():
        if split_table == table:
            for ndb, n in out.items():
                if n == big:
                    out[ndb] = first_match(patterns, without_brand(table, descriptions[ndb]))
    counts = Counter(out.values())
    for ndb, n in out.items():
        if counts[n] <= SMALL_GROUP and not (table in CHAIN_TABLES and n in CHAINS):
            family = first_match(SMALL_FAMILIES.get(table, []), n)
            if family:
                out[ndb] = family
    counts = Counter(out.values())
    if table in OTHER_GROUP:
        for ndb, n in out.items():
            if counts[n] == 1:
                out[ndb] = OTHER_GROUP[table]
    return {ndb: str(n) for ndb, n in out.items()}


# ---------------------------------------------------------------- tidy sub group lists

# Sub groups that are one food under two names, or a food within a family where a user looks
# for it: a full match of the lower-case sub group name gives the name it joins.
MERGES = {
    "BakedProducts": [(r"danish pastry", "Pastries"), (r"toaster pastries", "Toaster pastries"),
                      (r"croutons", "Bread stuffing and croutons"),
                      (r"bread stuffing", "Bread stuffing and croutons"),
                      (r"french toast|pancakes", "Pancakes and French toast")],
    "CerealGrainsPasta": [(r"spaghetti", "Pasta")],
    "DairyEgg": [(r"cheese product", "Cheese"), (r"dulce de leche", "Milk")],
    "FastFoods": [(r"fried chicken", "Chicken"), (r"burrito", "Mexican"),
                  (r"croissant|biscuit", "Breakfast")],
    "FishSeafood": [
        (r"flatfish|turbot|halibut", "Flounder, sole and halibut"),
        (r"lobster|spiny lobster", "Lobster"),
        (r"squid|octopus|cuttlefish", "Squid and octopus"),
        (r"mussel|abalone|whelk", "Mussels and other shellfish"),
        (r"sardine|anchovy|smelt", "Sardines and anchovies"),
        (r"cod|burbot|cusk|ling|whiting|pout", "Cod and related fish"),
        (r"carp|perch|sucker|sunfish|drum|cisco|tilapia", "Freshwater fish"),
        (r"snapper|grouper|sea bass|rockfish|ocean perch|scup|sheepshead|seatrout|croaker|spot|"
         r"tilefish|wolffish|monkfish|lingcod", "Snapper, grouper and sea bass"),
        (r"swordfish|mahimahi|shark|yellowtail|pompano|bluefish|butterfish|milkfish|mullet|shad|"
         r"eel", "Swordfish, mahimahi and shark"),
        (r"roe", "Caviar and roe"),
    ],
    "FruitsJuices": [(r"plantains", "Bananas and plantains"), (r"figs", "Dates and figs"),
                     (r"citrus fruits", "Other citrus fruits"), (r"berries", "Other berries")],
    "Game": [(r"bison|buffalo|beefalo", "Bison and buffalo")],
    "Legumes": [(r"black turtle beans", "Black beans"), (r"hummus", "Chickpeas"),
                (r"other beans and peas", "Other legumes")],
    "Meals": [(r"klamath foods|shoshone bannock foods|apache foods|southwest indian foods",
               "Other American Indian foods")],
    "NutsSeeds": [(r"coconut meat", "Coconut"), (r"sesame butter", "Nut and seed butters")],
    "Pork": [(r"composite cuts", "Other pork")],
    "Poultry": [(r"pate de foie gras", "Goose"), (r"turkey (leg|neck)", "Turkey"),
                (r"dove|grouse|guinea hen|poultry", "Other poultry")],
    "SausagesLuncheonMeats": [(r"luncheon meat", "Loaves")],
    "Sweets": [(r"jams", "Jams and jellies"), (r"rennin", "Puddings"), (r"snacks", "Candies")],
    "Vegetables": [(r"vegetables", "Mixed vegetables"), (r"balsam-pear|gourd|squash and gourds",
                                                        "Cucumbers and gourds")],
}
# Where the catch-all of a table would take single foods whose kind is plain from the
# description ("SMART SOUP, Vietnamese Carrot Lemongrass" is a soup).
FAMILIES_BY_DESCRIPTION = {
    "FishSeafood": [(r"caviar", "Caviar and roe")],
    "SoupsSaucesGravies": [(r"soup", "Vegetable and other soups"), (r".", "Other sauces")],
}
SMALLEST_GROUP = 3   # fewer items are no list of their own


def merged_name(table, name):
    for pattern, to in MERGES.get(table, []):
        if re.fullmatch(pattern, name.lower()):
            return to
    return name


def tidy(table, names, descriptions):
    """The last word on a table's sub groups: duplicates and families merged, and no sub group
    of fewer than SMALLEST_GROUP items (they join their family or the table's "Other")."""
    out = {ndb: merged_name(table, n) for ndb, n in names.items()}
    counts = Counter(out.values())
    for ndb, n in out.items():
        if counts[n] < SMALLEST_GROUP:
            family = (first_match(SMALL_FAMILIES.get(table, []), n)
                      or first_match(FAMILIES_BY_DESCRIPTION.get(table, []), descriptions[ndb])
                      or first_match(SMALL_FAMILIES.get(table, []), descriptions[ndb]))
            out[ndb] = merged_name(table, family) if family and family != n else OTHER_GROUP[table]
    counts = Counter(out.values())
    small = sorted(n for n, c in counts.items() if c < SMALLEST_GROUP)
    if small:
        raise ValueError(f"{table}: sub groups with fewer than {SMALLEST_GROUP} items: {small}")
    return out


# ---------------------------------------------------------------- tables of foods

def table_of(group, description):
    first = strip_parens(split_terms(description)[0]).lower()
    if group == "1700":
        if first.startswith("lamb"):
            return "Lamb"
        if first.startswith("veal"):
            return "Veal"
        return "Game"
    if group == "3500":
        if first == "duck":
            return "Poultry"
        return "Game" if first in NATIVE_MEATS else "Meals"
    return GROUP_TABLE[group]


# Manufacturers and chains that SR28 spells in several ways, or with a product line or
# food group glued on, and the one name the brand list shows for each.
MANUFACTURER_NAMES = {
    "ADM KAO LLC": "ADM Kao", "ARBY'S": "Arby's", "Abbott's Ross Products Division": "Abbott",
    "Beverages, GEROLSTEINER BRUNNEN GmbH & Co.KG": "Gerolsteiner",
    "Burger King Corporation": "Burger King", "Campbell Soup Co.": "Campbell Soup Company",
    "Chick-Fil-A": "Chick-fil-A", "DANNON Fluoride To Go": "Dannon", "Danone": "Dannon",
    "The Dannon Company, Inc.": "Dannon", "Darden Group": "Darden Restaurants",
    "Domino's Pizza, LLC": "Domino's", "George weston Bakeries, Inc.": "George Weston Bakeries",
    "Hershey Food Corp.": "Hershey", "Kellogg, Co.": "Kellogg Company",
    "Keebler, Co.": "Keebler Company", "Kentucky Fried Chicken": "KFC", "LUNA BAR": "Luna",
    "Little Caesar's Pizza": "Little Caesars", "Mars Food US": "Mars", "Masterfoods USA": "Mars",
    "McDonald's Corporation": "McDonald's", "McNeil Nutritionals/McNeil_PPC, Inc.":
    "McNeil Nutritionals", "Monster energy company": "Monster Energy", "MOM Brands": "MOM Brands",
    "Morinaga Nutrional Foods, Inc.": "Morinaga Nutritional Foods", "Mott's INC.": "Mott's",
    "NAYA Inc.": "Naya", "Naked Juice Co. of Glendora, Inc.": "Naked Juice",
    "Nestle USA, Inc.": "Nestle", "Nestle Waters North America Inc.": "Nestle Waters",
    "Open Pit- Pinnacle Foods": "Pinnacle Foods", "Papa John's International, Inc.": "Papa John's",
    "Pepsi-Cola North America": "PepsiCo", "Pepsico Mexico": "PepsiCo", "Pizza Hut, Inc.": "Pizza Hut",
    "Planters- Kraft Foods Group": "Kraft Foods", "Popeyes Chicken and Biscuits": "Popeyes",
    "Quaker Oats Company - The Gatorade Company, a unit of Pepsi Co.": "Quaker Oats",
    "Red Bull North America/Red Bull GmbH": "Red Bull", "S.A. Evian Co.": "Evian",
    "Sweet baby Ray's, Inc.": "Sweet Baby Ray's", "T.G.I Friday's": "T.G.I. Friday's",
    "Taco Bell Corp.": "Taco Bell", "The Coca-Cola Company": "Coca-Cola",
    "The Quaker Oats, Co.": "Quaker Oats", "Wendy's International, Inc.": "Wendy's",
    "Wm. Bolthouse Farms, Inc.": "Bolthouse Farms", "richardson": "Richardson",
    "bio-familia AG": "bio-familia",
}
LEGAL_SUFFIX = re.compile(r"(,?\s+(Inc\.?|INC\.|Co\.|Corp\.|Corporation|LLC|Ltd\.|Company|AG))+$")


def clean_manufacturer(name):
    """One readable spelling per manufacturer: the fixed names above, else the SR28 name
    without legal form ("Kraft Foods, Inc." -> "Kraft Foods") or a leading "The"."""
    name = clean_spaces(name).rstrip(",")
    if name in MANUFACTURER_NAMES:
        return MANUFACTURER_NAMES[name]
    short = LEGAL_SUFFIX.sub("", name)
    short = re.sub(r"^The ", "", short)
    return short or name


# ---------------------------------------------------------------- the brand list

# Makers with more items than one list shows, split by product line: the first pattern found
# in the lower-case description.  A line is listed as "<maker>: <line>".
PRODUCT_LINES = {
    "Kellogg Company": [
        (r"keebler", "Keebler"), (r"kashi", "Kashi"),
        (r"morningstar|worthington|loma linda|gardenburger", "Morningstar Farms and vegetarian"),
        (r"^cereals|special k20|nutri-grain cereal bars", "cereals"),
        (r"kellogg", "Eggo, Pop-Tarts and bars"),
        (r".", "cookies and crackers"),
    ],
    "Campbell Soup Company": [
        (r"pepperidge farm", "Pepperidge Farm"), (r"prego|p rego|pace", "Prego and Pace"),
        (r"v8|juice", "V8 and juices"), (r"^gravy", "gravies"), (r"condensed", "condensed soups"),
        (r"soup|chowder|bisque|broth|chili|gumbo|tortilla", "Chunky and other soups"),
        (r".", "SpaghettiOs and meals"),
    ],
}
# Makers with this many items or fewer share one sub group: a list of a hundred makers of
# one or two foods each is no help in finding any of them.
SMALL_BRAND = 4
OTHER_BRANDS = "Other brands"


def brand_key(name):
    return re.sub(r"[^a-z0-9]", "", LEGAL_SUFFIX.sub("", name).lower())


def brand_groups(makers, descriptions):
    """NDB_No -> sub group of the brand list: the maker, the maker's product line where it is
    split, or the shared group of small makers.  A maker that is also the product line of
    another ("Pepperidge Farm" of Campbell Soup Company) joins that line."""
    lines = {brand_key(line): f"{maker}: {line}"
             for maker, rules in PRODUCT_LINES.items() for _p, line in rules if line[:1].isupper()}
    counts = Counter(makers.values())
    out = {}
    for ndb, maker in makers.items():
        if maker in PRODUCT_LINES:
            out[ndb] = f"{maker}: {first_match(PRODUCT_LINES[maker], descriptions[ndb])}"
        elif brand_key(maker) in lines:
            out[ndb] = lines[brand_key(maker)]
        elif counts[maker] <= SMALL_BRAND:
            out[ndb] = OTHER_BRANDS
        else:
            out[ndb] = maker
    return out


# ---------------------------------------------------------------- glycemic index

def gi_rules():
    """(GI list food, SR28 groups, required patterns, excluded patterns).  Every pattern is
    a regular expression searched in the lower-case description; the first rule that fits
    gives the food its GI.  Rules name the food state that was tested (raw fruit, cooked
    rice, baked potato), so that processed or mixed foods keep GI 0."""
    return [
        # Fruit
        ("Apple, average", ["0900"], [r"^apples, raw"], [r"cooked"]),
        ("Banana, ripe", ["0900"], [r"^bananas, raw"], []),
        ("Dates, dried", ["0900"], [r"^dates, "], []),
        ("Grapefruit", ["0900"], [r"^grapefruit, raw"], []),
        ("Grapes, average", ["0900"], [r"^grapes, "], [r"canned|juice"]),
        ("Orange, average", ["0900"], [r"^oranges, raw"], []),
        ("Peach, canned in light syrup", ["0900"], [r"^peaches, canned, light syrup"], []),
        ("Peach, average", ["0900"], [r"^peaches, (yellow, )?raw"], []),
        ("Pear, canned in pear juice", ["0900"], [r"^pears, canned, juice pack"], []),
        ("Pear, average", ["0900"], [r"^pears, (asian, )?raw"], []),
        ("Prunes, pitted", ["0900"], [r"^plums, dried \(prunes\), uncooked"], []),
        ("Raisins", ["0900"], [r"^raisins, "], [r"cooked"]),
        ("Watermelon", ["0900"], [r"^watermelon, raw"], []),
        ("Apple juice, unsweetened, average", ["0900"], [r"^apple juice, "], [r"babyfood"]),
        ("Orange juice, unsweetened", ["0900"], [r"^orange juice, "], [r"drink|with added calcium and vitamin d|babyfood"]),
        ("Cranberry juice cocktail (Ocean Spray)", ["1400"], [r"cranberry juice cocktail"], [r"low calorie|\bdiet\b"]),
        ("Tomato juice, canned", ["1100"], [r"^tomato juice, canned"], []),
        # Dairy
        ("Milk, full fat", ["0100"], [r"^milk, whole, 3\.25%", r"milkfat"], [r"chocolate|dry|canned"]),
        ("Milk, full fat", ["0100"], [r"^milk, (producer, )?fluid, 3\.7%"], []),
        ("Milk, skim", ["0100"], [r"^milk, nonfat, fluid"], []),
        ("Ice cream, premium", ["1900"], [r"^ice creams, .*\brich\b"], []),
        ("Ice cream, regular", ["1900"], [r"^ice creams, (vanilla|chocolate|strawberry|french vanilla)"], [r"light|rich|fat free|sugar|bar|sandwich|cone|cookie"]),
        ("Reduced-fat yogurt with fruit, average", ["0100"], [r"^yogurt, fruit, low ?fat"], [r"low calorie sweetener"]),
        # Bread and bakery
        ("White wheat flour bread", ["1800"], [r"^bread, white, commercially prepared"], [r"reduced-calorie|low sodium"]),
        ("Whole wheat bread, average", ["1800"], [r"^bread, whole-wheat, commercially prepared"], []),
        ("Pumpernickel bread", ["1800"], [r"^bread, pumpernickel"], []),
        ("50% cracked wheat kernel bread", ["1800"], [r"^bread, cracked-wheat"], []),
        ("Hamburger bun", ["1800"], [r"^rolls, hamburger or hot ?dog, plain"], []),
        ("Kaiser roll", ["1800"], [r"^rolls, hard \(includes kaiser\)"], []),
        ("Baguette, white, plain", ["1800"], [r"^bread, french or vienna"], [r"whole wheat"]),
        ("Bagel, white, frozen", ["1800"], [r"^bagels, (plain|egg|onion|poppy|sesame|cinnamon-raisin)"], [r"whole|multigrain"]),
        ("Pita bread, white", ["1800"], [r"^bread, pita, white"], []),
        ("Corn tortilla", ["1800"], [r"^tortillas, ready-to-bake or -fry, corn"], []),
        ("Wheat tortilla", ["1800"], [r"^tortillas, ready-to-bake or -fry, flour"], []),
        ("Waffles, Aunt Jemima (Quaker Oats)", ["1800"], [r"^waffles, (plain|buttermilk)"], [r"gluten|whole wheat"]),
        ("Sponge cake, plain", ["1800"], [r"^cake, sponge"], []),
        # Banana bread is the banana cake of the list, made with sugar; a frosted yellow cake
        # is its vanilla cake with vanilla frosting.  The list's only fruit muffins are apple
        # ones, which SR28 lacks: a blueberry muffin is another food and keeps GI 0.
        ("Banana cake, made with sugar", ["1800"], [r"^bread, banana, prepared from recipe"], []),
        ("Vanilla cake made from packet mix with vanilla frosting (Betty Crocker)", ["1800"],
         [r"^cake, yellow, commercially prepared, with vanilla frosting"], []),
        ("Graham crackers", ["1800"], [r"^cookies, graham crackers"], [r"chocolate"]),
        ("Vanilla wafers", ["1800"], [r"^cookies, vanilla wafers"], []),
        ("Shortbread", ["1800"], [r"^cookies, shortbread"], []),
        ("Soda crackers", ["1800"], [r"^crackers, saltines"], [r"whole wheat"]),
        ("Rye crisps, average", ["1800"], [r"^crackers, rye, wafers"], []),
        # Breakfast cereals
        ("Cornflakes, average", ["0800"], [r"corn flakes"], [r"frosted|honey|crunchy|crumbs|almond"]),
        ("All-Bran, average", ["0800"], [r"kellogg'?s?,? all-bran original|all-bran$"], []),
        ("Coco Pops, average", ["0800"], [r"cocoa krispies"], []),
        ("Cream of Wheat, Instant (Nabisco)", ["0800"], [r"cream of wheat, instant"], []),
        ("Cream of Wheat (Nabisco)", ["0800"], [r"cream of wheat, (regular|quick)"], [r"1 minute|instant|mix'n eat"]),
        ("Grapenuts, average", ["0800"], [r"grape-nuts"], [r"flakes"]),
        ("Muesli, average", ["0800"], [r"muesli"], []),
        ("Instant oatmeal, average", ["0800"], [r"oatmeal, instant|instant oatmeal"], []),
        ("Oatmeal, average", ["0800"], [r"^cereals, oats, regular and quick"], []),
        ("Puffed wheat, average", ["0800"], [r"wheat, puffed"], []),
        ("Raisin Bran (Kellogg's)", ["0800"], [r"kellogg'?s?,? raisin bran"], [r"crunch"]),
        ("Special K (Kellogg's)", ["0800"], [r"special k$|special k, original"], []),
        # Grains, rice and pasta
        ("Pearled barley, average", ["2000"], [r"^barley, pearled, cooked"], []),
        ("Sweet corn on the cob, average", ["1100"], [r"^corn, sweet, (yellow|white), (raw|cooked|frozen)"], [r"cream style|vacuum pack"]),
        ("Couscous, average", ["2000"], [r"^couscous, cooked"], []),
        ("Quinoa", ["2000"], [r"^quinoa, cooked"], []),
        ("Converted, white rice (Uncle Ben's)", ["2000"], [r"^rice, white, long-grain, parboiled"], [r"dry|unenriched.*dry"]),
        ("Brown rice, average", ["2000"], [r"^rice, brown, .*\bcooked"], []),
        ("White rice, average", ["2000"], [r"^rice, white, .*\bcooked"], [r"parboiled|glutinous|instant|precooked"]),
        ("Whole wheat kernels, average", ["2000"], [r"^wheat, (hard|soft|durum)"], [r"flour|germ|bran"]),
        ("Bulgur, average", ["2000"], [r"^bulgur, cooked"], []),
        # SR28 names boiled wholemeal spaghetti "Pasta, whole-wheat, cooked"; pasta partly of
        # whole wheat is neither list food.  Plain cooked pasta (macaroni and spaghetti shapes,
        # enriched or not) is the list's white spaghetti, vegetable macaroni its macaroni.
        # SR28 has no plain fettuccine (the list's is egg pasta of that shape): egg pasta of
        # another or no stated shape keeps GI 0, as do protein-fortified and spinach spaghetti.
        ("Spaghetti, wholemeal, boiled, average", ["2000"], [r"^pasta, whole-wheat, cooked"], []),
        ("Spaghetti, white, boiled, average", ["2000"],
         [r"^spaghetti, cooked|^pasta, cooked, (un)?enriched"], []),
        ("Macaroni, average", ["2000"], [r"^macaroni, (vegetable, enriched, )?cooked"], []),
        ("Macaroni and Cheese (Kraft)", ["2200"], [r"^macaroni and cheese, (box|dry) mix"], []),
        # Legumes, nuts
        ("Baked beans, average", ["1600"], [r"^beans, baked, canned"], []),
        ("Blackeye peas, average", ["1600"], [r"^cowpeas, common \(blackeyes, crowder, southern\), mature seeds, cooked"], []),
        ("Black beans", ["1600"], [r"^beans, black, mature seeds, cooked"], []),
        ("Chickpeas, canned in brine", ["1600"], [r"^chickpeas .*mature seeds, canned"], []),
        ("Chickpeas, average", ["1600"], [r"^chickpeas .*mature seeds, cooked"], []),
        ("Navy beans, average", ["1600"], [r"^beans, navy, mature seeds, (cooked|canned)"], []),
        ("Kidney beans, average", ["1600"], [r"^beans, kidney, [a-z ]*mature seeds, (cooked|canned)"], []),
        ("Lentils, average", ["1600"], [r"^lentils, (pink or red, )?mature seeds, cooked"], []),
        ("Soy beans, average", ["1600"], [r"^soybeans, mature (cooked|seeds, cooked)"], []),
        ("Peanuts, average", ["1600"], [r"^peanuts, (all types|spanish|valencia|virginia)"], [r"flour|butter"]),
        ("Cashews, salted", ["1200"], [r"^nuts, cashew nuts, .*with salt added"], []),
        ("Hummus (chickpea salad dip)", ["1600"], [r"^hummus"], []),
        # Vegetables
        ("Carrots, average", ["1100"], [r"^carrots, (raw|cooked|frozen)"], [r"baby, raw"]),
        ("Parsnips", ["1100"], [r"^parsnips, "], []),
        ("Baked russet potato, average", ["1100"], [r"^potatoes, russet, flesh and skin, baked|^potatoes, baked, flesh and skin"], []),
        ("Boiled white potato, average", ["1100"], [r"^potatoes, boiled"], [r"skin, skin"]),
        ("Instant mashed potato, average", ["1100"], [r"^potatoes, mashed, dehydrated"], []),
        ("Sweet potato, average", ["1100"], [r"^sweet potato, (raw|cooked)"], [r"candied"]),
        ("Yam, average", ["1100"], [r"^yam, (raw|cooked)"], []),
        ("Green peas, average", ["1100"], [r"^peas, green, (raw|cooked|frozen)"], []),
        # Snacks and sweets
        ("Corn chips, plain, salted, average", ["2500"], [r"^snacks, corn-based, extruded, chips, plain"], []),
        ("Potato chips, average", ["2500"], [r"^snacks, potato chips, (plain|salted)"], [r"unsalted|reduced fat|fat-free|made from dried"]),
        ("Pretzels, oven-baked", ["2500"], [r"^snacks, pretzels, hard, plain"], []),
        ("Microwave popcorn, plain, average", ["2500"], [r"^snacks, popcorn, microwave"], [r"low fat|caramel"]),
        ("Fruit Roll-Ups", ["1900", "2500"], [r"fruit leather"], []),
        ("M & M's, peanut", ["1900"], [r"m&m's peanut chocolate"], []),
        ("Snickers Bar", ["1900"], [r"snickers bar"], []),
        ("Rice cakes, average", ["2500"], [r"^snacks, rice cakes, brown rice"], []),
        ("Honey, average", ["1900"], [r"^honey$"], []),
        # Beverages and prepared foods
        ("Coca Cola, average", ["1400"], [r"carbonated, cola"], [r"without caffeine|low calorie|diet|sugar-free"]),
        ("Fanta, orange soft drink", ["1400"], [r"carbonated, orange"], []),
        ("Gatorade", ["1400"], [r"gatorade|sports drink"], [r"low calorie|zero"]),
        ("Chicken nuggets, frozen, reheated in microwave oven 5 min", ["0500", "2100", "2200"], [r"chicken, nuggets|chicken nuggets"], []),
        ("Pizza, Super Supreme (Pizza Hut)", ["2100"], [r"pizza hut 1[24]\" super supreme"], []),
        # The list's plain-dough pizza (GI 80) is no cheese pizza: those keep GI 0.
    ]


def assign_gi(foods, gi_table):
    gi_of = {row["food"]: row["gi"] for row in gi_table}
    rules = []
    for name, groups, required, excluded in gi_rules():
        key = next((k for k in gi_of if k.replace("\u2122", "").replace("\u00ae", "") == name), None)
        if key is None:
            raise ValueError(f"GI rule names a food that is not in the list: {name}")
        rules.append((gi_of[key], set(groups), [re.compile(p) for p in required],
                      [re.compile(p) for p in excluded]))
    result = {}
    for ndb, food in foods.items():
        low = food["desc"].lower()
        for gi, groups, required, excluded in rules:
            if food["group"] in groups and all(p.search(low) for p in required) \
                    and not any(p.search(low) for p in excluded):
                result[ndb] = gi
                break
    return result


# ---------------------------------------------------------------- energy table

SEDENTARY_EXTRA = {"miscellaneous", "self_care", "transportation", "music_playing"}
WORK = {"occupation", "home_activity", "home_repair", "lawn_garden"}
SPORTS = {"sports", "conditioning_exercise", "running", "bicycling", "walking",
          "water_activities", "winter_activities", "dancing", "fishing_hunting"}
LIGHT_MET = Decimal("3.0")   # below moderate intensity


def energy_category(category, met):
    if category == "inactivity":
        return 1
    if category in SEDENTARY_EXTRA and met < LIGHT_MET:
        return 1
    if category in WORK:
        return 2
    if category in SPORTS:
        return 3
    return None


def activity_name(description):
    text = re.sub(r"\s+", " ", fix_mojibake(description))
    text = re.sub(r"\(\s+", "(", text)
    text = re.sub(r"\s+\)", ")", text)
    text = re.sub(r"\((taylor|formerly) codes?\b[^)]*\)", "", text, flags=re.IGNORECASE)
    text = re.sub(r"\bf\s+arming\b", "farming", text)
    text = re.sub(r",(?=\S)", ", ", text)
    text = re.sub(r"\s+", " ", text)
    text = re.sub(r"\s+([,)])", r"\1", text)
    text = re.sub(r",\s*,", ",", text)
    text = text.strip(" ,")
    if text.count("(") > text.count(")"):
        text += ")"
    return capital(text)


def energy_rows(activities):
    rows, seen, counters = [], set(), Counter()
    for a in activities:
        met = Decimal(a["met"])
        cat = energy_category(a["category"], met)
        if cat is None:
            continue
        name = activity_name(a["description"])
        if (cat, name.lower()) in seen:
            continue
        seen.add((cat, name.lower()))
        counters[cat] += 1
        rows.append((cat, counters[cat], name, decimal_text(met * Decimal("0.7"))))
    return rows


# ---------------------------------------------------------------- main

def build(source, out):
    sr = source / "usda-sr28"
    groups = {code: desc for code, desc in read_sr(sr, "FD_GROUP.txt")}
    food_rows = read_sr(sr, "FOOD_DES.txt")
    nutr_no = {no for _, no in NUTRIENTS}
    values = defaultdict(dict)
    for row in read_sr(sr, "NUT_DATA.txt"):
        if row[1] in nutr_no:
            if not re.fullmatch(r"\d+(\.\d+)?", row[2]):
                raise ValueError(f"unexpected nutrient value {row[2]!r} for {row[0]}")
            values[row[0]][row[1]] = row[2]
    foods = {}
    for r in food_rows:
        ndb, group, desc, manuf, survey = r[0], r[1], clean_spaces(r[2]), r[5], r[6]
        if ndb in foods:
            raise ValueError(f"food {ndb} listed twice")
        foods[ndb] = {"group": group, "desc": desc, "manuf": clean_manufacturer(manuf),
                      "survey": survey == "Y", "table": table_of(group, desc)}

    portion = portions(read_sr(sr, "WEIGHT.txt"), foods)

    candidates = defaultdict(dict)
    for ndb, f in foods.items():
        candidates[f["table"]][ndb] = candidate_subgroup(f["table"], f["desc"])
    subgroup = {}
    for table, cands in candidates.items():
        names = normalise_subgroups(cands)
        brand_led = {ndb for ndb, c in cands.items()
                     if isinstance(c, BrandLed) or alias_of(c) in ALIAS_BRANDS}
        names = {ndb: BrandLed(n) if ndb in brand_led else n for ndb, n in names.items()}
        descriptions = {ndb: foods[ndb]["desc"] for ndb in cands}
        subgroup.update(tidy(table, regroup(table, names, descriptions), descriptions))
    for ndb, name in subgroup.items():
        if name <= ALL_SUBGROUPS:
            raise ValueError(f"sub group {name!r} of {ndb} would sort before the placeholder")

    gi = assign_gi(foods, read_tsv(source / "glycemic-index.tsv"))

    food_header = (["NDB_No", "Table", "Subgroup", "Description", "GI"]
                   + [c for c, _ in NUTRIENTS] + ["Portion", "Portion_g", "Credit"])
    food_out = []
    for ndb in sorted(foods, key=int):
        f = foods[ndb]
        unit, grams = portion.get(ndb, ("100 g", "100"))
        food_out.append([int(ndb), f["table"], subgroup[ndb], f["desc"], gi.get(ndb, "0")]
                        + [values[ndb].get(no, "0") for _, no in NUTRIENTS]
                        + [unit, grams, USDA_CREDIT])
    write_tsv(out / "foods.tsv", food_header, food_out)

    brands = brand_groups({ndb: f["manuf"] for ndb, f in foods.items() if f["manuf"]},
                          {ndb: f["desc"] for ndb, f in foods.items()})
    lists = []
    for ndb in sorted(foods, key=int):
        f = foods[ndb]
        if f["survey"]:
            lists.append((ABBREVIATED[1], groups[f["group"]], int(ndb)))
        if ndb in brands:
            lists.append((US_BRANDS[1], brands[ndb], int(ndb)))
    for table, name, ndb in lists:
        if name <= (ALL_BRANDS if table == US_BRANDS[1] else ALL_SUBGROUPS):
            raise ValueError(f"sub group {name!r} of {ndb} in {table} would sort before the placeholder")
    lists.sort(key=lambda r: (r[0], r[2]))
    write_tsv(out / "foodlists.tsv", ["Table", "Subgroup", "NDB_No"], lists)

    used = {f["table"] for f in foods.values()}
    us = [ABBREVIATED, US_BRANDS] + [g for g in USDA_MAINGROUPS if g[1] in used] + [RESTAURANTS]
    other = [ABBREVIATED] + [g for g in USDA_MAINGROUPS if g[1] in used]
    maingroups = []
    for edition, names in (("US", us), ("UK", other), ("AU", other), ("SA", other)):
        for no, (display, _table) in enumerate(names, start=1):
            maingroups.append((edition, no, display))
    write_tsv(out / "maingroups.tsv", ["Edition", "MaingroupNo", "Maingroup"], maingroups)

    write_tsv(out / "credits.tsv", ["Credit", "CreditNotice", "WebAddress"], CREDITS)
    write_tsv(out / "version.tsv", ["Version", "CompletionDate"], [(VERSION, COMPLETION_DATE)])

    energy = energy_rows(read_tsv(source / "compendium-2011-activities.tsv"))
    write_tsv(out / "energyburn.tsv", ["CategoryNo", "RecordNo", "Activity", "KjKg10Min"], energy)

    return {"foods": len(food_out), "gi": len(gi), "lists": len(lists), "energy": len(energy)}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", nargs="?", default=str(REPO.parent / "shared" / "data"))
    parser.add_argument("--out", default=str(REPO / "data"))
    args = parser.parse_args(argv)
    counts = build(Path(args.source), Path(args.out))
    print(" ".join(f"{k}={v}" for k, v in counts.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
