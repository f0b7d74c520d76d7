#!/usr/bin/env python3
"""Writes the sample course's tables files.bk and words.bk from the pages under bk_cbt/bk2/.

files.bk lists every page a student reads (module pages, contents pages and their companions,
the tech-tip pages) with its title; words.bk lists every word of those pages with the rows of
files.bk that hold it. Both are 8-bit text with CR LF line ends. Run again after changing the
pages; the tables are committed beside this script.
"""
import html
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
PAGES = HERE / "bk_cbt" / "bk2"
# Pages a student reads: bk + module + page, contents pages and companions, other layouts.
READ_PAGE = re.compile(r"^bk(\d{6}|[a-g]|cr[a-g]|prac[a-g]|summ[a-g]|tech[a-g]|tvid[a-g])\.bk$")
# Words too common to find anything by.
STOP = set("""a an and are as at be by for from has have in into is it its of on or that the
then this to was were which with you your will can also each one two three than their there
these they them when where what how all any but not more most other such only after before
about over under between through""".split())


def page_text(path):
    raw = path.read_text(encoding="utf-8", errors="replace")
    title = re.search(r"<title>(.*?)</title>", raw, re.S | re.I)
    body = re.sub(r"<(style|nav)\b.*?</\1>", " ", raw, flags=re.S | re.I)
    body = re.sub(r"<[^>]+>", " ", body)
    return (html.unescape(title.group(1)).strip() if title else path.name), html.unescape(body)


def main():
    names = sorted(p.name for p in PAGES.iterdir() if READ_PAGE.match(p.name))
    rows, postings = [], {}
    for row, name in enumerate(names, start=1):
        title, body = page_text(PAGES / name)
        rows.append(f"{row}\t{name}\t{title}")
        for word in re.findall(r"[a-z]+", (title + " " + body).lower()):
            if len(word) >= 3 and word not in STOP:
                postings.setdefault(word, [])
                if row not in postings[word]:
                    postings[word].append(row)
    words = [w + "\t" + "".join(f"{r}\t" for r in postings[w]) for w in sorted(postings)]
    for name, lines in (("files.bk", rows), ("words.bk", words)):
        (HERE / name).write_bytes("".join(l + "\r\n" for l in lines).encode("cp1252"))
        print(f"{name}: {len(lines)} rows")


if __name__ == "__main__":
    main()
