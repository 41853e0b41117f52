"""frame gives, row by row and in input order, what the batch writes for the same births."""
import json

import pandas as pd
import pytest

import kalomithra
from births import generated_births
from conftest import command_line_arguments, run_program

# Sections and options: with vargas and a dasa at a date, and the bodies alone (which the frame takes
# from the chart without the batch's line), all 105 with the extra-point slots no point fills.
REQUESTS = {
    "vargas_and_dasa": (["bodies", "vargas", "dasa"], dict(vargas="D-9,D-60", dasa="vimsottari", levels=2,
                                                           at="2026-12-12")),
    "bodies_alone": (["bodies"], dict(bodies="all", settings={"TrueNodes": 1})),
}


def batch_lines(births, scratch, sections, options):
    """The lines of `kalomithra batch` for the births, read back with json.loads."""
    path = scratch / "births.csv"
    births.to_csv(path, index=False)
    done = run_program("batch", "--input", str(path), "--sections", ",".join(sections),
                       *command_line_arguments(options))
    assert done.returncode == 0, done.stderr
    return [json.loads(line) for line in done.stdout.splitlines()]


def expected_row(line, sign_names):
    """The frame's columns of a good row, read off its batch line."""
    birth = line["birth"]
    row = {"error": "", "birth_longitude": birth["longitude"], "birth_latitude": birth["latitude"],
           "birth_zone": birth["zone"], "birth_julian_day": birth["julian_day"]}
    if birth["place"]:
        row["birth_place"] = f"{birth['place']}, {birth['region']}"
    names = {}
    for body in line["bodies"]:
        name = names[body["body"]] = body["name"].lower().replace(" ", "_")
        if body.get("empty"):
            continue
        row.update({f"{name}_longitude": body["longitude"], f"{name}_sign": body["sign"]["name"],
                    f"{name}_nakshatra": body["nakshatra"]["name"], f"{name}_pada": body["pada"],
                    f"{name}_retrograde": body["retrograde"]})
        row.update({f"{name}_house": body["house"],
                    f"{name}_nakshatra_lord": (body["nakshatra_lord"] or {}).get("name"),
                    f"{name}_sub_lord": (body["sub_lord"] or {}).get("name")})
        if "dignity" in body:
            row.update({f"{name}_dignity": body["dignity"], f"{name}_speed": body["speed"],
                        f"{name}_latitude": body["latitude"], f"{name}_declination": body["declination"],
                        f"{name}_combust": body["combust"], f"{name}_combustion_orb": body["combustion_orb"],
                        f"{name}_war_wins": body["planetary_war"]["wins"],
                        f"{name}_war_loses": body["planetary_war"]["loses"]})
    for body in line.get("vargas", {}).get("bodies", ()):
        d9, d60 = body["signs"]
        row[f"{names[body['body']]}_d9"] = sign_names[d9]
        row[f"{names[body['body']]}_d60"] = sign_names[d60]
    for period in line.get("dasa", {}).get("periods", ()):
        row[f"dasa_{period['level']}"] = period["name"]
    return row


@pytest.mark.parametrize("sections, options", REQUESTS.values(), ids=REQUESTS.keys())
def test_a_thousand_births_equal_the_batchs_lines(sections, options, scratch):
    births = generated_births(1000)
    births.loc[500, "date"] = "1990-13-15"  # a bad row among them
    lines = batch_lines(births, scratch, sections, options)
    table = kalomithra.frame(births, sections, **options)
    assert len(table) == len(lines) == 1000
    assert list(table.columns[: len(births.columns)]) == list(births.columns)
    assert table["name"].tolist() == [line["name"] for line in lines]
    # The names of the signs by index, as the lines' bodies give them.
    sign_names = {body["sign"]["index"]: body["sign"]["name"] for line in lines for body in line.get("bodies", ())
                  if not body.get("empty")}
    assert len(sign_names) == 12
    for (_, row), line in zip(table.iterrows(), lines):
        if "error" in line:
            assert row["error"] == line["error"]["message"]
            assert pd.isna(row["sun_longitude"]) and pd.isna(row["moon_pada"])
            assert "dasa" not in sections or pd.isna(row["dasa_1"])
            continue
        expected = expected_row(line, sign_names)
        assert len(expected) > 50
        for column, value in expected.items():
            # A graha that cannot be combust (the Sun, the nodes) is missing there, and its orb.
            assert pd.isna(row[column]) if value is None else row[column] == value, (line["line"], column)
    assert (table["error"] != "").sum() == 1
    # Nothing more than the sections and the birth give; the births by coordinates name no place.
    assert len(table.columns) == len(births.columns) + len(expected) + 1
    assert table["birth_place"].isna().all()


@pytest.mark.parametrize("sections, options", REQUESTS.values(), ids=REQUESTS.keys())
def test_a_bad_row_is_an_error_value_and_the_others_go_on(sections, options, scratch):
    births = pd.DataFrame([
        {"name": "A", "date": "1962-02-04", "time": "05:00:07.123", "zone": "+5:30", "place": "New Delhi"},
        {"name": "B", "date": "1990-05-15", "time": "25:15", "zone": "", "place": "Chennai"},
        {"name": "C", "date": "1990-05-15", "time": "10:15", "zone": "", "place": "Nowhere At All"},
        {"name": "D", "date": "1990-05-15", "time": "10:15", "zone": "", "place": "Chennai"},
    ])
    lines = batch_lines(births, scratch, sections, options)
    table = kalomithra.frame(births.to_dict("records"), sections, **options)
    assert table["error"].tolist() == [line.get("error", {}).get("message", "") for line in lines]
    assert table["error"][1].startswith("time") and table["error"][2].startswith("place")
    assert table["moon_nakshatra"][0] == lines[0]["bodies"][2]["nakshatra"]["name"]
    assert table["sun_longitude"][3] == lines[3]["bodies"][1]["longitude"]
    assert table["birth_place"][0] == "New Delhi, Delhi, India" and table["birth_place"][3] == "Chennai, Tamil Nadu, India"
    assert pd.isna(table["birth_place"][1])
    assert table["birth_julian_day"][3] == lines[3]["birth"]["julian_day"]


def test_the_input_index_and_columns_are_kept():
    births = generated_births(5).set_index(pd.Index([50, 40, 30, 20, 10]))
    births["cohort"] = list("vwxyz")
    table = kalomithra.frame(births)
    assert table.index.tolist() == [50, 40, 30, 20, 10]
    assert table["cohort"].tolist() == list("vwxyz")
    assert table.columns[-1] == "error"


def test_a_table_without_a_birth_raises():
    with pytest.raises(ValueError, match="columns"):
        kalomithra.frame(pd.DataFrame({"name": ["A"], "date": ["1962-02-04"]}))


def test_a_frame_draws_no_pictures(scratch):
    with pytest.raises(ValueError, match="kalomithra.picture"):
        kalomithra.frame(generated_births(2), pictures=str(scratch))
    assert not any(scratch.iterdir())
