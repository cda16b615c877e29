#!/usr/bin/env python3
"""Checks the shape of one kovarine-report export: every JSON object has exactly the fields of
its kind, in order, with values of the right type; every CSV row has the header's width and
values of the right form; and the CSV header uses the same names as JSON.

usage: export_shapes.py month-json|year-json|history-json|view-csv|history-csv FILE [VERSION]
Prints what is wrong and exits 1, or exits 0.
"""
import csv
import json
import re
import sys

DATE = re.compile(r"^\d{4}-\d{2}-\d{2}$")
MONTH = re.compile(r"^\d{4}-\d{2}$")
YEAR = re.compile(r"^\d{4}$")
RECORD = ["final", "date", "plan", "calls", "minutes"]
# A view's records add the daily budget after their day (null for a final record).
VIEW_RECORD = RECORD + ["dailyBudgetMinutes"]
OPENING = ["formatVersion", "programVersion", "view"]

problems = []


def fail(where, text):
    problems.append(f"{where}: {text}")


def expect_keys(where, obj, keys):
    if not isinstance(obj, dict):
        fail(where, f"not an object: {obj!r}")
        return False
    if list(obj) != keys:
        fail(where, f"fields {list(obj)}, expected {keys}")
        return False
    return True


def is_count(value, nullable=False):
    if value is None:
        return nullable
    return isinstance(value, int) and not isinstance(value, bool) and value >= 0


def last_day(year, month):
    if month == 2:
        leap = year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)
        return 29 if leap else 28
    return 30 if month in (4, 6, 9, 11) else 31


def check_record(where, record, period=None, keys=RECORD):
    if not expect_keys(where, record, keys):
        return
    if "dailyBudgetMinutes" in keys:
        if not is_count(record["dailyBudgetMinutes"], nullable=True):
            fail(where, f"dailyBudgetMinutes {record['dailyBudgetMinutes']!r}")
        if record["final"] and record["dailyBudgetMinutes"] is not None:
            fail(where, "a daily budget beside final totals")
    if not isinstance(record["final"], bool):
        fail(where, "final is no truth value")
    if not isinstance(record["date"], str) or not DATE.match(record["date"]):
        fail(where, f"date {record['date']!r}")
        return
    if not isinstance(record["plan"], str):
        fail(where, "plan is no text")
    for name in ("calls", "minutes"):
        if not is_count(record[name]):
            fail(where, f"{name} {record[name]!r}")
    year, month, day = (int(part) for part in record["date"].split("-"))
    if record["final"] and day != last_day(year, month):
        fail(where, f"a final record dated {record['date']}, not its month's last day")
    if period is not None and record["date"][:7] != period:
        fail(where, f"dated {record['date']} in the row of {period}")


def check_opening(obj, view, version):
    if obj.get("formatVersion") != 2:
        fail(view, f"formatVersion {obj.get('formatVersion')!r}")
    if not isinstance(obj.get("programVersion"), str) or (version and obj["programVersion"] != version):
        fail(view, f"programVersion {obj.get('programVersion')!r}, expected {version!r}")
    if obj.get("view") != view:
        fail(view, f"view {obj.get('view')!r}")


def check_view_json(obj, view, version):
    figures = (["usageMinutes", "projectedMinutes", "dailyBudgetMinutes"] if view == "month"
               else ["totalMinutes", "averageMinutes"])
    keys = OPENING + ["period"] + (["final"] if view == "month" else []) + ["records"] + figures + ["axisMaxMinutes"]
    if not expect_keys(view, obj, keys):
        return
    check_opening(obj, view, version)
    if not (MONTH if view == "month" else YEAR).match(obj["period"]):
        fail(view, f"period {obj['period']!r}")
    for index, record in enumerate(obj["records"]):
        check_record(f"{view} record {index}", record, obj["period"] if view == "month" else None, VIEW_RECORD)
    empty = not obj["records"]
    for name in figures + ["axisMaxMinutes"]:
        value = obj[name]
        if empty and value is not None:
            fail(view, f"{name} is {value!r} without records")
        if not empty and not is_count(value, nullable=name in ("projectedMinutes", "dailyBudgetMinutes")):
            fail(view, f"{name} {value!r}")
    if view == "month" and obj["records"]:
        if obj["final"] != obj["records"][-1]["final"]:
            fail(view, "the month's final is not its last record's")
        if obj["usageMinutes"] != obj["records"][-1]["minutes"]:
            fail(view, "usageMinutes is not the last record's minutes")
        if obj["final"] != (obj["projectedMinutes"] is None):
            fail(view, "a projection beside final totals, or none for a running month")
        if obj["dailyBudgetMinutes"] != obj["records"][-1]["dailyBudgetMinutes"]:
            fail(view, "dailyBudgetMinutes is not the last record's")


def check_history_json(obj, version):
    if not expect_keys("history", obj, OPENING + ["years"]):
        return
    check_opening(obj, "history", version)
    previous = ""
    for year in obj["years"]:
        where = f"history year {year.get('period')}"
        if not expect_keys(where, year, ["period", "final", "calls", "totalMinutes", "averageMinutes", "months"]):
            continue
        if not YEAR.match(year["period"]) or year["period"] <= previous:
            fail(where, "period out of order or malformed")
        previous = year["period"]
        graph = [year["final"], year["calls"], year["totalMinutes"], year["averageMinutes"]]
        if any(value is None for value in graph) and any(value is not None for value in graph):
            fail(where, "some yearly figures null, others not")
        month_before = ""
        for month in year["months"]:
            mwhere = f"history month {month.get('period')}"
            if not isinstance(month, dict) or list(month)[:1] != ["period"]:
                fail(mwhere, "no period first")
                continue
            period = month.pop("period")
            if not MONTH.match(period) or not period.startswith(year["period"]) or period <= month_before:
                fail(mwhere, "period out of order or not of its year")
            month_before = period
            check_record(mwhere, month, period)


def check_csv(path, kind):
    with open(path, newline="", encoding="utf-8") as file:
        rows = list(csv.reader(file))
    if not rows:
        fail(kind, "empty")
        return
    header = rows[0]
    if kind == "view-csv":
        expected = VIEW_RECORD
    else:
        expected = ["kind", "period"] + RECORD + ["totalMinutes", "averageMinutes"]
    if header != expected:
        fail(kind, f"header {header}, expected {expected}")
        return
    for number, row in enumerate(rows[1:], start=2):
        where = f"{kind} line {number}"
        if len(row) != len(header):
            fail(where, f"{len(row)} fields, the header has {len(header)}")
            continue
        fields = dict(zip(header, row))
        if kind == "history-csv" and fields["kind"] == "year":
            if not YEAR.match(fields["period"]) or fields["date"] or fields["plan"] or fields["minutes"]:
                fail(where, f"a year row {row}")
            figures = [fields["final"], fields["calls"], fields["totalMinutes"], fields["averageMinutes"]]
            if any(figures) and not all(figures):
                fail(where, "some yearly figures empty, others not")
            continue
        if kind == "history-csv":
            if fields["kind"] != "month" or fields["totalMinutes"] or fields["averageMinutes"]:
                fail(where, f"a month row {row}")
                continue
        if fields["final"] not in ("true", "false") or not fields["calls"].isdigit() or not fields["minutes"].isdigit():
            fail(where, f"values {row}")
            continue
        record = {"final": fields["final"] == "true", "date": fields["date"], "plan": fields["plan"],
                  "calls": int(fields["calls"]), "minutes": int(fields["minutes"])}
        keys = RECORD
        if kind == "view-csv":
            budget = fields["dailyBudgetMinutes"]
            if budget and not budget.isdigit():
                fail(where, f"dailyBudgetMinutes {budget!r}")
                continue
            record["dailyBudgetMinutes"] = int(budget) if budget else None
            keys = VIEW_RECORD
        check_record(where, record, fields.get("period"), keys)


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    kind, path = sys.argv[1], sys.argv[2]
    version = sys.argv[3] if len(sys.argv) == 4 else None
    if kind.endswith("-csv"):
        check_csv(path, kind)
    else:
        with open(path, encoding="utf-8") as file:
            obj = json.load(file)
        if kind == "history-json":
            check_history_json(obj, version)
        else:
            check_view_json(obj, kind.removesuffix("-json"), version)
    for problem in problems:
        print(f"{path}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
