"""Kalomithra Hora from Python: the charts, dasas and tables of the command line ``kalomithra`` as Python
objects, and charts of many births as pandas DataFrames (``frame``; over a Dask cluster,
``kalomithra.dask.frame``), and chart pictures (``picture``).

Each function takes the options of the command line's subcommand of the same name as keywords (its
signature lists them, with their types; the package ships a type stub): ``date="1962-02-04"`` for
``--date 1962-02-04``, ``partner_date=`` for ``--partner-date``, ``month=True`` for the flag
``--month``, a list or tuple for a comma-separated list (``sections=["bodies", "vargas"]``), and
``settings={"TrueNodes": 1}`` for ``--set TrueNodes=1``. A date may be a ``datetime.date``, a
``datetime`` or pandas ``Timestamp`` (its time of day is the time, an aware one's offset the zone) or a
numpy ``datetime64``; a time a ``datetime.time``; a zone hours east ("+5:30", 5.5), an IANA name
("Asia/Kolkata", the zone database's civil time there at the birth), "auto", "lmt" or a ``tzinfo``. It returns the object the command line
writes with ``--format json`` for the same options: ``json.loads`` of that text compares equal to it
(``picture`` returns the picture's bytes, or writes its ``output=`` file).
The units are those of that JSON (its ``units`` member says them): longitudes in degrees of the sidereal
zodiac from 0 to 360, Julian days in universal time (UT), zones in hours east of Greenwich, places in
decimal degrees (east and north positive), indices counted from 0 (signs from Aries, nakshatras from
Aswini). A bad option raises ``ValueError`` with the command line's one-line message (a place not found,
one whose ``suggestions`` lists the forms of the places spelled nearest, "did you mean"), an option of the
wrong type or name ``TypeError``; a failure while computing, ``RuntimeError``. What the command line
tells on standard error without stopping (the one place taken of several that share a name) is a
``KalomithraWarning``, each distinct one once.

The preferences (the user's ``tavro.ini``, or ``ini=``, with ``settings=`` over them) are process-wide,
as in the program: each call puts them in place for itself and computes while holding the GIL, so calls
from several threads of one process run one at a time, never mixed. For work in parallel, use processes
(``kalomithra.dask.frame`` runs on worker processes). A call made while another call of the package is
running in the same thread (from a signal handler, which ``frame`` runs between two births, a
``__del__`` method or a callback) is refused with ``RuntimeError``: the running call goes on with its own
preferences.
"""
from . import _installation
from . import _kalomithra
from ._frame import frame
from ._functions import command_function as _command_function
from ._notices import KalomithraWarning
from ._options import arguments as _arguments
from ._options import checked_text as _checked_text
from ._picture import picture
from ._research_frames import match_frame
from ._research_frames import transits_frame

__version__ = _kalomithra.__version__

_kalomithra.set_installation_folder(_installation.FOLDER)


def _answering(command, doc):
    """The function of a subcommand that answers the object its --format json writes."""
    return _command_function(command, lambda given: _kalomithra.answer([command, *_arguments(command, given),
                                                                       "--format=json"]), doc)


chart = _answering("chart", """The chart of a birth, as ``kalomithra chart --format json`` writes it.

    The birth: ``date=`` ("YYYY-MM-DD"), ``time=`` ("HH:MM[:SS[.fff]]", local time), ``zone=`` ("+5:30",
    "+0:34:39", hours east; "auto", the default with a place, takes the atlas's zone for the date; "lmt"
    the place's own mean time), and ``place=``
    (an atlas name) or ``lon=``, ``lat=`` (decimal degrees, east and north positive); or ``file=`` (a
    .tvd chart file); or ``now=True``. The sections: ``sections=`` (a list or "bodies,houses" or "all"),
    ``bodies=`` ("shown" or "all"), ``vargas=`` ("D-9,D-10" or "all"), ``dasa=`` (code or name),
    ``levels=`` (1-6), ``from_=`` and ``to=`` (dates "YYYY-MM-DD": only the periods reaching into them).
    Options: ``settings={key: value}``, ``ini=`` (a preference file).
    """)

dasa = _answering("dasa", """The periods of a dasa system, as ``kalomithra dasa --format json`` writes them: the birth as for
    ``chart``, ``dasa=``, ``levels=``, ``at=``/``to=`` (dates "YYYY-MM-DD" at midnight of the birth zone),
    ``list=True`` for the 49 systems.""")

panchanga = _answering("panchanga", """The panchanga of a day at a place (``month=True``: of its month), as ``kalomithra panchanga
    --format json`` writes it; the time may be left out (noon).""")

year = _answering("year", """The Tajaka year chart of ``age=`` completed years and the Tithi Pravesha chart of that year, as
    ``kalomithra year --format json`` writes them; the birth and sections as for ``chart``.""")

match = _answering("match", """Two births' ashta koota score, as ``kalomithra match --format json`` writes it: the first birth as
    for ``chart``, the second as ``partner_date=``, ``partner_place=`` ... or ``partner_file=``;
    ``first_is=`` "bridegroom" (default) or "bride".""")

eclipses = _answering("eclipses", """Solar and lunar eclipses from the moment given until ``to=`` (a date; default a year on), each
    marked as seen from the place or not, as ``kalomithra eclipses --format json`` writes them.""")

ephemeris = _answering("ephemeris", """The month's daily positions and planetary movements at a place, as ``kalomithra ephemeris
    --format json`` writes them; the date names the month.""")

transits = _answering("transits", """A birth's transits from ``from_=`` to ``to=`` (dates "YYYY-MM-DD[ HH:MM]" in the birth's zone;
    ``to`` a year on by default), as ``kalomithra transits --format json`` writes them: each graha's sign
    and nakshatra entries with the stay each begins, its passages over the natal bodies and house cusps,
    the stations, and Saturn's Sade Sati, kantaka and ashtama (each whole from its first entry to its last
    exit, across retrogressions), each judged from the natal Moon and lagna, by tara, kakshya, natal
    ashtakavarga and murthi; each moment in the civil time of its date (Julian days UT beside it). The
    birth as for ``chart``.""")

def _places(given):
    name = given.pop("name")
    if not isinstance(name, str):
        raise TypeError(f"kalomithra: places: expected the beginning of a place's name as a text; got "
                        f"{type(name).__name__} {name!r:.100}")
    return _kalomithra.answer(["places", *_arguments("places", given), "--format=json", "--",
                               _checked_text("name", name)])


places = _command_function("places", _places, """The places of the atlas named ``name`` or whose names begin with it, best
    first (the place a chart's ``place=`` takes first), as ``kalomithra places --format json`` writes them
    (longitude and latitude in decimal degrees, east and north positive; zones in hours east; population in
    inhabitants); ``limit=`` lists at most that many, and ``more`` counts the rest.""")

__all__ = ["chart", "dasa", "panchanga", "year", "match", "eclipses", "ephemeris", "transits", "places", "picture",
           "frame", "transits_frame", "match_frame", "KalomithraWarning"]
