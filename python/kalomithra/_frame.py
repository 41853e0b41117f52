"""Charts of many births as one pandas DataFrame, a row a birth, from the batch's lines."""
import functools
import math

import pandas as pd

from . import _kalomithra
from ._options import arguments

# The batch's columns of a birth, in the order the module takes them.
_BIRTH_COLUMNS = ("name", "date", "time", "zone", "place", "lon", "lat")
# A good birth: the frame's columns come from the options alone, and are read off its line. Born well
# before the date of ``at``, so that a period runs then at every level.
_SAMPLE_BIRTH = ("", "{year:04d}-01-01", "12:00", "+0:00", "", "0", "51.5")


def frame(births, sections=("bodies",), **options):
    """The charts of many births as a pandas DataFrame, one row a birth, in input order.

    ``births``: a pandas DataFrame, or rows of dicts, with the columns of ``kalomithra batch``'s CSV,
    texts as that CSV holds them: ``name``, ``date`` ("YYYY-MM-DD"), ``time`` ("HH:MM[:SS[.fff]]", local
    time), ``zone`` ("+5:30", hours east; empty or missing with a place: the atlas's zone), and ``place``
    (an atlas name) or ``lon`` and ``lat`` (decimal degrees, east and north positive). Other columns are
    kept as they are. ``sections``: a list or "bodies,vargas,dasa" (the bodies always come); the other
    options are those of ``kalomithra batch`` (``bodies=``, ``vargas=``, ``dasa=``, ``levels=``, ``at=``,
    ``settings=``, ``ini=``), each as ``chart`` takes them.

    Returns the input's columns, then for each body ``<body>_longitude`` (degrees of the sidereal zodiac,
    0 to 360), ``<body>_sign``, ``<body>_nakshatra`` (names), ``<body>_pada`` (1-4) and
    ``<body>_retrograde`` (body names in lower case, spaces as "_"); with vargas, the sign of each body in
    each varga asked (``sun_d9``); with a dasa and ``at=`` (a date, "YYYY-MM-DD", at midnight of the
    batch's zone), the period running then at each level (``dasa_1`` the maha dasa, ``dasa_2`` ...);
    each other section as one column of the objects ``chart`` gives; and ``error``: empty where the birth
    was good, else the message the batch writes for it (the row's other columns then empty). The values
    are those of the batch's JSON lines for the same births and options. A bad option raises
    ValueError; a bad birth never does.

    The preferences are process-wide: the call holds the GIL while it computes, so frames asked from
    several threads run one at a time. For many births at once use ``kalomithra.dask.frame`` on worker
    processes.
    """
    table = births if isinstance(births, pd.DataFrame) else pd.DataFrame(list(births))
    _check_columns(table)
    request = _batch_arguments(sections, options)
    at = options.get("at")
    cells = [_texts(table[c]) if c in table.columns else [""] * len(table) for c in _BIRTH_COLUMNS]
    values = _kalomithra.frame_columns(request, list(zip(*cells)), bool(at))
    columns, dtypes = _schema(tuple(request), at)
    empty = [None] * len(table)
    # The arrays are the frame's own: taken as they are, not copied into blocks.
    result = pd.DataFrame({c: _array(values[c]) if c in values else pd.array(empty, dtype=dtypes[c]) for c in columns},
                          index=table.index, copy=False)
    return pd.concat([table, result], axis=1)


def _check_columns(table):
    has = set(table.columns)
    if not ({"date", "time"} <= has and ("place" in has or {"lon", "lat"} <= has)):
        raise ValueError("kalomithra: births: the columns lack those of a birth; expected "
                         "name,date,time,zone,place or name,date,time,zone,lon,lat")


def _batch_arguments(sections, options):
    if "pictures" in options:
        # The batch's pictures are drawn by another program, which the batch would become.
        raise ValueError("kalomithra: --pictures: a frame draws no pictures; draw them with kalomithra.picture")
    names = sections.split(",") if isinstance(sections, str) else list(sections)
    # The body columns name the varga columns: they always come.
    if "all" not in names and "bodies" not in names:
        names.insert(0, "bodies")
    return ["batch", *arguments({"sections": names, **options})]


def _texts(column):
    return [_text(value) for value in column.tolist()]


def _text(value):
    if value is None or (isinstance(value, float) and math.isnan(value)):
        return ""
    return str(value)


def _array(values):
    """A column of the module's values: an array of longitudes as it is, padas and flags with their
    missing mask as pandas' nullable Int64 and boolean (a bad birth's row leaves them empty without
    changing their type), other values as objects."""
    if isinstance(values, tuple):
        numbers, missing = values
        return (pd.arrays.BooleanArray if numbers.dtype == bool else pd.arrays.IntegerArray)(numbers, missing)
    if isinstance(values, list):
        return pd.array(values, dtype=object)
    return values


@functools.lru_cache(maxsize=16)
def _schema(request, at):
    """The columns of a frame of these options and their dtypes, read off a good birth's: they do not
    depend on the births."""
    year = int(at[:4]) - 30 if at else 2000
    birth = tuple(text.format(year=year) for text in _SAMPLE_BIRTH)
    sample = _kalomithra.frame_columns(list(request), [birth], bool(at))
    if sample["error"][0]:
        raise RuntimeError("kalomithra: " + sample["error"][0])
    # The error last, after the columns of the sections.
    columns = [column for column in sample if column != "error"] + ["error"]
    return columns, {column: _array(values).dtype for column, values in sample.items()}
