"""kalomithra.transits_frame and kalomithra.match_frame: a row a transit of a birth, or a row a pair, whose
cells are the command line's answers for the same births, typed as frame's columns are; over Dask the
same table."""
import dask.dataframe as dd
import pandas as pd
import pytest

import kalomithra
import kalomithra.dask
from conftest import program_json

DELHI_1962 = dict(date="1962-02-04", time="05:00:07", zone="+5:30", place="New Delhi")
TAURUS_MOON = dict(date="1990-01-08", time="12:00", zone="+5:30", place="New Delhi")
SPAN = dict(from_="2027-05-01", to="2027-07-01")


def test_a_row_a_transit_with_the_births_columns_before_it():
    births = pd.DataFrame([dict(name="a", **DELHI_1962), dict(name="b", **TAURUS_MOON)], index=[10, 20])
    table = kalomithra.transits_frame(births, **SPAN)
    for label, birth in ((10, DELHI_1962), (20, TAURUS_MOON)):
        expected = program_json("transits", dict(birth, **SPAN))["transits"]
        rows = table.loc[[label]]
        assert len(rows) == len(expected)
        assert (rows["name"] == births["name"][label]).all()
        for (_, row), transit in zip(rows.iterrows(), expected):
            assert row["kind"] == transit["kind"] and row["body"] == transit["body"]["name"]
            assert row["moment_julian_day"] == transit["moment"]["julian_day"]
            assert abs((row["moment"] - pd.Timestamp("1970-01-01", tz="UTC")).total_seconds() / 86400 + 2440587.5
                       - transit["moment"]["julian_day"]) < 1e-6
            assert row["from_moon_house"] == transit["from_moon"]["house"]
            assert row["tara"] == transit["tara"]["name"] and row["tara_good"] == transit["tara"]["good"]
            assert pd.isna(row["bindus"]) if transit["bindus"] is None else row["bindus"] == transit["bindus"]
            assert (pd.isna(row["until"]) if "until" not in transit
                    else row["until_julian_day"] == transit["until"]["julian_day"])
    assert (table["error"] == "").all()
    # Typed as frame's columns: the signs all twelve in order, houses Int8, flags boolean.
    signs = kalomithra.frame([DELHI_1962])["sun_sign"].dtype
    assert table["sign"].dtype == signs
    assert str(table["from_moon_house"].dtype) == "Int8" and str(table["from_moon_good"].dtype) == "boolean"
    assert str(table["moment"].dtype) == "datetime64[ns, UTC]"
    # Saturn's Sade Sati of the Taurus Moon, whole: one row, from its entry into Aries.
    sade_sati = table[(table.index == 20) & (table["kind"] == "sade_sati")]
    assert len(sade_sati) == 1 and sade_sati["sign"].iloc[0] == "Aries"


def test_a_bad_birth_is_one_row_with_its_error():
    table = kalomithra.transits_frame([dict(DELHI_1962, time="24:61"), DELHI_1962], **SPAN)
    assert table["error"].iloc[0].startswith("kalomithra: --time")
    assert pd.isna(table["kind"].iloc[0])
    assert (table["error"].iloc[1:] == "").all()


def test_a_row_a_pair():
    pairs = pd.DataFrame([dict(DELHI_1962, partner_date="1990-05-15", partner_time="10:15", partner_place="Chennai"),
                          dict(TAURUS_MOON, partner_date="1990-01-17", partner_time="12:00", partner_place="New Delhi")])
    table = kalomithra.match_frame(pairs, first_is="bridegroom")
    assert list(table.columns[:len(pairs.columns)]) == list(pairs.columns)
    for position, (_, pair) in enumerate(pairs.iterrows()):
        expected = program_json("match", dict(pair.to_dict(), first_is="bridegroom"))["match"]
        row = table.iloc[position]
        assert row["score"] == expected["score"] and row["koota_total"] == expected["koota_total"]
        assert row["level"] == expected["level"]["name"]
        for koota, answer in zip(("varna", "vashya", "tara", "yoni", "graha_maitri", "gana", "bhakoot", "nadi"),
                                 expected["kootas"]):
            assert row[f"{koota}_points"] == answer["points"], koota
            assert row[f"{koota}_bride"] == answer["bride"], koota
        assert row["bride_nakshatra"] == expected["bride"]["nakshatra"]["name"]
        assert row["bridegroom_kuja_dosha"] == expected["bridegroom"]["kuja_dosha"]["present"]
    assert str(table["score"].dtype) == "Int8" and str(table["bride_kuja_dosha"].dtype) == "boolean"


@pytest.mark.parametrize("function, rows, options", [
    ("transits_frame", [DELHI_1962, TAURUS_MOON, dict(DELHI_1962, time="24:61")], SPAN),
    ("match_frame", [dict(DELHI_1962, partner_date="1990-05-15", partner_time="10:15", partner_place="Chennai")] * 3, {}),
])
def test_over_dask_the_same_table(function, rows, options):
    table = pd.DataFrame(rows)
    over_dask = getattr(kalomithra.dask, function)(dd.from_pandas(table, npartitions=2), **options).compute(
        scheduler="synchronous")
    expected = getattr(kalomithra, function)(table, **options)
    # The names each partition saw are its categories: the values compared, not the category lists.
    pd.testing.assert_frame_equal(over_dask.astype(object), expected.astype(object))
