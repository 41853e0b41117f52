"""Charts of many births as one pandas DataFrame, a row a birth, from the batch's lines."""
import functools

import numpy
import pandas as pd

from . import _kalomithra
from . import _signatures
from ._birth_cells import Cells
from ._functions import command_function
from ._options import arguments, checked_text

# A good birth: the frame's columns come from the options alone, and are read off its line. Born well
# before the date of ``at``, so that a period runs then at every level.
_SAMPLE_BIRTH = ("{year:04d}-01-01", "12:00", "+0:00", None, "0", "51.5")


def compute(births, sections, given):
    """The frame of `births` for the options `given` (keyword to value) and the run's distinct notices."""
    table = _table(births)
    _check_columns(table)
    request = _batch_arguments(sections, given)
    at = next((argument[len("--at="):] for argument in request if argument.startswith("--at=")), None)
    columns, dtypes = _schema(tuple(request), at)
    _check_collisions(table, columns)
    cells = Cells(table)
    values, notices = _kalomithra.frame_columns(request, cells.lists(), cells.faults, len(table), at is not None)
    rows = len(table)
    result = {c: _array(values.pop(c)) if c in values else _missing(dtypes[c], rows) for c in columns}
    if table.columns.is_unique:
        # The input's columns and the frame's arrays side by side, none copied into blocks.
        return pd.DataFrame({**{c: table[c] for c in table.columns}, **result}, index=table.index, copy=False), notices
    return pd.concat([table, pd.DataFrame(result, index=table.index, copy=False)], axis=1), notices


frame = command_function("frame", lambda given: compute(given.pop("births"), given.pop("sections", ("bodies",)), given),
                         """The charts of many births as a pandas DataFrame, one row a birth, in input order.

    ``births``: a pandas DataFrame, or rows of dicts, with the columns of ``kalomithra batch``'s CSV:
    ``name``, ``date`` ("YYYY-MM-DD"), ``time`` ("HH:MM[:SS[.fff]]", local time), ``zone`` ("+5:30",
    hours east, an IANA name or "lmt"; empty or missing with a place: the atlas's zone), and ``place``
    (an atlas name) or ``lon`` and ``lat`` (decimal degrees, east and north positive). Texts as that CSV
    holds them, or values: a ``date`` column of datetime64 (as ``read_csv(parse_dates=["date"])`` gives
    it), Timestamps, datetimes or dates, whose time of day fills an empty or missing ``time`` and whose
    zone, when aware, an empty or missing ``zone``; a ``time`` of ``datetime.time`` values; numbers for
    ``lon``, ``lat`` and ``zone`` (hours east). Other columns are kept as they are; a column named as one
    of the answer's is refused. ``sections``: a list or "bodies,vargas,dasa" (the bodies always come);
    the other options are those of ``kalomithra batch`` (``bodies=``, ``vargas=``, ``dasa=``,
    ``levels=``, ``at=``, ``settings=``, ``ini=`` and the named choices), each as ``chart`` takes them.

    Returns the input's columns, then ``birth_place`` (the atlas's place, "New Delhi, Delhi, India"; missing for
    coordinates), ``birth_longitude``, ``birth_latitude`` (degrees, east and north positive),
    ``birth_zone`` (hours east) and ``birth_julian_day`` (UT) of the moment each row was cast for; for
    each body ``<body>_longitude`` (degrees of the sidereal zodiac, 0 to 360), ``<body>_sign``,
    ``<body>_nakshatra``, ``<body>_pada`` (1-4), ``<body>_retrograde``, ``<body>_house``,
    ``<body>_nakshatra_lord`` and ``<body>_sub_lord``, and for a graha ``_dignity``, ``_speed``,
    ``_latitude``, ``_declination``, ``_combust``, ``_combustion_orb`` (whole degrees; combustion and dignity as
    the ``units`` of ``chart`` say), ``_war_wins`` and ``_war_loses`` (body names in lower
    case, spaces as "_"); with vargas, the sign of each body in each varga asked (``sun_d9``); with a dasa and
    ``at=`` (a date, "YYYY-MM-DD", at midnight of the batch's zone), the period running then at each
    level (``dasa_1`` the maha dasa, ``dasa_2`` ...); each other section as one column of the objects
    ``chart`` gives; and ``error``: empty where the birth was good, else the message the batch writes
    for it (the row's other columns then missing). Names (signs, nakshatras, lords, dignities, dasa
    lords, places) are pandas categoricals, signs and nakshatras with all twelve and twenty-seven in
    their order; padas, houses and orbs are Int8, flags boolean, both with missing values; numbers float64.
    A million births of the body table take about 1.4 GB besides the input's columns. The values are
    those of the batch's JSON lines for the same births and options. A bad option raises ValueError or
    TypeError; a bad birth never does, whatever its cells hold (a text that is not UTF-8 or holds a NUL
    is its row's error). Notices (a place several share) are warnings, each distinct one once. Ctrl+C
    stops it between two births (KeyboardInterrupt).

    The preferences are process-wide: the call holds the GIL while it computes, so frames asked from
    several threads run one at a time, and a call of the package from a signal handler run between two
    births is refused with RuntimeError, every birth computed with the frame's own preferences. For many
    births at once use ``kalomithra.dask.frame`` on worker processes.
    """, refused=_signatures.FRAME_REFUSED)


def _table(births):
    if isinstance(births, pd.DataFrame):
        return births
    if isinstance(births, (str, bytes)) or not hasattr(births, "__iter__"):
        raise TypeError(f"kalomithra: births: expected a pandas DataFrame or rows of dicts; got "
                        f"{type(births).__name__}")
    # Each cell as it was given: pandas would read some columns of mixed values as datetimes.
    return pd.DataFrame(list(births), dtype=object)


def _check_columns(table):
    has = set(table.columns)
    # The time may come with the date, in a column of datetimes.
    if not ("date" in has and ("place" in has or {"lon", "lat"} <= has)):
        raise ValueError("kalomithra: births: the columns lack those of a birth; expected "
                         "name,date,time,zone,place or name,date,time,zone,lon,lat")


def _check_collisions(table, columns):
    same = [column for column in columns if column in set(table.columns)]
    if same:
        names = ", ".join(f'"{column}"' for column in same[:10]) + (f" and {len(same) - 10} more" if len(same) > 10 else "")
        raise ValueError(f"kalomithra: births: the column{'s' if len(same) > 1 else ''} {names} "
                         f"{'are' if len(same) > 1 else 'is'} also the answer's; rename "
                         f"{'them' if len(same) > 1 else 'it'} (births.rename(columns=...))")


def _batch_arguments(sections, given):
    if isinstance(sections, str):
        names = sections.split(",")
    elif isinstance(sections, (list, tuple)) and all(isinstance(name, str) for name in sections):
        names = list(sections)
    else:
        raise TypeError(f"kalomithra: --sections: expected a text or a list of texts; got {type(sections).__name__}")
    # The body columns name the varga columns: they always come.
    if "all" not in names and "bodies" not in names:
        names.insert(0, "bodies")
    return ["batch", "--sections=" + ",".join(checked_text("sections", name) for name in names),
            *arguments("frame", given)]


def _array(values):
    """A column of the module's values: an array of numbers as it is, padas and flags with their missing
    mask as pandas' nullable Int8 and boolean (a bad birth's row leaves them empty without changing their
    type), names as a categorical of their codes, other values as objects."""
    if isinstance(values, tuple):
        first, second = values
        if isinstance(second, list):
            return pd.Categorical.from_codes(first, dtype=pd.CategoricalDtype(second))
        return (pd.arrays.BooleanArray if first.dtype == bool else pd.arrays.IntegerArray)(first, second)
    if isinstance(values, list):
        return pd.array(values, dtype=object)
    return values


def _missing(dtype, rows):
    """A column no row gave: all missing, of the column's type."""
    if isinstance(dtype, pd.CategoricalDtype):
        return pd.Categorical.from_codes(numpy.full(rows, -1, dtype=numpy.int8), dtype=dtype)
    return pd.array([None] * rows, dtype=dtype)


@functools.lru_cache(maxsize=16)
def _schema(request, at):
    """The columns of a frame of these options and their dtypes, read off a good birth's: they do not
    depend on the births."""
    year = int(at[:4]) - 30 if at else 2000
    birth = [[text.format(year=year)] if text is not None else None for text in _SAMPLE_BIRTH]
    sample, _ = _kalomithra.frame_columns(list(request), birth, {}, 1, at is not None)
    if sample["error"][0]:
        raise RuntimeError("kalomithra: " + sample["error"][0])
    # The error last, after the columns of the sections.
    columns = [column for column in sample if column != "error"] + ["error"]
    return columns, {column: _array(values).dtype for column, values in sample.items()}
