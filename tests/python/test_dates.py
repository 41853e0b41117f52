"""Dates, times and zones as Python and pandas hold them: each gives what the command line gives for the
same birth typed as text, an aware one with its own offset, which zoneinfo (the system's zone database
read by Python) tells independently."""
import datetime
import io
from zoneinfo import ZoneInfo

import numpy
import pandas as pd
import pytest

import kalomithra
from conftest import program_json, program_message

DELHI = dict(place="New Delhi")
TYPED = dict(date="1962-02-04", time="05:00:07.123", zone="+5:30", place="New Delhi")
BIRTH_1962 = datetime.datetime(1962, 2, 4, 5, 0, 7, 123000)


def offset_of(moment, zone):
    """The zone's offset at the local moment, as the command line types it ("+5:30")."""
    minutes = int(moment.replace(tzinfo=ZoneInfo(zone)).utcoffset().total_seconds()) // 60
    return f"{'-' if minutes < 0 else '+'}{abs(minutes) // 60}:{abs(minutes) % 60:02d}"


@pytest.mark.parametrize(
    "given",
    [
        dict(DELHI, date=BIRTH_1962, zone="+5:30"),
        dict(DELHI, date=pd.Timestamp(BIRTH_1962), zone="+5:30"),
        dict(DELHI, date=numpy.datetime64("1962-02-04T05:00:07.123"), zone="+5:30"),
        dict(DELHI, date=datetime.date(1962, 2, 4), time=datetime.time(5, 0, 7, 123000), zone="+5:30"),
        # Midnight holds no time of day of its own: the time given stands.
        dict(DELHI, date=pd.Timestamp("1962-02-04"), time="05:00:07.123", zone="+5:30"),
        dict(DELHI, date=BIRTH_1962.replace(tzinfo=ZoneInfo("Asia/Kolkata"))),
        dict(DELHI, date=BIRTH_1962, zone=ZoneInfo("Asia/Kolkata")),
        dict(DELHI, date=BIRTH_1962, zone=datetime.timezone(datetime.timedelta(hours=5, minutes=30))),
        dict(DELHI, date=BIRTH_1962, zone=5.5),
        dict(DELHI, date=BIRTH_1962, zone="Asia/Kolkata"),
    ],
    ids=["datetime", "timestamp", "datetime64", "date_and_time", "midnight_timestamp", "aware", "zoneinfo",
         "timezone", "hours", "iana_name"],
)
def test_a_date_as_a_value_gives_the_typed_births_chart(given):
    assert kalomithra.chart(**given) == program_json("chart", TYPED)


@pytest.mark.parametrize(
    "moment, zone",
    [
        (datetime.datetime(2025, 7, 4, 9, 30), "America/New_York"),
        (datetime.datetime(2025, 1, 4, 9, 30), "America/New_York"),
        (datetime.datetime(1944, 6, 6, 6, 30), "Europe/London"),  # British double summer time
        (datetime.datetime(1943, 3, 1, 12, 0), "Asia/Kolkata"),  # India's war time
    ],
)
def test_an_iana_zone_takes_its_civil_time_at_the_birth(moment, zone):
    birth = dict(date=moment.strftime("%Y-%m-%d"), time=moment.strftime("%H:%M"), lon=-74.0, lat=40.7)
    expected = program_json("chart", dict(birth, zone=offset_of(moment, zone)))
    assert kalomithra.chart(**birth, zone=zone) == expected
    assert kalomithra.chart(**dict(birth, date=moment.replace(tzinfo=ZoneInfo(zone)), time=None)) == expected


def test_a_time_the_clocks_skipped_in_an_iana_zone_is_refused_with_both_offsets():
    skipped = dict(date="2025-03-09", time="02:30", zone="America/New_York", lon=-74.0, lat=40.7)
    with pytest.raises(ValueError) as raised:
        kalomithra.chart(**skipped)
    assert str(raised.value) == program_message("chart", skipped)
    assert "-5:00" in str(raised.value) and "-4:00" in str(raised.value)


@pytest.mark.parametrize("at", [datetime.date(2030, 1, 1), pd.Timestamp("2030-01-01"), datetime.datetime(2030, 1, 1)])
def test_a_dasa_at_a_date_value(at):
    assert kalomithra.dasa(**TYPED, at=at, levels=3) == program_json("dasa", dict(TYPED, at="2030-01-01", levels=3))


BIRTHS_CSV = """name,date,time,zone,place
A,1962-02-04,05:00:07.123,+5:30,New Delhi
B,1990-05-15,10:15,,Chennai
C,1944-06-06,06:30,,London
"""


def frame_of(births, **options):
    return kalomithra.frame(births, ["bodies", "dasa"], levels=2, at=datetime.date(2026, 12, 12), **options)


def answers(table):
    """The frame's answer, without the input's columns."""
    return table.drop(columns=["name", "date", "time", "zone", "place"], errors="ignore").reset_index(drop=True)


def test_a_frame_of_read_csv_with_parse_dates_equals_the_texts_frame():
    texts = pd.read_csv(io.StringIO(BIRTHS_CSV), dtype=str, keep_default_na=False)
    parsed = pd.read_csv(io.StringIO(BIRTHS_CSV), parse_dates=["date"], dtype={"time": str, "zone": str})
    assert parsed["date"].dtype.kind == "M"
    pd.testing.assert_frame_equal(answers(frame_of(parsed)), answers(frame_of(texts)))


def test_a_frame_of_datetime_columns_equals_the_texts_frame():
    texts = pd.read_csv(io.StringIO(BIRTHS_CSV), dtype=str, keep_default_na=False)
    moments = pd.to_datetime(texts["date"] + " " + texts["time"])
    # Naive, the time of day standing for the time column; aware, the zone too.
    naive = pd.DataFrame({"date": moments, "zone": texts["zone"], "place": texts["place"]})
    zones = ["Asia/Kolkata", "Asia/Kolkata", "Europe/London"]
    aware = pd.DataFrame({"date": [moment.tz_localize(zone) for moment, zone in zip(moments, zones)],
                          "time": "", "place": texts["place"]})
    objects = pd.DataFrame({"date": [moment.to_pydatetime() for moment in moments], "time": None,
                            "zone": texts["zone"], "place": texts["place"]})
    expected = answers(frame_of(texts))
    for table in (naive, aware, objects):
        pd.testing.assert_frame_equal(answers(frame_of(table)), expected)


def test_an_aware_column_of_one_zone_takes_each_rows_offset():
    local = pd.Series(pd.to_datetime(["2025-01-15 12:00", "2025-07-15 12:00"]))
    table = pd.DataFrame({"date": local.dt.tz_localize("America/New_York"), "lon": -74.0, "lat": 40.7})
    result = kalomithra.frame(table)
    expected = [moment.replace(tzinfo=ZoneInfo("America/New_York")).utcoffset().total_seconds() / 3600
                for moment in local.dt.to_pydatetime()]
    assert result["birth_zone"].tolist() == expected == [-5.0, -4.0]


def test_a_row_with_a_time_twice_is_that_rows_error():
    table = pd.DataFrame({"date": pd.to_datetime(["1962-02-04 05:00", "1962-02-04"]), "time": ["06:00", "06:00"],
                          "zone": "+5:30", "place": "New Delhi"})
    result = kalomithra.frame(table)
    assert result["error"][0].startswith("time: cannot go with the date '1962-02-04 05:00:00'")
    assert result["error"][1] == ""
