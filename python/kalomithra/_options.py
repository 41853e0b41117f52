"""Keyword options as the command line's arguments: each value checked against what its option takes and
written as the command line reads it. A value of the wrong type raises TypeError, a value the command
line could not take whole (a NUL, a lone surrogate, two ways of giving one thing) ValueError, each
naming the option as the command line does."""
import datetime
import difflib
import numbers
import os
from collections.abc import Mapping
from typing import NamedTuple, Optional

import numpy

from . import _signatures as kinds

# A value is quoted in a message up to this many characters, with its length said past them.
_QUOTED = 100


def quoted(value):
    shown = repr(value)
    if len(shown) <= _QUOTED + 2:
        return shown
    length = f" ({len(value)} characters)" if isinstance(value, str) else ""
    return shown[:_QUOTED] + "..." + length


def _bad_type(option, expected, value):
    return TypeError(f"kalomithra: --{option}: expected {expected}; got {type(value).__name__} {quoted(value)}")


def checked_text(option, text):
    """The text itself, refused where the command line would not read it whole: a NUL ends it, and a lone
    surrogate (a byte that was not UTF-8, decoded with surrogateescape) is no UTF-8."""
    if "\0" in text:
        raise ValueError(f"kalomithra: --{option}: {quoted(text)} holds a NUL character; expected text without one")
    if not text.isascii():
        try:
            text.encode()
        except UnicodeEncodeError:
            raise ValueError(f"kalomithra: --{option}: {quoted(text)} holds a lone surrogate (a byte that was not "
                             "UTF-8, decoded with surrogateescape); expected UTF-8 text") from None
    return text


def clock_text(hour, minute, second, microsecond):
    """"05:00:07.123": the seconds always, their fraction to the millisecond or microsecond it has."""
    text = f"{hour:02d}:{minute:02d}:{second:02d}"
    if microsecond % 1000 == 0 and microsecond:
        return text + f".{microsecond // 1000:03d}"
    return text + (f".{microsecond:06d}" if microsecond else "")


def offset_text(offset):
    """A UTC offset (timedelta) as hours east: "+5:30", or decimal hours where it has seconds (a local
    mean time), which the command line reads as exactly."""
    seconds = offset.total_seconds()
    if seconds % 60:
        return repr(seconds / 3600)
    minutes = abs(int(seconds)) // 60
    return f"{'-' if seconds < 0 else '+'}{minutes // 60}:{minutes % 60:02d}"


def zone_text(option, zone):
    """A zone as the command line takes it: a text as it is, hours east as a number, a tzinfo by its IANA
    name (zoneinfo's key, pytz's zone) or its fixed offset."""
    if isinstance(zone, str):
        return checked_text(option, zone)
    if isinstance(zone, numbers.Real) and not isinstance(zone, (bool, numpy.bool_)):
        return repr(float(zone))
    if isinstance(zone, datetime.tzinfo):
        name = getattr(zone, "key", None) or getattr(zone, "zone", None)
        if isinstance(name, str):
            return name
        offset = zone.utcoffset(None)
        if offset is not None:
            return offset_text(offset)
    raise _bad_type(option, "hours east as \"+5:30\" or 5.5, an IANA zone name, or a tzinfo", zone)


class Moment(NamedTuple):
    """A date given as a value, as the command line takes it: its date ("YYYY-MM-DD"), its time of day
    when it holds one (a datetime), and its zone when it is aware."""
    date: str
    time: Optional[str] = None
    zone: Optional[str] = None


def moment(option, value):
    """A date, a datetime, a pandas Timestamp or a numpy datetime64 as its Moment; None for NaT."""
    if isinstance(value, numpy.datetime64):
        if numpy.isnat(value):
            return None
        value = value.astype("datetime64[us]").item()
    if isinstance(value, datetime.datetime):
        if value != value:  # pandas' NaT
            return None
        offset = value.utcoffset()
        return Moment(f"{value.year:04d}-{value.month:02d}-{value.day:02d}",
                      clock_text(value.hour, value.minute, value.second, value.microsecond),
                      None if offset is None else offset_text(offset))
    if isinstance(value, datetime.date):
        return Moment(f"{value.year:04d}-{value.month:02d}-{value.day:02d}")
    raise _bad_type(option, "a date \"YYYY-MM-DD\", a datetime.date or datetime, a pandas Timestamp or a numpy "
                            "datetime64", value)


def _moment_text(option, value):
    """--at, --from, --to: "YYYY-MM-DD[ HH:MM[:SS]]" in the birth's zone."""
    if isinstance(value, str):
        return checked_text(option, value)
    found = moment(option, value)
    if found is None:
        raise ValueError(f"kalomithra: --{option}: NaT; expected a date")
    if found.zone is not None:
        raise ValueError(f"kalomithra: --{option}: {quoted(value)} is aware; expected a date or naive datetime, "
                         "which is read in the birth's zone")
    return found.date if found.time is None else f"{found.date} {found.time}"


def _birth_texts(values, prefix):
    """The birth's date, time and zone as texts, from a date that is a value: its time of day fills the
    time and an aware one's offset the zone, where they are not given; given too, they are refused unless
    the datetime holds no time of day (midnight)."""
    date = values.get(prefix + "date")
    if date is None or isinstance(date, str):
        return
    found = moment(kinds.Option(prefix + "date", kinds.DATE).flag, date)
    if found is None:
        del values[prefix + "date"]
        return
    values[prefix + "date"] = found.date
    names = {key: kinds.Option(prefix + key, kinds.TEXT).flag for key in ("date", "time", "zone")}
    if found.time is not None:
        if values.get(prefix + "time") is None:
            values[prefix + "time"] = found.time
        elif found.time != "00:00:00":
            raise ValueError(f"kalomithra: --{names['time']}: cannot go with --{names['date']} {quoted(date)}, "
                             "which holds its time of day; give one or the other")
    if found.zone is not None:
        if values.get(prefix + "zone") is not None:
            raise ValueError(f"kalomithra: --{names['zone']}: cannot go with --{names['date']} {quoted(date)}, "
                             "which holds its zone; give an aware datetime or a zone")
        values[prefix + "zone"] = found.zone


def _time_text(option, value):
    if isinstance(value, datetime.time):
        if value.utcoffset() is not None:
            raise ValueError(f"kalomithra: --{option}: {quoted(value)} is aware; give the zone as zone=")
        return clock_text(value.hour, value.minute, value.second, value.microsecond)
    if isinstance(value, str):
        return checked_text(option, value)
    raise _bad_type(option, "a time \"HH:MM[:SS[.fff]]\" or a datetime.time", value)


def _settings(value):
    if not isinstance(value, Mapping):
        raise _bad_type("set", "a mapping of preference keys to values, as {\"TrueNodes\": 1}", value)
    result = []
    for key, setting in value.items():
        if not isinstance(key, str):
            raise _bad_type("set", "keys that are texts", key)
        if "=" in checked_text("set", key):
            raise ValueError(f"kalomithra: --set: the key {quoted(key)} holds \"=\"; expected a key of the preference "
                             "file, as TrueNodes")
        if isinstance(setting, (bool, numpy.bool_)):
            setting = "1" if setting else "0"
        elif isinstance(setting, numbers.Real):
            setting = str(setting)
        elif not isinstance(setting, str):
            raise _bad_type("set", f"a text or number as the value of {key}", setting)
        result.append(f"--set={key}={checked_text('set', setting)}")
    return result


def _list_text(option, value):
    if isinstance(value, str):
        return checked_text(option, value)
    if isinstance(value, (list, tuple)) and all(isinstance(item, str) for item in value):
        return ",".join(checked_text(option, item) for item in value)
    raise _bad_type(option, "a text or a list of texts", value)


def _value_text(option, kind, value):
    """One option's value as the command line's text."""
    name = option.flag
    if kind == kinds.PATH:
        if isinstance(value, (str, os.PathLike)) and isinstance(os.fspath(value), str):
            return checked_text(name, os.fspath(value))
        raise _bad_type(name, "a path, as a text or os.PathLike", value)
    if kind in (kinds.TEXT, kinds.DATE):
        if isinstance(value, str):
            return checked_text(name, value)
        raise _bad_type(name, "a text", value)
    if kind == kinds.TIME:
        return _time_text(name, value)
    if kind == kinds.ZONE:
        return zone_text(name, value)
    if kind == kinds.MOMENT:
        return _moment_text(name, value)
    if kind == kinds.LIST:
        return _list_text(name, value)
    if kind == kinds.DEGREES:
        if isinstance(value, numbers.Real) and not isinstance(value, (bool, numpy.bool_)):
            return repr(float(value))
        if isinstance(value, str):
            return checked_text(name, value)
        raise _bad_type(name, "decimal degrees, a number or a text", value)
    if kind in (kinds.WHOLE, kinds.SIZE):
        if isinstance(value, numbers.Integral) and not isinstance(value, (bool, numpy.bool_)):
            return str(int(value))
        if isinstance(value, str):
            return checked_text(name, value)
        raise _bad_type(name, "a whole number", value)
    raise AssertionError(kind)


def check_names(command, function, given, refused):
    """Unknown keywords raise TypeError with the nearest option names; options of the command line the
    function cannot use ValueError, saying why."""
    known = kinds.options_of(command)
    for key in given:
        if key in known:
            continue
        if key in refused:
            raise ValueError(f"kalomithra: --{key.replace('_', '-')}: {refused[key]}")
        nearest = difflib.get_close_matches(key, known, n=3)
        hint = f"; the nearest are {', '.join(nearest)}" if nearest else ""
        raise TypeError(f"{function}() got an unexpected keyword argument {key!r}{hint}")


def arguments(command, given):
    """The command line's arguments for the options `given` (keyword to value) of `command`'s function,
    each as --name=value: True a flag, False and None nothing, ``settings={key: value}`` one
    --set key=value each."""
    known = kinds.options_of(command)
    values = {key: value for key, value in given.items() if value is not None and value is not False}
    for prefix in ("", "partner_"):
        _birth_texts(values, prefix)
    result = []
    for key, value in values.items():
        option = known[key]
        if option.kind == kinds.FLAG:
            if not isinstance(value, (bool, numpy.bool_)):
                raise _bad_type(option.flag, "True or False", value)
            result.append(f"--{option.flag}")
        elif option.kind == kinds.SETTINGS:
            result += _settings(value)
        else:
            result.append(f"--{option.flag}={_value_text(option, option.kind, value)}")
    return result
