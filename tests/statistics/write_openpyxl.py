# Writes punch files as another program would: openpyxl, with numbers as numbers, times as date
# cells and blank cells left out. Usage: write_openpyxl.py client|device path
import datetime
import sys

import openpyxl

book = openpyxl.Workbook()
sheet = book.active
if sys.argv[1] == "client":
    sheet.append(["Time", "Num", "Name", "Department", "Attendance Name", "Attendance Event",
                  "Attendance Method", "Picture"])
    sheet.append([datetime.datetime(2024, 7, 1, 8, 0, 0), 1001, "Ann", None, "Import", "sign in[1]",
                  "Hand[100]", None])
    sheet.append([])
    sheet.append([datetime.datetime(2024, 7, 1, 17, 45, 30), 1002, "Bob", None, None, "sign out[4]",
                  "Card[3]"])
    sheet.append(["2024-07-02 08:10:00", "1001", "Ann"])
    for row in sheet.iter_rows(min_row=2, max_col=1):
        row[0].number_format = "yyyy-mm-dd hh:mm:ss"
else:
    sheet.append(["No", "Device", "Num", "Name", "Method", "Time", "Remark"])
    sheet.append([1, "D", 1002, "Bob", "FP", datetime.datetime(2024, 7, 3, 8, 1, 2)])
    sheet.append([2, "D", 1001, "Ann", "Card", datetime.datetime(2024, 7, 3, 12, 0, 0), "x"])
book.save(sys.argv[2])
