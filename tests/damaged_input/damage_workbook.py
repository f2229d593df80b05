"""Writes damaged copies of a workbook: damage_workbook.py <workbook> <seed> <copy>..."""

import io
import random
import re
import sys
import zipfile

ODD_VALUES = [b"", b"-1", b"0", b"99999999999", b"XFE1048577", b"../../x", b"A1:", b"rId99"]


def flip_bytes(data):
    data = bytearray(data)
    for _ in range(random.randint(1, 4)):
        data[random.randrange(len(data))] = random.randrange(256)
    return bytes(data)


def cut_short(data):
    return data[: random.randrange(len(data))]


def replace_match(pattern, replacement):
    def damage(data):
        matches = list(re.finditer(pattern, data))
        if not matches:
            return data
        match = random.choice(matches)
        return data[: match.start()] + replacement(match.group()) + data[match.end() :]

    return damage


ENTRY_DAMAGES = [
    flip_bytes,
    cut_short,
    lambda data: None,
    replace_match(rb'(?<==")[^"]*(?=")', lambda value: random.choice(ODD_VALUES)),
    replace_match(rb"<[^<>]*/>", lambda element: b""),
    replace_match(rb"<[^<>]*/>", lambda element: element * 2),
]


def damage_entry(package):
    """One entry is damaged, within a sound zip file."""
    result = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(package)) as source, zipfile.ZipFile(result, "w") as target:
        victim = random.choice(source.namelist())
        for name in source.namelist():
            data = source.read(name)
            if name == victim:
                data = random.choice(ENTRY_DAMAGES)(data)
            if data is not None:
                target.writestr(name, data)
    return result.getvalue()


def main(source, seed, *copies):
    random.seed(int(seed))
    with open(source, "rb") as file:
        package = file.read()
    for path in copies:
        damage = random.choices([flip_bytes, cut_short, damage_entry], [3, 1, 12])[0]
        with open(path, "wb") as file:
            file.write(damage(package))


main(*sys.argv[1:])
