"""Prints, as JSON, what openpyxl finds in each workbook named. WorkbookReader.h describes it."""

import functools
import hashlib
import json
import posixpath
import re
import sys
import zipfile
from xml.etree import ElementTree

import openpyxl
from openpyxl.utils.escape import unescape

SCHEMA_ORDER = {
    "worksheet": "sheetPr dimension sheetViews sheetFormatPr cols sheetData sheetProtection "
    "autoFilter mergeCells conditionalFormatting dataValidations hyperlinks printOptions "
    "pageMargins pageSetup headerFooter drawing legacyDrawing tableParts extLst",
    "workbook": "fileVersion workbookPr workbookProtection bookViews sheets definedNames calcPr",
    "styleSheet": "numFmts fonts fills borders cellStyleXfs cellXfs cellStyles dxfs tableStyles",
}
NEVER_EMPTY = {"cols", "mergeCells", "tableParts"}


def displayed(cell):
    if cell.value is None:
        return ""
    fixed = re.fullmatch(r"0(?:\.(0+))?", cell.number_format)
    if cell.data_type == "n" and fixed:
        return f"{cell.value:.{len(fixed[1] or '')}f}"
    return unescape(str(cell.value))


def described(cell):
    kind = {"n": "number", "f": "formula"}.get(cell.data_type, "text")
    words = ["empty" if cell.value is None else kind]
    if cell.font.b:
        words.append("bold")
    if getattr(cell.fill, "patternType", None) == "solid":
        words.append(f"fill:{str(cell.fill.fgColor.rgb)[2:]}")
    sides = [cell.border.left, cell.border.right, cell.border.top, cell.border.bottom]
    if all(side and side.style and side.color for side in sides):
        words.append(f"border:{str(sides[0].color.rgb)[2:]}")
    if cell.alignment.horizontal:
        words.append(cell.alignment.horizontal)
    if cell.alignment.vertical == "center":
        words.append("middle")
    if cell.alignment.wrap_text:
        words.append("wrap")
    return " ".join(words)


def features(sheet):
    if sheet.sheet_state != "visible":
        yield "hidden"
    for chart in sheet._charts:
        yield " ".join(["chart"] + [str(s.val.numRef.f) for s in chart.series if s.val])
    if hasattr(sheet, "merged_cells"):
        yield from (f"merge {merged}" for merged in sheet.merged_cells.ranges)
        yield from (f"table {name}" for name in sheet.tables)
        yield from (f"width {c}:{d.width:g}" for c, d in sheet.column_dimensions.items())
        yield from (f"hidden {c}" for c, d in sheet.column_dimensions.items() if d.hidden)
        yield from (f"height {r}:{d.ht:g}" for r, d in sheet.row_dimensions.items() if d.ht)


def read_sheet(sheet, results):
    rows, cells, found = [], {}, list(features(sheet))
    # Only the cells that the file has: walking the rows would create all the others.
    for (row, column), cell in sorted(getattr(sheet, "_cells", {}).items()):
        cells[cell.coordinate] = described(cell)
        if text := displayed(cell):
            rows += [[] for _ in range(row - len(rows))]
            rows[-1] += [""] * (column - 1 - len(rows[-1])) + [text]
        if cell.data_type == "f":
            if (result := results()[sheet.title][cell.coordinate].value) is not None:
                found.append(f"result {cell.coordinate}:{result}")
    return {"name": unescape(sheet.title), "rows": rows, "cells": cells, "features": sorted(found)}


def package_flaws(package):
    names = package.namelist()
    for name in (name for name in names if name.endswith((".xml", ".rels"))):
        root = ElementTree.fromstring(package.read(name))
        tags = [child.tag.split("}")[-1] for child in root]
        order = SCHEMA_ORDER.get(root.tag.split("}")[-1], "").split()
        places = [order.index(tag) for tag in tags if tag in order]
        if places != sorted(set(places)):
            yield f"{name}: elements out of order"
        for tag, child in zip(tags, root):
            target = child.get("PartName") or child.get("Target")
            if target and child.get("TargetMode") != "External":
                folder = posixpath.dirname(posixpath.dirname("/" + name))
                if posixpath.normpath(posixpath.join(folder, target))[1:] not in names:
                    yield f"{name}: {target} is missing"
            if tag in NEVER_EMPTY and len(child) == 0:
                yield f"{name}: {tag} is empty"


def table_flaws(book):
    for sheet in book.worksheets:
        for table in sheet.tables.values():
            if [cell.value for cell in sheet[table.ref][0]] != table.column_names:
                yield f"table {table.name} differs from its header"


def defined_names(book):
    def entry(name, owner):
        hidden = " hidden" if name.hidden else ""
        return f"{owner + ':' if owner else ''}{name.name}={name.value}{hidden}"

    if hasattr(book.defined_names, "definedName"):  # before openpyxl 3.1
        owners = dict(enumerate(book.sheetnames))
        return [entry(n, owners.get(n.localSheetId)) for n in book.defined_names.definedName]
    scopes = [(book, None)] + [(sheet, sheet.title) for sheet in book.worksheets]
    return [entry(n, owner) for scope, owner in scopes for n in scope.defined_names.values()]


def read(path):
    try:
        book = openpyxl.load_workbook(path)
        results = functools.cache(lambda: openpyxl.load_workbook(path, data_only=True))
        with zipfile.ZipFile(path) as package:
            return {
                "error": "",
                "flaws": [*package_flaws(package), *table_flaws(book)],
                "sheets": [read_sheet(book[name], results) for name in book.sheetnames],
                "active": book.active.title if book.active else "",
                "names": sorted(defined_names(book)),
                "parts": {n: hashlib.sha1(package.read(n)).hexdigest() for n in package.namelist()},
            }
    except Exception as error:
        return {"error": repr(error)}


json.dump([read(path) for path in sys.argv[1:]], sys.stdout)
