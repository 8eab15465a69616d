#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/.

Each seed is a short program of calls, encoded the way fuzz/fuzz_input.h reads bytes, so the seeds
start the search from charts, axes, lists and dates that mean something. Run it again after a
change to the order in which a target reads its input.
"""

import math
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent


class Seed:
    """Bytes in the layout QJ_FuzzInput reads."""

    def __init__(self):
        self.data = bytearray()

    def byte(self, value):
        self.data.append(value & 0xFF)
        return self

    def bool(self, value):
        return self.byte(1 if value else 0)

    def raw_int(self, value):
        self.data += struct.pack(">I", value & 0xFFFFFFFF)
        return self

    def int_in(self, lo, hi, value):
        assert lo <= value <= hi
        if hi - lo + 1 <= 256:
            return self.byte(value - lo)
        return self.raw_int(value - lo)

    def any_int(self, value):
        return self.byte(3).raw_int(value)

    def any_double(self, value):
        return self.byte(5).data.extend(struct.pack(">d", value)) or self

    def day_number(self, value):
        whole = math.floor(value)
        return self.int_in(-2, 3652062, whole).byte(int((value - whole) * 256))

    def text(self, value, max_length):
        encoded = value.encode()
        assert len(encoded) <= max_length
        self.byte(len(encoded))
        self.data += encoded
        return self


def write(target, name, seed):
    folder = CORPUS / target
    folder.mkdir(exist_ok=True)
    (folder / name).write_bytes(bytes(seed.data))


# Day numbers of some dates (day 1 is 1 January of year 1).
DAY_1995_03_15 = 728367
DAY_1999_02_10 = 729795
DAY_1999_12_10 = 730098


def calendar_seeds():
    def day(seed, number):
        return seed.bool(True).byte(0).int_in(-1, 3652061, number)

    def date_text(seed, text):
        return seed.bool(True).byte(2).text(text, 16)

    def month_text(seed, text):
        return seed.bool(True).byte(3).text(text, 6)

    write("calendar", "days", day(day(day(Seed(), 1), 719163), 3652059))
    write("calendar", "texts", date_text(date_text(date_text(Seed(), "29-Feb-2000"), "31-Apr-2000"), "05-Mar-999"))
    write("calendar", "months", month_text(month_text(Seed(), "Dec"), "jan"))
    write("calendar", "month_lengths", Seed().bool(True).byte(4).bool(True).int_in(-1, 12, 1).bool(True)
          .int_in(-1, 10001, 1900))
    write("calendar", "other_format", Seed().bool(False).any_int(2).byte(2).text("01-Jan-2000", 16))


def list_seeds():
    def add_int(seed, slot, value):
        return seed.byte(0).byte(slot).byte(0).any_int(value)

    def add_text(seed, slot, text):
        return seed.byte(3).byte(slot).byte(0).byte(1).text(text, 40)

    ints = add_int(add_int(add_int(Seed(), 0, 1), 0, -7), 0, 2147483647)
    write("list", "ints", ints)
    write("list", "texts", add_text(add_text(Seed(), 1, "Jan"), 1, "2000"))
    # Copy, assign, self-assign, then clean.
    copies = add_text(add_int(Seed(), 0, 5), 1, "five")
    copies.byte(6).byte(0).byte(1).byte(7).byte(2).byte(1).byte(7).byte(1).byte(1).byte(5).byte(0).byte(0)
    write("list", "copies", copies)
    # A list made with initial ints and a growth step of 1, then one more element.
    made = Seed().byte(8).byte(2).byte(0).byte(0).int_in(-3, 24, 3).byte(1).bool(True).int_in(-2, 300, 1)
    for value in (4, 5, 6):
        made.any_int(value).text("", 12).byte(1)
    write("list", "constructed", add_int(made, 2, 9))


def drawing(seed):
    """The recording device's text metrics (14 high, 8 wide) and a text scale divisor of 1."""
    return seed.int_in(-2, 40, 14).int_in(-2, 20, 8).int_in(-1, 4, 1)


def draw_axis(seed, vertical, side, vertical_text):
    seed.int_in(-1, 2, vertical).int_in(-1, 2, side).int_in(-1, 2, vertical_text)
    seed.bool(True).int_in(-100, 1000, 40).bool(True).int_in(-100, 1000, 200)
    seed.any_int(0).any_int(7).int_in(-2, 8, 1).bool(True).int_in(-10, 10, 4).int_in(-1, 2, 0)
    return seed


def numeric_axis_seeds():
    cases = {
        "zero_to_ten": (300, 0.0, 10.0, 2),
        "three_to_97": (400, 3.0, 97.0, 1),
        "negative": (400, -250.0, -20.0, 5),
        "mixed_signs": (200, -1.0, 1.0, 2),
        "tenths": (300, 0.0, 0.3, 1),
        "huge_range": (500, -1e308, 1e308, 1),
        "denormal": (100, 0.0, 5e-324, 1),
        "reversed": (300, 10.0, 0.0, 1),
        "nan": (300, math.nan, 1.0, 1),
    }
    for name, (length, low, high, per_mark) in cases.items():
        seed = drawing(Seed()).bool(True).int_in(-2, 2000, length).any_double(low).any_double(high)
        seed.byte(1).int_in(-2, 10, per_mark).byte(1)
        seed.bool(False)
        write("numeric_axis", name, draw_axis(seed, 1, 0, 0))


def date_axis_seeds():
    cases = {
        "years": (450, DAY_1995_03_15, 2, 8),
        "months": (300, DAY_1999_02_10, 1, 160),
        "days": (400, DAY_1999_12_10, 0, 41),
    }
    for name, (length, first, span_kind, span) in cases.items():
        seed = drawing(Seed()).bool(True).int_in(-2, 2000, length).bool(True).day_number(first)
        if span_kind == 0:
            seed.byte(0).int_in(-2, 70, span).byte(0)
        elif span_kind == 1:
            seed.byte(2).int_in(0, 800, span)
        else:
            seed.byte(4).int_in(0, 300, span)
        seed.any_int(1)
        write("date_axis", name, draw_axis(seed, 0, 0, 0))
    write("date_axis", "one_day", drawing(Seed()).bool(True).int_in(-2, 2000, 200).bool(True)
          .day_number(1000.0).byte(0).int_in(-2, 70, 0).byte(128).any_int(1))
    write("date_axis", "negative", drawing(Seed()).bool(True).int_in(-2, 2000, 200).bool(False)
          .any_double(-1.0).byte(2).int_in(0, 800, 30).any_int(1))


def chart_seeds():
    def start(seed, points):
        return seed.int_in(-1, 4, 1).int_in(0, 48, points)

    def clip(seed, left, top, width, height):
        return seed.byte(0).bool(True).int_in(-20, 60, left).int_in(-20, 60, top) \
            .bool(True).int_in(-3, 80, width).bool(True).int_in(-3, 60, height)

    def set_colors(seed, marker_type, connector_type, marker_size):
        return seed.byte(2).int_in(0, 1, 0).bool(True).int_in(-1, 40, 15).bool(True).int_in(-1, 19, marker_type) \
            .int_in(-1, 2, connector_type).bool(True).int_in(-4, 30, marker_size).int_in(0, 1, 1) \
            .bool(True).int_in(-2, 8, 1)

    def small_values(seed, values):
        seed.byte(1).any_double(0.0)
        for value in values:
            seed.int_in(-20, 20, value)
        return seed

    def calc_scale(seed, values, dimension, reset, pad, stacked):
        seed.byte(7).int_in(-1, 48, len(values))
        small_values(seed, values)
        return seed.int_in(-1, 2, dimension).int_in(0, 2, reset).int_in(-1, 2, pad).bool(stacked)

    def axis(seed, axis_type, label_kind):
        return seed.byte(9).bool(True).int_in(0, 3, axis_type).bool(True).int_in(-1, 5, 1).int_in(-1, 2, 0) \
            .int_in(-1, 2, label_kind)

    def draw_axes(seed, grid_style):
        return seed.byte(10).bool(True).int_in(-1, 40, 0).bool(True).int_in(-1, 40, 0) \
            .bool(True).int_in(-1, 6, grid_style).bool(True).int_in(-1, 40, 7).int_in(-2, 6, 1) \
            .bool(True).int_in(-2, 10, 3).bool(True).int_in(0, 15, 15).int_in(-1, 2, 0)

    def plot(seed, series, xs, ys, gaps=()):
        seed.byte(11).bool(True).int_in(-1, 45, series).int_in(-1, 48, len(xs))
        small_values(seed, xs)
        if gaps:
            seed.byte(2).any_double(ys[0]).any_double(1.0)
            for i in range(len(ys)):
                seed.byte(0 if i in gaps else 200)
        else:
            small_values(seed, ys)
        return seed.byte(1).byte(1)

    xs = [0, 1, 2, 3, 4, 5]
    ys = [3, -2, 5, 1, 0, 4]

    line = start(Seed(), 6)
    clip(line, 10, 4, 80, 50)
    set_colors(line, 1, 1, 6)
    calc_scale(line, xs, 0, 1, 0, False)
    calc_scale(line, ys, 1, 1, 0, False)
    axis(line, 0, 0)
    axis(line, 1, 0)
    draw_axes(line, 2)
    plot(line, 0, xs, ys)
    line.byte(13).bool(True).int_in(-1, 40, 12).int_in(-2, 6, 1)
    write("chart", "line_with_axes", line)

    bars = start(Seed(), 6)
    clip(bars, 10, 4, 80, 50)
    set_colors(bars, 15, 0, 8)
    calc_scale(bars, xs, 0, 1, 0, False)
    calc_scale(bars, ys, 1, 1, 1, False)
    calc_scale(bars, [-1, 1, 2, -3, 0, 2], 1, 0, 1, False)
    axis(bars, 0, 0)
    axis(bars, 1, 0)
    draw_axes(bars, -1)
    plot(bars, 0, xs, ys)
    plot(bars, 1, xs, [-1, 1, 2, -3, 0, 2])
    write("chart", "clustered_3d_bars", bars)

    stacked = start(Seed(), 6)
    clip(stacked, 10, 4, 80, 50)
    set_colors(stacked, 16, 0, 8)
    calc_scale(stacked, xs, 0, 1, 0, False)
    calc_scale(stacked, ys, 1, 1, 0, True)
    stacked.byte(8).int_in(-1, 48, 6)
    small_values(stacked, ys)
    calc_scale(stacked, [2, 2, -1, 3, 1, -2], 1, 0, 0, True)
    plot(stacked, 0, xs, ys)
    plot(stacked, 1, xs, [2, 2, -1, 3, 1, -2])
    write("chart", "stacked_bars", stacked)

    gaps = start(Seed(), 6)
    clip(gaps, 10, 4, 80, 50)
    set_colors(gaps, 2, 1, 6)
    gaps.byte(1).any_double(0.0).any_double(0.0).any_double(6.0).any_double(8.0)
    plot(gaps, 3, xs, [1.0] * 6, gaps=(2, 4))
    write("chart", "nonfinite_gaps", gaps)

    empty = start(Seed(), 3)
    clip(empty, 20, 20, -1, 10)
    set_colors(empty, 18, 1, 4)
    calc_scale(empty, [1, 2, 3], 1, 1, 0, False)
    plot(empty, 0, [0, 1, 2], [1, 2, 3])
    write("chart", "empty_plot_area", empty)


def csv_seeds():
    # Two option bytes (header, delimiter, read size; x and y column), then the table itself.
    tables = {
        "numbers": (0, 0, b"x,y\n1,2\n3,4\n"),
        "dates": (0, 0, b'when,a,b\r\n2024-01-05,1,"2"\r\n2024-01-06T10:00,NA,3\r\n'),
        "quoted": (2, 4, b'"na,me";b\n"x ""y""";1\n"multi\nline";-\n'),
        "categories": (1, 0, b"red\t1\ngreen\t2\nred\t3\n"),
        "short_row": (0xF0, 0x0C, b"\xef\xbb\xbfx,y,z\n1,2,3\n4,5\n"),
    }
    for name, (choice, columns, table) in tables.items():
        seed = Seed()
        seed.data += bytes([choice, columns]) + table
        write("csv", name, seed)


def scales_seeds():
    def request(name, iso, kind, low, high, length, horizontal=True, categories=(), per_byte=7, height=13):
        seed = Seed().text(iso, 40).byte(kind).bool(False).any_double(low).bool(False).any_double(high)
        seed.bool(True).int_in(-2, 3000, length).bool(horizontal)
        if kind == 2:
            seed.int_in(0, 60, len(categories))
            for category in categories:
                seed.text(category, 24)
        write("scales", name, seed.int_in(-2, 30, per_byte).int_in(-5, 40, height))

    request("linear", "2024-03-05", 0, 0.0, 1.0, 400)
    request("hundred_millions", "2024-03-05T14:30", 0, 1e8, 1.4e8, 351)
    request("log_extremes", "2024-03-05 14:30:15Z", 1, 1e-300, 1e300, 480, horizontal=False)
    request("categories", "1900-02-29", 2, 0.0, 0.0, 300, categories=("Administration", "Sales", "Research"))
    request("calendar_hours", "2024-13-01", 3, 738950.25, 738951.75, 700)


def png_deflate_seeds():
    # A piece-size byte and a repeat byte, then the data; bytes of 0x80 and above repeat.
    def seed(piece, repeat, data):
        made = Seed().byte(piece).byte(repeat)
        made.data += data
        return made

    rows = bytes([2] + [0] * 60 + [2] + [0x85] * 30 + [1, 2, 3] * 10)
    write("png_deflate", "filtered_rows", seed(3, 40, rows))
    write("png_deflate", "noise", seed(0, 0, bytes((i * 97 + 13) % 256 for i in range(600))))
    write("png_deflate", "long_runs", seed(255, 63, bytes([0xFF] * 200 + [0x80] * 200)))

def figure_seeds():
    # The setter codes of fuzz_figure.cpp (the byte modulo 20) and the orders of its choices.
    add_series, set_view, set_scale, set_categories, annotate, set_title, set_axis_title = 0, 3, 6, 7, 8, 9, 10
    set_legend, set_grid = 12, 13
    line, points, bars, stacked, bars_3d = 0, 1, 3, 4, 5
    bottom, left = 0, 1
    linear, log10, category, calendar = 0, 1, 2, 3
    best, outside_right = 2, 7

    def start(width, height):
        seed = Seed().int_in(1, 40, 14).int_in(0, 20, 8)
        for side in (width, height):
            seed.byte(1).bool(False).int_in(1, 2000, side)
        return seed

    def value(seed, number):
        return seed.byte(2).any_double(number)

    def values(seed, numbers):
        seed.bool(False)
        value(seed, 0).bool(True)
        for number in numbers:
            value(seed, number)
        return seed

    def run(seed, first, count):
        # From first by 1, with no gaps.
        value(seed.bool(True), first).bool(True)
        for _ in range(count):
            seed.byte(200)
        return seed

    def style(seed, marker=0):
        return seed.bool(False).int_in(0, 13, marker).bool(True).int_in(-4, 40, 0).bool(True).int_in(-2, 12, 2) \
            .byte(1).byte(1).bool(True).byte(1).bool(True)

    def series(seed, name, kind, xs, ys):
        seed.byte(add_series).text(name, 16).byte(kind).byte(1).int_in(0, 24, len(ys)).bool(False)
        values(seed, xs).byte(1)
        return style(values(seed, ys))

    def series_y(seed, name, kind, ys):
        seed.byte(add_series).text(name, 16).byte(kind).byte(1).int_in(0, 24, len(ys)).bool(True)
        return style(values(seed, ys))

    def view(seed, side, low, high):
        seed.byte(set_view).byte(side).bool(True)
        return value(value(seed, low), high)

    lines = start(640, 480).byte(set_title).text("Rainfall", 40).text("per month", 40)
    lines.byte(set_axis_title).byte(left).text("mm", 30).byte(set_legend).byte(best)
    series(lines, "2023", line, [1, 2, 3, 4, 5], [3, 1, 4, 1, 5])
    series(lines, "2024", points, [1, 2, 3, 4, 5], [2, 7, 1, 8, 2])
    write("figure", "lines_with_titles_and_legend", lines)

    grouped = start(500, 300).byte(set_categories).byte(1).int_in(0, 12, 3).text("a", 12).text("b", 12)
    grouped.text("c", 12).bool(True)
    series_y(grouped, "one", bars_3d, [31, 12, -40])
    series_y(grouped, "two", stacked, [22, -8, 35])
    series_y(grouped, "three", stacked, [5, 5, 5])
    write("figure", "grouped_and_stacked_bars", grouped.byte(set_legend).byte(outside_right))

    dates = start(800, 300).byte(set_scale).byte(bottom).byte(calendar)
    dates.byte(add_series).text("daily", 16).byte(line).byte(1).int_in(0, 24, 20).bool(False)
    run(dates, 738000, 20).byte(1)
    style(run(dates, 3, 20))
    write("figure", "calendar_days", dates)

    log = start(400, 400).byte(set_scale).byte(left).byte(log10).byte(set_grid).byte(2)
    series(log, "", points, [1, 2, 3], [1e-5, 1, 1e5])
    write("figure", "log_axis_with_minor_grid", view(log, bottom, 1.5, 1.5 + 1e-9))

    huge = start(640, 480)
    series(huge, "up", line, [1, 2, 3], [0, 1e308, 1.7e308])
    write("figure", "huge_range", huge.byte(annotate).byte(2).any_double(1e300).byte(0).byte(20)
          .text("far away", 24).bool(True))

def theme_seeds():
    # Theme texts as they are: a whole theme as QJ_ThemeText writes it, a partial one with comments
    # and spaces, and one with translucent colours and an empty cycle.
    themes = {
        "print": "# QJ_divo figure theme: role = value\n"
                 "background = #ffffff\nplot_background = none\ntext = #000000\nsecondary_text = #333333\n"
                 "axes = #333333\ngrid = #cccccc\nminor_grid = #e6e6e6\nzero_lines = #666666\n"
                 "legend_frame = #999999\nseries = #000000, #5a5a5a, #8a8a8a, #2d2d2d, #707070, #454545\n"
                 "font_family = Liberation Sans\ntitle_size = 18\naxis_title_size = 14\ntick_label_size = 13\n"
                 "legend_size = 13\nline_width = 2\nmarker_size = 0\n"
                 "series_dashes = solid; 8 4; 2 3; 8 3 2 3; 14 4; 4 2 4 6\n",
        "partial": "# mine\n\n   text\t=  #FFaa00  \r\nplot_background = #101010\nseries_dashes = 4 2 ;solid\n",
        "translucent": "background = #1e1e2280\nseries =\nmarker_size = 512\nfont_family = DejaVu Sans Mono\n",
    }
    for name, text in themes.items():
        seed = Seed()
        seed.data += text.encode()
        write("theme", name, seed)


if __name__ == "__main__":
    calendar_seeds()
    list_seeds()
    numeric_axis_seeds()
    date_axis_seeds()
    chart_seeds()
    csv_seeds()
    scales_seeds()
    png_deflate_seeds()
    figure_seeds()
    theme_seeds()
