"""A frame's rows as a researcher's table holds them: any text a cell holds is that row's error, never the
frame's; the answer's columns never collide with the input's; names are categoricals; the birth each row
was cast for is in its columns; notices are warnings, each once; Ctrl+C stops it between two births."""
import datetime
import os
import signal
import subprocess
import sys
import time
import warnings

import pandas as pd
import pytest

import kalomithra
from births import generated_births

BIRTH = {"date": "1962-02-04", "time": "05:00:07.123", "zone": "+5:30", "place": "New Delhi"}
DELHI = dict(BIRTH, name="A")


def births_with(**cells):
    """Births of Delhi 1962, one row with the cells given."""
    rows = [dict(DELHI, name=f"R{i}") for i in range(6)]
    rows[3].update(cells)
    return pd.DataFrame(rows)


@pytest.mark.parametrize(
    "column, text, words",
    [
        ("place", "bad\udc80", "lone surrogate"),
        ("date", "1962\udcff-02-04", "lone surrogate"),
        ("place", "Chen\0nai", "NUL character"),
        ("zone", "+5:30\0", "NUL character"),
        ("time", "x" * 1_000_000 + "\udc80", "lone surrogate"),
    ],
    ids=["surrogate_place", "surrogate_date", "nul_place", "nul_zone", "long"],
)
def test_a_cell_the_program_cannot_read_whole_is_its_rows_error(column, text, words):
    table = kalomithra.frame(births_with(**{column: text}))
    errors = table["error"].tolist()
    assert errors[3].startswith(f"{column}: ") and words in errors[3]
    assert len(errors[3]) < 400
    assert errors[:3] + errors[4:] == [""] * 5
    assert pd.isna(table["sun_longitude"][3]) and table["sun_longitude"][4] == table["sun_longitude"][0]


def test_a_bad_text_outside_the_birth_is_kept_as_it_is():
    table = kalomithra.frame(births_with(name="bad\udc80", cohort="x\0y"))
    assert (table["error"] == "").all()
    assert table["name"][3] == "bad\udc80" and table["cohort"][3] == "x\0y"


def test_a_cell_of_another_type_is_its_rows_error():
    table = kalomithra.frame(births_with(place=["New Delhi"]))
    assert table["error"][3] == "place: expected a text; got list ['New Delhi']"


def test_numbers_stand_for_coordinates_and_zones():
    table = pd.DataFrame({"date": ["1962-02-04"], "time": ["05:00:07.123"], "zone": [5.5], "lon": [77.2], "lat": [28.6]})
    texts = table.astype(str).assign(zone="+5:30")
    pd.testing.assert_frame_equal(kalomithra.frame(table).iloc[:, 5:], kalomithra.frame(texts).iloc[:, 5:])


def test_input_columns_named_as_the_answers_are_refused_by_name():
    births = generated_births(3).assign(error="", sun_longitude=0.0)
    with pytest.raises(ValueError, match='the columns "sun_longitude", "error" are also the answer'):
        kalomithra.frame(births)


def test_the_birth_columns_give_the_moment_and_place_each_row_used():
    # The Julian day of 1962-02-04 05:00:07.123 at +5:30, counted from J2000.0 (JD 2451545.0, 2000-01-01
    # 12:00 UT) by Python's own calendar; Delhi's coordinates as the atlas gives them to the second.
    universal = datetime.datetime(1962, 2, 4, 5, 0, 7, 123000) - datetime.timedelta(hours=5, minutes=30)
    julian_day = 2451545.0 + (universal - datetime.datetime(2000, 1, 1, 12)).total_seconds() / 86400
    row = kalomithra.frame(pd.DataFrame([DELHI])).iloc[0]
    assert row["birth_place"] == "New Delhi, Delhi, India"
    assert row["birth_zone"] == 5.5
    assert row["birth_julian_day"] == pytest.approx(julian_day, abs=1e-8)
    assert (row["birth_longitude"], row["birth_latitude"]) == pytest.approx((77.22445, 28.63576), abs=1 / 3600)


def test_names_are_categoricals_of_every_sign_and_nakshatra_in_order():
    table = kalomithra.frame(generated_births(50), ["bodies", "vargas", "dasa"], vargas="D-9", levels=2,
                             at="2026-12-12")
    chart = kalomithra.chart(**BIRTH, bodies="all")
    signs = {body["sign"]["index"]: body["sign"]["name"] for body in chart["bodies"] if not body.get("empty")}
    nakshatras = {body["nakshatra"]["index"]: body["nakshatra"]["name"] for body in chart["bodies"]
                  if not body.get("empty")}
    for column in ("sun_sign", "moon_sign", "sun_d9"):
        assert isinstance(table[column].dtype, pd.CategoricalDtype)
        assert len(table[column].cat.categories) == 12
        assert all(table[column].cat.categories[index] == name for index, name in signs.items())
    assert len(table["moon_nakshatra"].cat.categories) == 27
    assert all(table["moon_nakshatra"].cat.categories[index] == name for index, name in nakshatras.items())
    assert isinstance(table["dasa_1"].dtype, pd.CategoricalDtype) and table["dasa_1"].notna().all()
    assert table["moon_pada"].dtype == "Int8" and table["moon_retrograde"].dtype == "boolean"
    assert table["error"].dtype == object


# Each kind of answer column by the end of its name: its dtype and the bytes a row its values need (a
# name its categorical's code, a pada, house or flag its value and its missing mark).
COLUMN_KINDS = [
    (("_sign", "_nakshatra", "_lord", "_dignity", "_d9", "birth_place", "dasa_1", "dasa_2"), "category", 1),
    (("_longitude", "_latitude", "_speed", "_declination", "_zone", "_julian_day"), "float64", 8),
    (("_pada", "_house", "_orb"), "Int8", 2),
    (("_retrograde", "_combust", "_war_wins", "_war_loses"), "boolean", 2),
]


def test_each_column_takes_the_bytes_its_values_need():
    births = generated_births(2000)
    table = kalomithra.frame(births, ["bodies", "vargas", "dasa"], vargas="D-9", levels=2, at="2026-12-12")
    # What the last 1,500 rows add, so that a categorical's own names, the same for any number of rows,
    # cancel out; deep, as a Python text in a cell would count.
    whole, first = (part.memory_usage(deep=True, index=False) for part in (table, table.iloc[:500]))
    per_row = (whole - first) / 1500
    answer = [column for column in table.columns if column not in births.columns and column != "error"]
    for column in answer:
        _, dtype, size = next(kind for kind in COLUMN_KINDS if column.endswith(kind[0]))
        assert str(table[column].dtype) == dtype, column
        assert per_row[column] <= size, column
    # The error: a reference a row, the empty text shared (deep counts it in every row).
    assert per_row["error"] <= 8 + sys.getsizeof("")
    # The body table's columns, as a frame of the bodies alone gives them: a million births in 1.4 GB.
    bodies = [column for column in answer if not column.endswith("_d9") and not column.startswith("dasa_")]
    assert per_row[bodies + ["error"]].sum() <= 1_400


def test_a_notice_is_a_warning_once_per_distinct_place(capfd):
    births = pd.DataFrame([dict(DELHI, place=place) for place in ["Springfield"] * 30 + ["Chennai"] * 5 +
                           ["Portland"] * 30])
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        table = kalomithra.frame(births)
    told = [str(warning.message) for warning in caught if warning.category is kalomithra.KalomithraWarning]
    assert len(told) == 2
    assert told[0].startswith('kalomithra: place: "Springfield" names several places; took the most populous')
    assert told[1].startswith('kalomithra: place: "Portland" names several places')
    assert (table["error"] == "").all()
    assert capfd.readouterr().err == ""


def test_a_notice_of_a_function_is_a_warning(capfd):
    with pytest.warns(kalomithra.KalomithraWarning, match='"Springfield" names several places'):
        kalomithra.chart(**dict(BIRTH, place="Springfield"))
    assert capfd.readouterr().err == ""


def test_ctrl_c_stops_a_frame_between_births_and_the_next_goes_on():
    small = generated_births(300)
    start = time.perf_counter()
    kalomithra.frame(small)
    # Births enough for a minute at least, were the frame not stopped.
    births = pd.concat([small] * int(60 / (time.perf_counter() - start) + 1), ignore_index=True)
    # Python's own Ctrl+C handler, whatever the process that started the tests left (a background job
    # ignores SIGINT), put back after. The signal comes from another process, as a terminal's does: a
    # thread of this one would wait for the GIL the frame holds.
    before = signal.signal(signal.SIGINT, signal.default_int_handler)
    try:
        sender = subprocess.Popen(["sh", "-c", f"sleep 1; kill -INT {os.getpid()}"])
        started = time.perf_counter()
        with pytest.raises(KeyboardInterrupt):
            kalomithra.frame(births)
        sender.wait()
    finally:
        signal.signal(signal.SIGINT, before)
    # Stopped well before the frame's end.
    assert time.perf_counter() - started < 20
    pd.testing.assert_frame_equal(kalomithra.frame(small.head(3)), kalomithra.frame(small).head(3))


def test_a_call_from_a_signal_handler_during_a_frame_is_refused_and_the_frame_keeps_its_ayanamsa():
    births = generated_births(400)
    expected = kalomithra.frame(births, ayanamsa="lahiri")
    outcomes = []
    handling = []

    def handler(signum, frame):
        # A signal that comes while the handler's own call runs is let go: it would nest handlers.
        if handling:
            return
        handling.append(True)
        try:
            outcomes.append(kalomithra.chart(**BIRTH, ayanamsa="raman"))
        except RuntimeError as refused:
            outcomes.append(refused)
        finally:
            handling.pop()

    # A timer's signal every few milliseconds, its handler run between two births.
    before = signal.signal(signal.SIGALRM, handler)
    try:
        signal.setitimer(signal.ITIMER_REAL, 0.005, 0.005)
        table = kalomithra.frame(births, ayanamsa="lahiri")
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, before)
    pd.testing.assert_frame_equal(table, expected)
    # A signal that came while the frame's Python code ran, before or after its births, lets the handler's
    # call run whole; one that came between two births is refused.
    refused = [outcome for outcome in outcomes if isinstance(outcome, RuntimeError)]
    assert refused, "no signal came between two births"
    for outcome in refused:
        assert "while another call of the package was running in the same thread" in str(outcome)
    # Once the frame is done, the same call is made.
    assert kalomithra.chart(**BIRTH, ayanamsa="raman")["bodies"]


@pytest.mark.parametrize("sections", [["bodies"], ["bodies", "panchanga"]], ids=["bodies_alone", "from_the_line"])
def test_each_body_has_what_it_stands_in_as_the_chart_gives_it(sections):
    row = kalomithra.frame(pd.DataFrame([DELHI]), sections).iloc[0]
    chart = kalomithra.chart(**BIRTH)
    for body in chart["bodies"]:
        column = body["name"].lower().replace(" ", "_")
        assert row[f"{column}_house"] == body["house"], column
        assert row[f"{column}_sub_lord"] == body["sub_lord"]["name"], column
        if "dignity" not in body:
            assert f"{column}_dignity" not in row.index
            continue
        assert row[f"{column}_dignity"] == body["dignity"], column
        for number in ("speed", "latitude", "declination"):
            assert row[f"{column}_{number}"] == body[number], (column, number)
        combust = row[f"{column}_combust"]
        assert pd.isna(combust) if body["combust"] is None else combust == body["combust"], column
        orb = row[f"{column}_combustion_orb"]
        assert pd.isna(orb) if body["combustion_orb"] is None else orb == body["combustion_orb"], column
        assert row[f"{column}_war_wins"] == body["planetary_war"]["wins"], column
    # Within their orbs of the Sun (Surya Siddhanta: Jupiter 11 degrees, Mercury 12 while retrograde),
    # Jupiter, 3.7 degrees from it, and the retrograde Mercury, 3.5, are combust; the Moon, 14.3 from it
    # with an orb of 12, is not (swetest -bj2437699.4792491 -ut -p0125 -sid1).
    assert row["jupiter_combust"] and row["mercury_combust"] and not row["moon_combust"]
    assert row["mercury_combustion_orb"] == 12 and row["jupiter_combustion_orb"] == 11
