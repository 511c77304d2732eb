#!/usr/bin/env python3
"""Reads a CSV file as a spreadsheet does (Python's csv module: UTF-8 with its byte-order mark,
the given separator, fields in double quotes) and prints each record as a JSON list, one a line."""
import csv
import json
import sys

with open(sys.argv[1], encoding="utf-8-sig", newline="") as table:
    for record in csv.reader(table, delimiter=sys.argv[2], strict=True):
        print(json.dumps(record, ensure_ascii=False))
