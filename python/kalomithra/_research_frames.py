"""Transits and matches of many births as pandas DataFrames: a row a transit of a birth, or a row a pair,
read off the answers ``transits`` and ``match`` give, with typed columns as ``frame`` has."""
import math

import numpy
import pandas as pd

from . import _kalomithra
from . import _signatures
from ._frame import _schema
from ._frame import _table
from ._functions import command_function
from ._options import arguments

_BIRTH_COLUMNS = ("date", "time", "zone", "place", "lon", "lat")
_KINDS = ("sign_entry", "nakshatra_entry", "passage", "station", "sade_sati", "kantaka", "ashtama")
_JULIAN_DAY_OF_UNIX_EPOCH = 2440587.5


def _named_dtypes():
    """The categoricals of signs, nakshatras and grahas as ``frame`` has them: all, in their order."""
    _, dtypes = _schema(("batch", "--sections=bodies"), None)
    return dtypes["sun_sign"], dtypes["sun_nakshatra"], dtypes["sun_nakshatra_lord"]


def _given_cell(value):
    """A birth's cell, None where it is missing (None, NaN, NaT or empty)."""
    if value is None or value is pd.NaT or (isinstance(value, str) and not value.strip()):
        return None
    if isinstance(value, float) and math.isnan(value):
        return None
    return value


def _birth_of(row, prefix=""):
    """The birth options of one row's cells (``date``, ``time``, ... or ``partner_date`` ...)."""
    cells = {}
    for column in _BIRTH_COLUMNS:
        if prefix + column in row:
            value = _given_cell(row[prefix + column])
            if value is not None:
                cells[prefix + column] = value
    return cells


def _answer(command, options, notices):
    """The JSON answer of `command`, or the message of the error it raised; its notices added to
    `notices`, each distinct one once."""
    try:
        answer, told = _kalomithra.answer([command, *arguments(command, options), "--format=json"])
    except (ValueError, RuntimeError, TypeError) as error:
        return None, str(error)
    notices.extend(notice for notice in told if notice not in notices)
    return answer, ""


def _moment(value):
    """A moment's UT Julian day as a UTC Timestamp (to the microsecond)."""
    if value is None:
        return pd.NaT
    return pd.Timestamp(round((value - _JULIAN_DAY_OF_UNIX_EPOCH) * 86400e6), unit="us", tz="UTC")


def _joined(table, rows_of, result, index):
    """The input's columns, each row repeated for its rows of the answer, and the answer's columns."""
    repeated = table.iloc[rows_of].reset_index(drop=True)
    result = result.reset_index(drop=True)
    joined = pd.concat([repeated, result], axis=1)
    joined.index = index
    return joined


def _transit_dtypes():
    sign, nakshatra, graha = _named_dtypes()
    flag, small = "boolean", "Int8"
    return {
        "kind": pd.CategoricalDtype(_KINDS, ordered=False), "body": graha,
        "moment": "datetime64[ns, UTC]", "moment_julian_day": "float64", "moment_zone": "float64",
        "until": "datetime64[ns, UTC]", "until_julian_day": "float64",
        "sign": sign, "nakshatra": nakshatra, "over_body": "category", "over_house": small,
        "over_longitude": "float64", "retrograde": flag,
        "from_moon_house": small, "from_moon_good": flag, "from_moon_vedha": flag,
        "from_lagna_house": small, "from_lagna_good": flag, "from_lagna_vedha": flag,
        "tara": "category", "tara_good": flag, "kakshya_lord": graha, "kakshya_good": flag,
        "bindus": small, "murthi": "category", "error": "string",
    }


def _transit_row(transit):
    """One transit's cells, as the JSON row gives them."""
    def name(member):
        return member["name"] if member is not None else None

    over = transit.get("over", {})
    until = transit.get("until")
    return {
        "kind": transit["kind"], "body": transit["body"]["name"],
        "moment": transit["moment"]["julian_day"], "moment_julian_day": transit["moment"]["julian_day"],
        "moment_zone": transit["moment"]["zone"],
        "until": until["julian_day"] if until else None, "until_julian_day": until["julian_day"] if until else None,
        "sign": name(transit.get("sign")), "nakshatra": name(transit.get("nakshatra")),
        "over_body": name(over.get("body")), "over_house": over.get("house"), "over_longitude": over.get("longitude"),
        "retrograde": transit.get("retrograde"),
        **{f"{reference}_{member}": transit[reference][member]
           for reference in ("from_moon", "from_lagna") for member in ("house", "good", "vedha")},
        "tara": transit["tara"]["name"], "tara_good": transit["tara"]["good"],
        "kakshya_lord": transit["kakshya"]["lord"]["name"], "kakshya_good": transit["kakshya"]["good"],
        "bindus": transit["bindus"], "murthi": name(transit.get("murthi")), "error": "",
    }


def _frame_of(records, dtypes, table, rows_of):
    columns = {name: [record.get(name) for record in records] for name in dtypes}
    for name, dtype in dtypes.items():
        if dtype == "datetime64[ns, UTC]":
            columns[name] = pd.array([_moment(value) for value in columns[name]], dtype="datetime64[ns, UTC]")
        elif dtype == "category":
            # The names in the order the rows first give them; texts even where a partition gives none.
            seen = pd.Index(list(dict.fromkeys(value for value in columns[name] if value is not None)), dtype=object)
            columns[name] = pd.Categorical(columns[name], categories=seen)
        elif dtype == "float64":
            columns[name] = numpy.array([numpy.nan if value is None else value for value in columns[name]], dtype=float)
        else:
            columns[name] = pd.array(columns[name], dtype=dtype)
    index = table.index[rows_of] if len(rows_of) else table.index[:0]
    return _joined(table, rows_of, pd.DataFrame(columns), index)


def compute_transits(births, given):
    """The transits frame of `births` and the options `given`, and its notices."""
    table = _table(births)
    _check_answer_columns(table, _transit_dtypes())
    records, rows_of, notices = [], [], []
    for position, (_, row) in enumerate(table.iterrows()):
        answer, error = _answer("transits", {**given, **_birth_of(row)}, notices)
        for transit in (answer["transits"] if answer else [{"error": error}]):
            records.append(_transit_row(transit) if answer else {"error": error})
            rows_of.append(position)
    return _frame_of(records, _transit_dtypes(), table, numpy.array(rows_of, dtype=numpy.intp)), notices


_KOOTAS = ("varna", "vashya", "tara", "yoni", "graha_maitri", "gana", "bhakoot", "nadi")
_ROLES = ("bride", "bridegroom")


def _match_dtypes():
    sign, nakshatra, _ = _named_dtypes()
    dtypes = {"score": "Int8", "level": "category", "koota_total": "float64"}
    for koota in _KOOTAS:
        dtypes.update({f"{koota}_points": "float64", f"{koota}_bride": "category", f"{koota}_bridegroom": "category"})
    for role in _ROLES:
        dtypes.update({f"{role}_moment": "datetime64[ns, UTC]", f"{role}_nakshatra": nakshatra, f"{role}_pada": "Int8",
                       f"{role}_group": "Int8", f"{role}_group_sign": sign, f"{role}_kuja_dosha": "boolean"})
    dtypes.update({"kuja_dosha_cancel_each_other": "boolean", "error": "string"})
    return dtypes


def _match_row(match):
    row = {"score": match["score"], "level": match["level"]["name"], "koota_total": match["koota_total"]}
    for koota, answer in zip(_KOOTAS, match["kootas"]):
        row.update({f"{koota}_points": answer["points"], f"{koota}_bride": answer["bride"],
                    f"{koota}_bridegroom": answer["bridegroom"]})
    for role in _ROLES:
        partner = match[role]
        row.update({f"{role}_moment": partner["birth"]["julian_day"], f"{role}_nakshatra": partner["nakshatra"]["name"],
                    f"{role}_pada": partner["pada"]["number"], f"{role}_group": partner["group"]["index"],
                    f"{role}_group_sign": partner["group"]["sign"]["name"],
                    f"{role}_kuja_dosha": partner["kuja_dosha"]["present"]})
    row.update({"kuja_dosha_cancel_each_other": match["kuja_dosha_cancel_each_other"], "error": ""})
    return row


def compute_matches(pairs, given):
    """The match frame of `pairs` and the options `given`, and its notices."""
    table = _table(pairs)
    _check_answer_columns(table, _match_dtypes())
    records, notices = [], []
    for _, row in table.iterrows():
        answer, error = _answer("match", {**given, **_birth_of(row), **_birth_of(row, "partner_")}, notices)
        records.append(_match_row(answer["match"]) if answer else {"error": error})
    return _frame_of(records, _match_dtypes(), table, numpy.arange(len(table), dtype=numpy.intp)), notices


def _check_answer_columns(table, dtypes):
    same = [column for column in dtypes if column in set(table.columns)]
    if same:
        raise ValueError(f"kalomithra: the input's column{'s' if len(same) > 1 else ''} "
                         f"{', '.join(repr(column) for column in same)} {'are' if len(same) > 1 else 'is'} also the "
                         f"answer's; rename {'them' if len(same) > 1 else 'it'} (rename(columns=...))")


transits_frame = command_function("transits_frame", lambda given: compute_transits(given.pop("births"), given),
                                  """The transits of many births as a pandas DataFrame, one row a transit.

    ``births`` as for ``frame`` (a DataFrame or rows of dicts with ``date``, ``time``, ``zone`` and
    ``place`` or ``lon`` and ``lat``); ``from_=`` and ``to=`` and the named choices as ``transits`` takes
    them. Each birth's rows are its transits in order of time, as ``transits`` gives them, after the
    birth's own columns (repeated, with its index): ``kind`` (sign_entry, nakshatra_entry, passage,
    station, sade_sati, kantaka, ashtama), ``body`` (the graha), ``moment`` and ``until`` (UTC Timestamps;
    ``moment_julian_day`` and ``until_julian_day`` UT, ``moment_zone`` hours east), ``sign``,
    ``nakshatra``, ``over_body``, ``over_house``, ``over_longitude`` (degrees), ``retrograde``,
    ``from_moon_house``, ``from_moon_good``, ``from_moon_vedha``, the same ``from_lagna_``, ``tara``,
    ``tara_good``, ``kakshya_lord``, ``kakshya_good``, ``bindus`` and ``murthi``; ``error``: empty, or
    the message of a birth that could not be read (one row, its other columns missing). Names are
    categoricals (signs, nakshatras and grahas all, in their order), houses, padas and bindus Int8,
    flags boolean, numbers float64; missing where a row has none.
    """, refused=_signatures.REFUSED)

match_frame = command_function("match_frame", lambda given: compute_matches(given.pop("pairs"), given),
                               """The matches of many pairs as a pandas DataFrame, one row a pair, in input order.

    ``pairs``: a DataFrame or rows of dicts with the first birth's columns as for ``frame`` (``date``,
    ``time``, ``zone``, ``place`` or ``lon`` and ``lat``) and the partner's with ``partner_`` before them
    (``partner_date`` ...); ``first_is=`` and the named choices as ``match`` takes them. Returns the input's
    columns, then ``score`` (the table's gunanka, of 36), ``level``, ``koota_total``, for each koota
    (varna, vashya, tara, yoni, graha_maitri, gana, bhakoot, nadi) ``_points``, ``_bride`` and
    ``_bridegroom``, for the bride and the bridegroom ``_moment`` (UTC), ``_nakshatra``, ``_pada``,
    ``_group``, ``_group_sign`` and ``_kuja_dosha``, ``kuja_dosha_cancel_each_other``, and ``error``
    (empty, or the message of a pair that could not be read, its other columns missing). Names are
    categoricals, padas and groups Int8, flags boolean, points float64.
    """, refused=_signatures.REFUSED)
