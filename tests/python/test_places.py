"""Places as people type them, from the table the window's and the command line's tests read too: each is
the place a chart's ``place=`` takes and the first that ``places`` lists; a frame's rows take it too."""
import pathlib

import pandas as pd
import pytest

import kalomithra

TABLE = pathlib.Path(__file__).resolve().parents[1] / "core" / "data" / "typed_places.tsv"


def typed_places():
    rows = [line.split("\t") for line in TABLE.read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]
    assert len(rows) >= 40
    return rows


@pytest.mark.parametrize("typed, place, zone", typed_places())
def test_a_typed_place_is_the_place_meant(typed, place, zone):
    birth = kalomithra.chart(date="1962-02-04", time="05:00", place=typed, sections="bodies")["birth"]
    assert (f"{birth['place']}, {birth['region']}", birth["zone_name"]) == (place, zone)
    first = kalomithra.places(typed, limit=1)["places"][0]
    assert (f"{first['name']}, {first['region']}", first["zone_name"]) == (place, zone)


def test_a_frame_takes_the_places_meant():
    rows = typed_places()
    births = pd.DataFrame({"name": [typed for typed, _, _ in rows], "date": "1962-02-04", "time": "05:00",
                           "zone": "", "place": [typed for typed, _, _ in rows]})
    table = kalomithra.frame(births, ["bodies"])
    assert list(table["error"]) == [""] * len(rows)
    # The same places give the same Moon as a chart of each place meant, written as the program writes it.
    for (typed, place, _), moon in zip(rows, table["moon_longitude"]):
        meant = kalomithra.chart(date="1962-02-04", time="05:00", place=place, sections="bodies")
        assert moon == meant["bodies"][2]["longitude"], typed


@pytest.mark.parametrize("lon, lat, zone", [
    (128.88, -31.68, "Australia/Eucla"),   # Eucla, its nearest town 455 km off in another zone
    (159.08, -31.55, "Australia/Lord_Howe"),
    (-130, -30, "Etc/GMT+9"),              # the open sea
])
def test_a_birth_by_coordinates_names_the_zone_that_holds_them(lon, lat, zone):
    birth = kalomithra.chart(date="2024-01-15", time="12:00", lon=lon, lat=lat, zone="auto", sections="bodies")["birth"]
    assert birth["zone_name"] == zone


def test_places_refuses_an_empty_text():
    with pytest.raises(ValueError, match="expected a place name"):
        kalomithra.places("")


def test_a_place_not_found_raises_with_the_places_spelled_nearest():
    with pytest.raises(ValueError) as raised:
        kalomithra.chart(date="1990-05-15", time="10:15", place="Chenai")
    suggestions = raised.value.suggestions
    assert suggestions[0].startswith("Chennai, ")
    assert f'did you mean "{suggestions[0]}"' in str(raised.value)
    for form in suggestions:
        birth = kalomithra.chart(date="1990-05-15", time="10:15", place=form, sections="bodies")["birth"]
        assert f"{birth['place']}, {birth['region']}" == form


def test_another_bad_option_raises_with_no_suggestions():
    with pytest.raises(ValueError) as raised:
        kalomithra.chart(date="1990-13-15", time="10:15", place="Chennai")
    assert raised.value.suggestions == []
