"""The keyword options of each function, made from the command line's own table of options, read from the
program: their names, the Python values each takes by the form the help gives it, and the parameters before
them. The functions' signatures and the package's type stub are made from these alone."""
import inspect
from typing import NamedTuple

from . import _kalomithra


class Kind(NamedTuple):
    """What a value of an option may be: its name, and its type as the type stub writes it."""
    name: str
    annotation: str


TEXT = Kind("text", "str")
PATH = Kind("path", "str | os.PathLike[str]")
# A datetime (a pandas Timestamp among them) gives its time of day too, an aware one its zone.
DATE = Kind("date", "str | datetime.date | numpy.datetime64")
TIME = Kind("time", "str | datetime.time")
# Hours east ("+5:30", 5.5), an IANA name ("Asia/Kolkata"), "auto", "lmt", or a tzinfo.
ZONE = Kind("zone", "str | float | datetime.tzinfo")
DEGREES = Kind("degrees", "float | str")
WHOLE = Kind("whole", "int | str")
FLAG = Kind("flag", "bool")
LIST = Kind("list", "str | Sequence[str]")
# --at, --from, --to: a date, or a naive datetime, in the birth's zone.
MOMENT = Kind("moment", "str | datetime.date | numpy.datetime64")
SETTINGS = Kind("settings", "Mapping[str, str | int | float | bool]")
SIZE = Kind("size", "int | str")


# The kind of a value by the form the command line's help gives it; a flag, and a file or folder, apart.
_KINDS_OF_FORMS = {"DATE": DATE, "TIME": TIME, "ZONE": ZONE, "DEG": DEGREES, "N": WHOLE, "SIZE": SIZE, "LIST": LIST,
                   "MOMENT": MOMENT, "KEY=VALUE": SETTINGS}
# The keywords named otherwise than their options: --from is a keyword of Python's, --set a mapping.
_KEYWORDS = {"from": "from_", "set": "settings"}


class Option(NamedTuple):
    name: str  # the keyword: the command line's option without "--", hyphens as "_" ("from_" for --from)
    kind: Kind

    @property
    def flag(self):
        return self.name.rstrip("_").replace("_", "-")


def _option(read):
    """An option of the command line's table as a keyword."""
    kind = FLAG if read["flag"] else PATH if read["names_machine_path"] else _KINDS_OF_FORMS.get(read["form"], TEXT)
    return Option(_KEYWORDS.get(read["name"], read["name"].replace("-", "_")), kind)


_TABLE = _kalomithra.option_table()


def _keywords(command):
    """The options of `command` as keywords, its help and positional arguments left out."""
    return tuple(_option(read) for read in _TABLE[command] if not read["help"] and not read["positional"])


def _positional(command):
    """The positional arguments of `command`, as the parameters before the keywords."""
    return tuple((read["name"], _option(read).kind.annotation, inspect.Parameter.empty)
                 for read in _TABLE[command] if read["positional"])


# Options of the command line that a function cannot use, and why: told as ValueError.
REFUSED = {
    "format": "the Python functions return objects; leave it out",
    "output": "the Python functions return objects; leave it out",
}
FRAME_REFUSED = {
    "jobs": "a frame computes in this process; for many processes use kalomithra.dask.frame",
    "input": "a frame takes its births as its first argument, a DataFrame or rows of dicts",
    "pictures": "a frame draws no pictures; draw them with kalomithra.picture",
    **{name: "a frame draws no pictures; draw them with kalomithra.picture"
       for name in ("chart", "varga", "size", "dpi", "no_data", "theme", "picture_format")},
    **REFUSED,
}


# A frame's rows give the births: the birth's options are those a chart takes that a batch, whose rows
# give its births, does not.
_BIRTH = {option.name for option in _keywords("chart")} - {option.name for option in _keywords("batch")}
_PARTNER = {"partner_" + name for name in _BIRTH}
_ROWS = "pandas.DataFrame | Iterable[Mapping[str, object]]"


def _function(command, leading=(), left_out=REFUSED.keys(), returns="dict[str, Any]"):
    """A function of `command`: the parameters before its options, its options but those `left_out` as
    keywords, and what it returns."""
    options = tuple(option for option in _keywords(command) if option.name not in left_out)
    return _positional(command) + leading, options, returns


# Each function: the parameters before its options (name, annotation, default), its options, and what it
# returns.
COMMANDS = {
    **{command: _function(command)
       for command in ("chart", "dasa", "panchanga", "year", "match", "eclipses", "ephemeris", "transits", "places")},
    "picture": _function("picture", left_out=(), returns="bytes | None"),
    "frame": _function("batch", (("births", _ROWS, inspect.Parameter.empty), ("sections", LIST.annotation, ("bodies",))),
                       FRAME_REFUSED.keys() | {"sections"}, "pandas.DataFrame"),
    "transits_frame": _function("transits", (("births", _ROWS, inspect.Parameter.empty),),
                                REFUSED.keys() | _BIRTH, "pandas.DataFrame"),
    "match_frame": _function("match", (("pairs", _ROWS, inspect.Parameter.empty),),
                             REFUSED.keys() | _BIRTH | _PARTNER, "pandas.DataFrame"),
}


def signature(command):
    """The Python signature of the function of `command`: its leading parameters, then its options as
    keywords, each None (a flag False) where the command line's default holds."""
    leading, options, returns = COMMANDS[command]
    parameters = [inspect.Parameter(name, inspect.Parameter.POSITIONAL_OR_KEYWORD, default=default,
                                    annotation=annotation) for name, annotation, default in leading]
    parameters += [inspect.Parameter(option.name, inspect.Parameter.KEYWORD_ONLY,
                                     default=False if option.kind == FLAG else None,
                                     annotation=option.kind.annotation + ("" if option.kind == FLAG else " | None"))
                   for option in options]
    return inspect.Signature(parameters, return_annotation=returns)


def options_of(command):
    return {option.name: option for option in COMMANDS[command][1]}
