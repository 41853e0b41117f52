"""Each function answers the object the command line writes as JSON for the same options."""
import pytest

import kalomithra
from conftest import program_json, program_message

DELHI_1962 = dict(date="1962-02-04", time="05:00:07.123", zone="+5:30", place="New Delhi")
BIRTHS = [
    DELHI_1962,
    # West and south of Greenwich, given by coordinates, in summer time.
    dict(date="1990-05-15", time="10:15", zone="-3:00", lon=-46.6333, lat=-23.55),
    # Before the zones were standard, at a place far north.
    dict(date="1879-03-14", time="23:59:59", zone="+0:40", lon=18.95, lat=69.65),
]


@pytest.mark.parametrize("birth", BIRTHS, ids=["delhi", "sao_paulo", "tromso"])
def test_chart_of_every_section_equals_the_command_lines_json(birth):
    options = dict(birth, sections="all", bodies="all", vargas="all", levels=3)
    answer = kalomithra.chart(**options)
    assert answer == program_json("chart", options)
    assert {"bodies", "houses", "vargas", "shadbala", "ashtakavarga", "dasa"} <= set(answer)


@pytest.mark.parametrize(
    "command, options",
    [
        ("dasa", dict(DELHI_1962, dasa="chara dasa", levels=2)),
        ("dasa", dict(DELHI_1962, at="2030-01-01", levels=3)),
        ("dasa", dict(list=True)),
        ("panchanga", dict(date="2026-12-12", place="New Delhi", month=True)),
        ("year", dict(DELHI_1962, age=30, sections="bodies,vargas", vargas="D-9")),
        ("match", dict(DELHI_1962, partner_date="1965-11-02", partner_time="6:40", partner_place="Chennai",
                       first_is="bride")),
        ("eclipses", dict(date="2026-01-01", place="New Delhi", to="2028-01-01")),
        ("ephemeris", dict(date="2027-01-01", place="London, United Kingdom")),
        ("transits", dict(DELHI_1962, from_="2027-01-01", to="2027-04-01")),
    ],
    ids=lambda value: value if isinstance(value, str) else None,
)
def test_each_command_equals_the_command_lines_json(command, options):
    assert getattr(kalomithra, command)(**options) == program_json(command, options)


@pytest.mark.parametrize("zone", ["lmt", "+0:34:39", "+5:30:00", "-4:00"])
def test_a_zone_typed_as_the_program_writes_it_or_as_lmt(zone):
    options = dict(date="2000-01-01", time="12:00", zone=zone, place="Porbandar", sections="bodies")
    answer = kalomithra.chart(**options)
    assert answer == program_json("chart", options)
    if zone == "lmt":
        # The place's own mean time: its longitude / 15.
        assert answer["birth"]["zone"] == pytest.approx(answer["birth"]["longitude"] / 15, abs=1e-6)
        assert answer["birth"]["zone_abbreviation"] == "LMT"


def test_places_equal_the_command_lines_json():
    assert kalomithra.places("Delhi") == program_json("places", {}, "Delhi")


def test_settings_apply_to_their_call_alone():
    nodes = dict(DELHI_1962, settings={"TrueNodes": 1})
    assert kalomithra.chart(**nodes) == program_json("chart", nodes)
    assert kalomithra.chart(**DELHI_1962) == program_json("chart", DELHI_1962)


@pytest.mark.parametrize(
    "options",
    [
        dict(DELHI_1962, date="1990-13-15"),
        dict(DELHI_1962, place="Nowhere At All"),
        dict(DELHI_1962, settings={"TrueNode": 1}),
        dict(DELHI_1962, sections="bodies,stars"),
        dict(DELHI_1962, levels=9),
    ],
    ids=["date", "place", "setting", "section", "levels"],
)
def test_a_bad_argument_raises_the_command_lines_message(options):
    with pytest.raises(ValueError) as raised:
        kalomithra.chart(**options)
    assert str(raised.value) == program_message("chart", options)


def test_the_command_lines_own_options_are_refused():
    with pytest.raises(ValueError, match="--format"):
        kalomithra.chart(**DELHI_1962, format="csv")


def test_transits_find_the_suns_entry_where_swetest_does():
    """Makara Sankranti of 2027: the Sun's sidereal (Lahiri) longitude reaches 270 degrees at 2461420.147394
    UT, where swetest -ut -p0 -sid1 -true steps across it, halved to a millisecond."""
    answer = kalomithra.transits(**DELHI_1962, from_="2027-01-10", to="2027-01-20", ayanamsa="lahiri")
    entry = next(row for row in answer["transits"]
                 if row["kind"] == "sign_entry" and row["body"]["name"] == "Sun" and row["sign"]["name"] == "Capricorn")
    assert abs(entry["moment"]["julian_day"] - 2461420.147394) < 2 / 86400
    assert entry["moment"]["date"] == "2027-01-14" and entry["moment"]["zone"] == 5.5
