"""Usage: make_workbook.py <path> <recipe>

Runs the recipe on a new workbook `book` with the one sheet `sheet`, named "Data", and saves it.
The recipe may call the functions below.
"""

import re
import sys
import zipfile

import openpyxl
from openpyxl.chart import BarChart, Reference
from openpyxl.styles import Font
from openpyxl.worksheet.table import Table

SHEET = "xl/worksheets/sheet1.xml"
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Data"
patches = []


def fill(target, *rows):
    for row in rows:
        target.append(row)


def chart(target, source):
    """Puts a chart of the source's A1:A2 on the target."""
    bars = BarChart()
    bars.add_data(Reference(source, min_col=1, min_row=1, max_row=2))
    target.add_chart(bars)


def table(target, name, cells):
    target.add_table(Table(displayName=name, ref=cells))


def define(name, value, owner=None):
    """Defines a name for the workbook, or for the sheet at the index `owner`."""
    local = "" if owner is None else f' localSheetId="{owner}"'
    entry = f'<definedName name="{name}"{local}>{value}</definedName>'
    patch("xl/workbook.xml", "<definedNames ?/>", "<definedNames></definedNames>", optional=True)
    patch("xl/workbook.xml", "(?=</definedNames>)", entry)


def patch(part, pattern, replacement, optional=False):
    """Replaces a regular expression in a part of the saved file; a missing part starts empty."""
    patches.append((part, pattern, replacement, optional))


def cells(xml):
    """Gives the first sheet these rows, as XML."""
    patch(SHEET, "<sheetData.*</sheetData>|<sheetData ?/>", f"<sheetData>{xml}</sheetData>")


path, recipe = sys.argv[1:]
exec(recipe)
book.save(path)
with zipfile.ZipFile(path) as package:
    parts = {name: package.read(name) for name in package.namelist()}
for part, pattern, replacement, optional in patches:
    text, count = re.subn(pattern, replacement, parts.get(part, b"").decode())
    assert count or optional, f"{pattern} is not in {part}"
    parts[part] = text.encode()
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
    for name, data in parts.items():
        package.writestr(name, data)
print("made")
