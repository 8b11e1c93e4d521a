#!/usr/bin/env python3
"""Fills a NUT database (Debian's nutsqlite, for the whole-process comparison of
bench/whole_process.sh) with the meals of a detailed intake export of kestrova-cli: each day's
rows become three meals of the day (meal ids YYYYMMDDnn), each food by its USDA number (from
data/foods.tsv), its grams summed within a meal. Prints the number of meals.

    bench/nut_meals.py NAME_INTAKE_ALL.TXT nut.db data/foods.tsv
"""
import datetime
import sqlite3
import sys

export, nut_db, foods = sys.argv[1:4]
numbers = {}
with open(foods, encoding="utf-8") as f:
    next(f)
    for line in f:
        cells = line.split("\t")
        numbers.setdefault(cells[3], int(cells[0]))

grams, day_rows = {}, {}
with open(export, encoding="utf-8") as f:
    next(f)
    for line in f:
        cells = line.rstrip("\r\n").split("\t")
        day = datetime.datetime.strptime(cells[0], "%d %b %Y").strftime("%Y%m%d")
        n = day_rows.get(day, 0)
        day_rows[day] = n + 1
        key = (int(day) * 100 + n % 3 + 1, numbers[cells[1]])
        grams[key] = grams.get(key, 0.0) + float(cells[-1])

nut = sqlite3.connect(nut_db)
nut.execute("DELETE FROM mealfoods")
nut.executemany("INSERT INTO mealfoods (meal_id, NDB_No, Gm_Wgt, Nutr_No) VALUES (?, ?, ?, NULL)",
                [(meal, number, g) for (meal, number), g in grams.items()])
nut.commit()
print(3 * len(day_rows))
