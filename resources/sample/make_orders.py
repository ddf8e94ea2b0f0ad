#!/usr/bin/env python3
"""Writes orders.csv, the demo's sample table: made-up orders, one per line,
fields separated by ";", no header line (the titles come from the table's columns).

Run it from any folder; the output is the same on every run.
"""
import datetime
import os
import random

ROWS = 420
SEED = 20230417

FIRST = ["Anna", "Ben", "Carla", "David", "Elif", "Felix", "Greta", "Hugo", "Ines", "Jonas",
         "Klara", "Luis", "Mia", "Noah", "Olga", "Paul", "Quentin", "Rosa", "Sven", "Tara",
         "Umut", "Vera", "Wim", "Xenia", "Yusuf", "Zoë", "Björn", "Chloé", "Dário", "Łukasz"]
LAST = ["Andersen", "Becker", "Costa", "Dubois", "Eriksen", "Fischer", "García", "Hoffmann",
        "Ivanova", "Jansen", "Kowalski", "Lindqvist", "Moreau", "Novak", "O'Brien", "Petrov",
        "Quist", "Rossi", "Schmidt", "Tanaka", "Ueda", "Visser", "Weber", "Yilmaz", "Zimmermann"]
CITIES = [("Amsterdam", "Netherlands"), ("Barcelona", "Spain"), ("Berlin", "Germany"),
          ("Brussels", "Belgium"), ("Copenhagen", "Denmark"), ("Dublin", "Ireland"),
          ("Helsinki", "Finland"), ("Kraków", "Poland"), ("Lisbon", "Portugal"),
          ("Lyon", "France"), ("Milan", "Italy"), ("München", "Germany"), ("Oslo", "Norway"),
          ("Porto", "Portugal"), ("Prague", "Czechia"), ("São Paulo", "Brazil"),
          ("Stockholm", "Sweden"), ("Vienna", "Austria"), ("Zürich", "Switzerland"),
          ("Toronto", "Canada"), ("Chicago", "USA"), ("Osaka", "Japan")]
PRODUCTS = [("Espresso machine", 249.0), ("Coffee grinder", 89.5), ("Milk frother", 39.9),
            ("Tea kettle", 54.0), ("Cast-iron pan", 72.25), ("Chef's knife", 119.0),
            ("Cutting board", 24.99), ("Stand mixer", 399.0), ("Blender", 129.0),
            ("Toaster", 45.5), ("Dutch oven", 189.0), ("Salad spinner", 19.95),
            ("Knife block", 64.0), ("Scale", 29.9), ("Rice cooker", 98.0)]
STATUS = ["Shipped", "Shipped", "Shipped", "Delivered", "Delivered", "Processing", "Returned"]


def money(value):
    return "${:,.2f}".format(value)


def main():
    rng = random.Random(SEED)
    start = datetime.date(2023, 1, 2)
    lines = []
    for n in range(ROWS):
        order = 10248 + n
        customer = "{} {}".format(rng.choice(FIRST), rng.choice(LAST))
        city, country = rng.choice(CITIES)
        day = start + datetime.timedelta(days=n * 365 // ROWS + rng.randint(0, 2))
        product, price = rng.choice(PRODUCTS)
        quantity = rng.choice([1, 1, 1, 2, 2, 3, 4, 6])
        status = rng.choice(STATUS)
        link = "https://shop.example.com/orders/{}".format(order)
        lines.append(";".join([str(order), customer, city, country, day.isoformat(),
                               product, str(quantity), money(price * quantity), status, link]))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "orders.csv"), "w", encoding="utf-8", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
