#!/usr/bin/env python3
"""Writes resources/VehicleBrand.dat, the vehicle brand table the client
reads at start: records of a 32-bit little-endian code (brand << 16 |
sub-brand << 8 | model) and a 256-byte NUL-ended name in GBK. It holds the
brands the simulated site and the vehicle vocabulary use: a brand-level
record per brand ("-其它", other), a record per sub-brand (model 0) and the
model years, then the record of an unknown brand, code 0."""

import os
import struct

BRANDS = {
    1025: "AC_Schnitzer", 1026: "阿尔法罗密欧", 1028: "AUDI", 1031: "BUICK", 1036: "BENZ", 1037: "BMW",
    1043: "HONDA", 1045: "BYD", 1053: "Volkswagen", 1060: "TOYOTA", 1064: "FORD", 1083: "GEELY", 1121: "KIA",
    1123: "NISSAN", 1134: "SKODA", 1139: "Tesla", 1144: "VOLVO", 1149: "HYUNDAI", 1151: "CHEVROLET",
    1559: "FOTON", 1571: "HIGER", 1597: "ISUZU", 1621: "SGMW", 1629: "FAW", 1633: "Yutong", 1639: "CNHTC",
}

# (brand, sub-brand, model year byte or 0, name of the sub-brand)
MODELS = [
    (1028, 1, 0, "A4L"), (1028, 2, 0, "A6L"), (1028, 2, 12, "A6L"), (1028, 3, 0, "Q5"),
    (1031, 1, 0, "Excelle"), (1031, 2, 0, "Regal"), (1031, 3, 0, "GL8"),
    (1036, 1, 0, "C-Class"), (1036, 2, 0, "E-Class"), (1036, 3, 0, "Sprinter"),
    (1037, 1, 0, "3 Series"), (1037, 2, 0, "5 Series"), (1037, 3, 0, "X5"),
    (1043, 1, 0, "Accord"), (1043, 2, 0, "Civic"), (1043, 3, 0, "CR-V"), (1043, 3, 16, "CR-V"),
    (1045, 1, 0, "F3"), (1045, 2, 0, "Qin"), (1045, 3, 0, "Tang"),
    (1053, 1, 0, "Jetta"), (1053, 2, 0, "Passat"), (1053, 3, 0, "Santana"), (1053, 4, 0, "Tiguan"),
    (1053, 2, 18, "Passat"),
    (1060, 1, 0, "Corolla"), (1060, 2, 0, "Camry"), (1060, 3, 0, "RAV4"), (1060, 4, 0, "Hiace"),
    (1064, 1, 0, "Focus"), (1064, 2, 0, "Mondeo"), (1064, 3, 0, "Transit"),
    (1083, 1, 0, "Emgrand"), (1083, 2, 0, "Boyue"),
    (1123, 1, 0, "Sylphy"), (1123, 2, 0, "Teana"), (1123, 3, 0, "X-Trail"),
    (1121, 1, 0, "K3"), (1121, 2, 0, "Sportage"),
    (1149, 1, 0, "Elantra"), (1149, 2, 0, "Tucson"),
    (1151, 1, 0, "Cruze"), (1151, 2, 0, "Malibu"),
    (1134, 1, 0, "Octavia"), (1139, 1, 0, "Model 3"), (1139, 2, 0, "Model S"), (1144, 1, 0, "XC60"),
    (1633, 1, 0, "ZK6122"), (1571, 1, 0, "KLQ6129"), (1559, 1, 0, "Aumark"), (1629, 1, 0, "J6P"),
    (1621, 1, 0, "Hongguang"), (1597, 1, 0, "N-Series"), (1639, 1, 0, "HOWO"),
]

# Records whose model byte is no year.
NAMED = [((1025 << 16) | (1 << 8) | 1, "AC_Schnitzer-ACS5-2013")]

OTHER = "其它"
UNKNOWN = "未知"


def records():
    for brand, name in BRANDS.items():
        yield brand << 16, name + "-" + OTHER
    for brand, sub, year, model in MODELS:
        if year == 0:
            yield (brand << 16) | (sub << 8), BRANDS[brand] + "-" + model
        else:
            yield (brand << 16) | (sub << 8) | year, "%s-%s-%d" % (BRANDS[brand], model, 2000 + year)
    yield from NAMED
    yield 0, UNKNOWN


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "VehicleBrand.dat")
    with open(out, "wb") as data:
        for code, name in records():
            encoded = name.encode("gbk")
            assert len(encoded) < 256, name
            data.write(struct.pack("<I256s", code, encoded))


if __name__ == "__main__":
    main()
