# Prints the first sheet of a spreadsheet as an independent library reads it: openpyxl for .xlsx,
# xlrd for .xls. One line per row, cells separated by tabs, each as "<kind>:<value>" with the
# kinds s (text), n (number), d (date), f (formula), b (boolean) and an empty cell as nothing;
# a line break inside a cell as a backslash and "n"; then one line "merged: ..." with the merged
# ranges as A1:B2, sorted.
import sys


def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(65 + rest) + name
    return name


def read_xlsx(path):
    import datetime
    import openpyxl

    sheet = openpyxl.load_workbook(path, data_only=False).worksheets[0]
    rows = []
    for row in sheet.iter_rows():
        cells = []
        for cell in row:
            value = cell.value
            if value is None:
                cells.append("")
            elif cell.data_type == "f":
                cells.append("f:" + str(value))
            elif isinstance(value, bool):
                cells.append("b:" + str(value))
            elif isinstance(value, (int, float)):
                cells.append("n:" + repr(value))
            elif isinstance(value, (datetime.datetime, datetime.date)):
                cells.append("d:" + value.isoformat(sep=" "))
            else:
                cells.append("s:" + str(value))
        rows.append(cells)
    merged = sorted(str(r) for r in sheet.merged_cells.ranges)
    return rows, merged


def read_xls(path):
    import xlrd

    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    kinds = {xlrd.XL_CELL_TEXT: "s", xlrd.XL_CELL_NUMBER: "n", xlrd.XL_CELL_DATE: "d", xlrd.XL_CELL_BOOLEAN: "b"}
    rows = []
    for r in range(sheet.nrows):
        cells = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                cells.append("")
            else:
                cells.append(kinds.get(cell.ctype, "?") + ":" + str(cell.value))
        rows.append(cells)
    merged = sorted("%s%d:%s%d" % (column_name(c0), r0 + 1, column_name(c1 - 1), r1)
                    for r0, r1, c0, c1 in sheet.merged_cells)
    return rows, merged


path = sys.argv[1]
rows, merged = read_xls(path) if path.endswith(".xls") else read_xlsx(path)
for row in rows:
    print("\t".join(cell.replace("\n", "\\n") for cell in row))
print("merged: " + " ".join(merged))
