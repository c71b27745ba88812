#!/usr/bin/env python3
"""Check the Don Quixote script (content/stories/es/don_quixote.tsv) and
report its measures beside their targets ('!' marks one more than 15% away).

A zero-length row is an empty position. Broken hard constraints are listed
last as don_quixote:LINE: reason, and make the exit status 1.
"""

import argparse
import os
import re
import statistics
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from story_report import (DEFAULT_ROOT, LATIN_CLASS, finish, lookup_key,  # noqa: E402
                          print_table, read_gloss, target_chunks)

NAME = "don_quixote"
POSITIONS = 674
EMPTY = [626] + list(range(660, 670))
HEADINGS = [35, 92, 155, 245, 284, 308, 349, 402, 418, 454, 471, 517, 553, 586, 627]
TITLED = 9
NUMBERS_EN = ["Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
              "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen"]
NUMBERS_ES = ["dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez",
              "once", "doce", "trece", "catorce", "quince", "dieciséis"]
BARS = [219, 302, 317, 360, 374, 459, 467, 470, 483, 490, 493, 523, 529, 533, 580]
BAR_WORDS = {2: 4, 3: 6, 4: 3, 5: 2}
BAR_CLOSE = {"space": 6, "mark": 8, "end": 1}
JOINED = 219
LEAD_SPACE_TARGET = 476
APOSTROPHES = "'\u2019\u00b4\u2018"
STRIPPED_MARKS = set(",.\u201c\u201d!:?¿|;¡()\u2013")
FORBIDDEN = re.compile(r"[<>&\[\]0-9\t\n\r\u00a0«»]")


def read(path, problems):
    with open(path, encoding="utf-8") as f:
        rows = f.read().split("\n")
    if rows and rows[-1] == "":
        rows.pop()
    script = []
    for num, row in enumerate(rows, 1):
        if row == "":
            script.append(None)
            continue
        fields = row.split("\t")
        if len(fields) != 4:
            problems.append((NAME, num, "%d columns instead of 4" % len(fields)))
            script.append(None)
            continue
        script.append(tuple(fields))
    return script


def bar_problems(target):
    """Reasons the phrase bars of a target text break the conventions, and
    (words, closing kind) of its pair."""
    bars = [i for i, c in enumerate(target) if c == "|"]
    if len(bars) != 2:
        return ["%d bars instead of a pair" % len(bars)], None
    a, b = bars
    out = []
    if a > 0 and target[a - 1] != " ":
        out.append("opening bar not at the start of a word")
    if not target[a + 1].isalpha() or not target[b - 1].isalpha():
        out.append("bar pair does not hug its phrase")
    close = "end" if b == len(target) - 1 else "space" if target[b + 1] == " " else "mark"
    if close == "mark" and target[b + 1].isalnum():
        out.append("closing bar not at the end of a word")
    return out, (len(target[a + 1:b].split(" ")), close, a == 0)


def check(script, problems):
    def bad(index, reason):
        problems.append((NAME, index + 1, reason))

    if len(script) != POSITIONS:
        bad(-1, "%d positions instead of %d" % (len(script), POSITIONS))
    empty = [i for i, r in enumerate(script) if r is None]
    if empty != EMPTY:
        bad(-1, "empty positions %s" % empty)
    records = [(i, r) for i, r in enumerate(script) if r is not None]
    seen_en, seen_es = {}, {}
    bar_words, bar_close, bar_at_start = Counter(), Counter(), 0
    for i, (en, es, valid, override) in records:
        if valid != "0" or override != "1":
            bad(i, "flag %r, override %r instead of 0 and 1" % (valid, override))
        if not en or not es or en == es:
            bad(i, "empty or equal texts")
        for text, seen, lang in ((en, seen_en, "English"), (es, seen_es, "Spanish")):
            if text in seen:
                bad(i, "%s text repeats line %d" % (lang, seen[text] + 1))
            seen.setdefault(text, i)
            if FORBIDDEN.search(text) or "   " in text:
                bad(i, "%s text holds a forbidden character or three spaces" % lang)
        if not 14 <= len(en) <= 95 or not 13 <= len(es) <= 102:
            bad(i, "length %d / %d out of range" % (len(en), len(es)))
        if any(c in es for c in APOSTROPHES + "_"):
            bad(i, "Spanish text holds an apostrophe or a joiner")
        if any(c not in LATIN_CLASS and c not in STRIPPED_MARKS for c in es):
            bad(i, "Spanish character that is neither in the Latin class nor a stripped mark")
        if "|" in en or (("_" in en) != (i == JOINED)):
            bad(i, "English bars or joiners misplaced")
        if ("|" in es) != (i in BARS):
            bad(i, "phrase bars misplaced")
        elif i in BARS:
            reasons, kind = bar_problems(es)
            for r in reasons:
                bad(i, r)
            if kind:
                bar_words[kind[0]] += 1
                bar_close[kind[1]] += 1
                bar_at_start += kind[2]
        if ("\u2013" in es) != (" - " in en) or es.count("\u2013") > 1:
            bad(i, "lone dashes do not pair")
        if "\u2013" in es and " \u2013 " not in es:
            bad(i, "en dash not alone between spaces")
        if (es.startswith(" ")) != (i == LEAD_SPACE_TARGET):
            bad(i, "leading space in the Spanish text")
        if len(es.split(" ")) < 2 or len(target_chunks(es)) > 19:
            bad(i, "Spanish text of %d chunks" % len(target_chunks(es)))
    if "_" in script[JOINED][0] and script[JOINED][0].count("_") != 2:
        bad(JOINED, "word joiners do not make one chunk of three words")
    if dict(bar_words) != BAR_WORDS or dict(bar_close) != BAR_CLOSE or bar_at_start != 1:
        bad(-1, "bar phrases %s, closings %s, %d at the start" % (
            dict(bar_words), dict(bar_close), bar_at_start))
    for n, i in enumerate(HEADINGS):
        if script[i] is None:
            bad(i, "heading position is empty")
            continue
        en, es = script[i][:2]
        head_en, head_es = "Chapter " + NUMBERS_EN[n], "Capítulo " + NUMBERS_ES[n]
        ok = (en.startswith(head_en + ": ") and es.startswith(head_es + ": ")) if n < TITLED \
            else (en == head_en and es == head_es)
        if not ok:
            bad(i, "heading should be %r / %r" % (head_en, head_es))
    others = [i for i, r in records if i not in HEADINGS
              and (r[0].startswith("Chapter") or r[1].startswith("Capítulo"))]
    for i in others:
        bad(i, "heading outside its place")
    counts = Counter()
    for i, (en, es, _v, _o) in records:
        counts["paren en"] += en.count("(") == en.count(")") == 1
        counts["paren es"] += es.count("(") == es.count(")") == 1
        counts["paren both"] += "(" in en and "(" in es
        counts["trailing"] += es.endswith(" ")
        counts["double"] += "  " in es
    if not counts["paren en"] == counts["paren es"] == counts["paren both"] == 2:
        bad(-1, "parentheses: %s" % counts)
    if counts["trailing"] != 18 or counts["double"] != 9:
        bad(-1, "%d trailing and %d double spaces in Spanish texts instead of 18 and 9"
            % (counts["trailing"], counts["double"]))
    before, after = script[EMPTY[-1] + 1 - 11], script[EMPTY[-1] + 1]
    if before and after and (before[1].rstrip()[-1] in ".!?”" or not after[1][0].islower()):
        bad(EMPTY[-1] + 1, "the sentence does not run on across the gap")


def count(texts, ch):
    return sum(ch in t for t in texts), sum(t.count(ch) for t in texts)


def measures(script, gloss):
    records = [r for r in script if r is not None]
    en = [r[0] for r in records]
    es = [r[1] for r in records]
    wc_es = [len([c for c in target_chunks(t) if any(ch.isalpha() for ch in c)]) for t in es]
    wc_en = [len([c for c in target_chunks(t) if any(ch.isalpha() for ch in c)]) for t in en]
    rows = [
        ("English length shortest", min(map(len, en)), 14),
        ("English length longest", max(map(len, en)), 95),
        ("English length mean", round(statistics.mean(map(len, en)), 1), 56.5),
        ("Spanish length shortest", min(map(len, es)), 13),
        ("Spanish length longest", max(map(len, es)), 102),
        ("Spanish length mean", round(statistics.mean(map(len, es)), 1), 56.9),
        ("Spanish texts ending in a letter", sum(t.rstrip()[-1].isalpha() for t in es), 183),
        ("Spanish texts opening lower case", sum(t.lstrip()[0].islower() for t in es), 267),
    ]
    print_table("Lines", rows)
    marks = [('"', (53, 95), (0, 0)), ("\u201c", (84, 96), (125, 144)),
             ("\u201d", (89, 93), (134, 142)), ("\u2019", (50, 51), (0, 0)),
             ("\u00b4", (34, 34), (0, 0)), ("'", (7, 7), (0, 0)), ("\u2018", (1, 1), (0, 0)),
             ("¿", (2, 2), (30, 32)), ("¡", (0, 0), (15, 18)), ("-", (29, 30), (0, 0)),
             ("\u2013", (0, 0), (2, 2)), ("  ", (3, 3), (9, 9)), (",", None, (276, 358)),
             (".", None, (264, 267)), ("!", None, (35, 63)), (":", None, (56, 56)),
             ("?", None, (31, 33)), (";", None, (18, 18))]
    rows = []
    for ch, ref_en, ref_es in marks:
        if ref_en:
            rows.append(("English %r texts" % ch, count(en, ch)[0], ref_en[0]))
            rows.append(("English %r marks" % ch, count(en, ch)[1], ref_en[1]))
        rows.append(("Spanish %r texts" % ch, count(es, ch)[0], ref_es[0]))
        rows.append(("Spanish %r marks" % ch, count(es, ch)[1], ref_es[1]))
    rows += [("English leading space", sum(t.startswith(" ") for t in en), 11),
             ("English trailing space", sum(t.endswith(" ") for t in en), 43),
             ("English unbalanced curly quotes", sum(t.count("\u201c") != t.count("\u201d") for t in en), 89),
             ("Spanish unbalanced curly quotes", sum(t.count("\u201c") != t.count("\u201d") for t in es), 112)]
    for ch, ref in zip("áéíñóúü", (91, 105, 225, 64, 274, 19, 5)):
        rows.append(("Spanish %s" % ch, sum(t.count(ch) for t in es), ref))
    print_table("Marks", rows)
    hist = Counter(wc_es)
    diff = [a - b for a, b in zip(wc_es, wc_en)]
    rows = [("word chunks per Spanish line, mean", round(statistics.mean(wc_es), 2), 10.25),
            ("word chunks per Spanish line, median", statistics.median(wc_es), 10),
            ("Spanish word chunks in all", sum(wc_es), 6797),
            ("word chunks per English line, mean", round(statistics.mean(wc_en), 2), 10.56),
            ("lines with equal word chunks", sum(d == 0 for d in diff), 203),
            ("Spanish minus English, fewest", min(diff), -6),
            ("Spanish minus English, most", max(diff), 5),
            ("Spanish texts repeating a chunk", sum(
                len(set(target_chunks(t))) < len(target_chunks(t)) for t in es), 187)]
    ref_hist = {2: 6, 3: 2, 4: 7, 5: 15, 6: 32, 7: 59, 8: 65, 9: 85, 10: 80, 11: 88, 12: 79,
                13: 54, 14: 42, 15: 19, 16: 20, 17: 6, 18: 3, 19: 1}
    rows += [("lines of %d word chunks" % k, hist.get(k, 0), ref_hist.get(k, 0))
             for k in range(2, max(list(hist) + [19]) + 1)]
    print_table("Chunks", rows)
    if gloss is None:
        print("  no Spanish gloss map: gloss measures left out\n")
        return
    chunks = [c for t in es for c in target_chunks(t)]
    found = [c for c in chunks if lookup_key(c) in gloss]
    keys = set(lookup_key(c) for c in chunks)
    native_of = {c: t for t, s in zip(en, es) for c in target_chunks(s)}
    rows = [("chunks with an entry, %", round(100 * len(found) / len(chunks), 1), 75.1),
            ("distinct keys", len(keys), 1845),
            ("distinct keys in the map", len(keys & set(gloss)), 712),
            ("lines with every chunk found", sum(
                all(lookup_key(c) in gloss for c in target_chunks(t)) for t in es), 105),
            ("found glosses in the English line, %", round(100 * sum(
                gloss[lookup_key(c)] in native_of[c] for c in found) / max(1, len(found)), 1), 57.9)]
    print_table("Gloss", rows)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=DEFAULT_ROOT)
    ap.add_argument("--no-measures", action="store_true", help="report violations only")
    args = ap.parse_args(argv)
    problems = []
    script = read(os.path.join(args.root, "content", "stories", "es", NAME + ".tsv"), problems)
    check(script, problems)
    if not args.no_measures:
        gloss_path = os.path.join(args.root, "content", "glossary", "es.tsv")
        measures(script, read_gloss(gloss_path) if os.path.exists(gloss_path) else None)
    return finish(problems)


if __name__ == "__main__":
    sys.exit(main())
