"""The keyword options of each function, as the command line's subcommands take them: their names, the
Python values each takes, and the groups they come in. The functions' signatures and the package's type
stub are made from these alone (this file imports nothing of the package)."""
import inspect
from typing import NamedTuple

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


class Option(NamedTuple):
    name: str  # the keyword: the command line's option without "--", hyphens as "_" ("from_" for --from)
    kind: Kind

    @property
    def flag(self):
        return self.name.rstrip("_").replace("_", "-")


def _options(*pairs):
    return tuple(Option(name, kind) for name, kind in pairs)


def _birth(prefix=""):
    return _options((prefix + "file", PATH), (prefix + "date", DATE), (prefix + "time", TIME),
                    (prefix + "zone", ZONE), (prefix + "place", TEXT), (prefix + "lon", DEGREES),
                    (prefix + "lat", DEGREES), (prefix + "now", FLAG), (prefix + "save", PATH))


BIRTH = _birth()
PARTNER = _birth("partner_")
CHOICES = _options(("ayanamsa", TEXT), ("houses", TEXT), ("nodes", TEXT), ("positions", TEXT))
PREFERENCES = _options(("ini", PATH), ("settings", SETTINGS))
SECTIONS = _options(("sections", LIST), ("bodies", TEXT), ("vargas", LIST))
DASA = _options(("dasa", TEXT), ("levels", WHOLE), ("from_", MOMENT), ("to", MOMENT), ("year", TEXT))
AT = _options(("at", MOMENT))
PICTURE = _options(("chart", TEXT), ("varga", TEXT), ("size", SIZE), ("dpi", WHOLE), ("no_data", FLAG),
                   ("theme", TEXT), ("format", TEXT), ("output", PATH))

# Each function: its subcommand, the parameters before its options (name, annotation, default), its
# options, and what it returns.
COMMANDS = {
    "chart": ((), BIRTH + SECTIONS + DASA + CHOICES + PREFERENCES, "dict[str, Any]"),
    "dasa": ((), BIRTH + DASA + AT + _options(("list", FLAG)) + CHOICES + PREFERENCES, "dict[str, Any]"),
    "panchanga": ((), BIRTH + _options(("month", FLAG)) + CHOICES + PREFERENCES, "dict[str, Any]"),
    "year": ((), BIRTH + _options(("age", WHOLE)) + SECTIONS + DASA + CHOICES + PREFERENCES, "dict[str, Any]"),
    "match": ((), BIRTH + PARTNER + _options(("first_is", TEXT)) + CHOICES + PREFERENCES, "dict[str, Any]"),
    "eclipses": ((), BIRTH + _options(("to", MOMENT)) + PREFERENCES, "dict[str, Any]"),
    "ephemeris": ((), BIRTH + CHOICES + PREFERENCES, "dict[str, Any]"),
    "transits": ((), BIRTH + _options(("from_", MOMENT), ("to", MOMENT)) + CHOICES + PREFERENCES, "dict[str, Any]"),
    "places": ((("name", TEXT.annotation, inspect.Parameter.empty),), _options(("limit", WHOLE)) + PREFERENCES,
               "dict[str, Any]"),
    "picture": ((), BIRTH + PICTURE + CHOICES + PREFERENCES, "bytes | None"),
    "frame": ((("births", "pandas.DataFrame | Iterable[Mapping[str, object]]", inspect.Parameter.empty),
               ("sections", LIST.annotation, ("bodies",))),
              _options(("bodies", TEXT), ("vargas", LIST)) + DASA + AT + CHOICES + PREFERENCES, "pandas.DataFrame"),
    "transits_frame": ((("births", "pandas.DataFrame | Iterable[Mapping[str, object]]", inspect.Parameter.empty),),
                       _options(("from_", MOMENT), ("to", MOMENT)) + CHOICES + PREFERENCES, "pandas.DataFrame"),
    "match_frame": ((("pairs", "pandas.DataFrame | Iterable[Mapping[str, object]]", inspect.Parameter.empty),),
                    _options(("first_is", TEXT)) + CHOICES + PREFERENCES, "pandas.DataFrame"),
}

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
