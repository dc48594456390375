# Prints the first sheet of an .xlsx file as tab-separated rows, read with the standard library
# only; then one line "merged: ..." with the merged ranges.
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
with zipfile.ZipFile(sys.argv[1]) as book:
    shared = []
    if "xl/sharedStrings.xml" in book.namelist():
        for si in ET.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", NS):
            shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
    sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
    for row in sheet.find("m:sheetData", NS).findall("m:row", NS):
        cells = {}
        for c in row.findall("m:c", NS):
            col = re.match(r"[A-Z]+", c.get("r")).group(0)
            index = 0
            for ch in col:
                index = index * 26 + ord(ch) - 64
            v = c.find("m:v", NS)
            text = ""
            if c.get("t") == "s" and v is not None:
                text = shared[int(v.text)]
            elif c.get("t") == "inlineStr":
                text = "".join(t.text or "" for t in c.iter("{%s}t" % NS["m"]))
            elif v is not None:
                text = "NUMBER:" + v.text
            cells[index] = text
        width = max(cells) if cells else 0
        print("\t".join(cells.get(i, "") for i in range(1, width + 1)).replace("\n", "\\n"))
    merged = sheet.find("m:mergeCells", NS)
    refs = [m.get("ref") for m in merged.findall("m:mergeCell", NS)] if merged is not None else []
    print("merged: " + " ".join(refs))
