#!/usr/bin/env python3
"""Prints the text of an HTML file, one piece of text a line, and checks that it is well made:
every element closed in order, and nothing loaded from another file. Exit status 1 otherwise."""
import sys
from html.parser import HTMLParser

VOID = {"meta", "img", "br", "hr", "link", "input"}


class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.problems = []
        self.texts = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in ("src", "href") and not (value or "").startswith("data:"):
                self.problems.append(f"{tag} loads {value}")
        if tag not in VOID:
            self.open.append(tag)

    def handle_endtag(self, tag):
        if not self.open or self.open[-1] != tag:
            self.problems.append(f"</{tag}> closes {self.open[-1:] or 'nothing'}")
        else:
            self.open.pop()

    def handle_data(self, data):
        if data.strip():
            self.texts.append(data)


reader = Reader()
with open(sys.argv[1], encoding="utf-8", errors="strict") as page:
    reader.feed(page.read())
reader.close()
if reader.open:
    reader.problems.append(f"left open: {reader.open}")
for text in reader.texts:
    print(text)
for problem in reader.problems:
    print("PROBLEM:", problem, file=sys.stderr)
sys.exit(1 if reader.problems else 0)
