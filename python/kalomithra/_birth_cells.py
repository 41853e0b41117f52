"""The birth columns of a frame's table as the batch's texts: a column of texts as it is, numbers as
their shortest exact text, dates and times of any kind pandas holds them in (datetime64 columns, with a
zone or without, as read_csv(parse_dates=...) gives them; Timestamps, datetimes, dates, times) as the
command line writes them. A cell that cannot stand for its column is its row's fault, never an
exception for the table."""
import datetime
import numbers

import numpy
import pandas as pd

from ._options import clock_text, moment, offset_text, quoted, zone_text

# The batch's columns of a birth, in the order the module takes them.
BIRTH_COLUMNS = ("date", "time", "zone", "place", "lon", "lat")
_MICROSECONDS_A_DAY = 86_400_000_000


class Cells:
    """The texts of the birth columns, a list a column (None where the table lacks it; None in a cell
    that is empty), and the rows found bad: row to (column, message)."""

    def __init__(self, table):
        self.rows = len(table)
        self.faults = {}
        self.texts = {name: self._texts(table[name], name) if name in table.columns else None
                      for name in BIRTH_COLUMNS if name != "date"}
        self.texts["date"] = self._dates(table["date"]) if "date" in table.columns else None

    def lists(self):
        return [self.texts[name] for name in BIRTH_COLUMNS]

    def _fault(self, row, column, message):
        self.faults.setdefault(row, (column, message))

    def _texts(self, column, name):
        if pd.api.types.is_datetime64_any_dtype(column.dtype) and name == "time":
            column = column.dt.tz_localize(None) if column.dt.tz is not None else column
            values = column.to_numpy()
            return self._clocks(values - values.astype("datetime64[D]"), numpy.isnat(values))
        if pd.api.types.is_timedelta64_dtype(column.dtype) and name == "time":
            values = column.to_numpy()
            return self._clocks(values, numpy.isnat(values))
        if pd.api.types.is_numeric_dtype(column.dtype) and not pd.api.types.is_bool_dtype(column.dtype):
            values = column.to_numpy(dtype=float, na_value=numpy.nan)
            return [None if value != value else repr(value) for value in values.tolist()]
        values = column.to_numpy(dtype=object)
        missing = pd.isna(column).to_numpy()
        texts = values.tolist()
        for row in numpy.flatnonzero(missing):
            texts[row] = None
        for row, value in enumerate(texts):
            if value is not None and type(value) is not str:
                texts[row] = str(value) if isinstance(value, str) else self._text(row, name, value)
        return texts

    def _clocks(self, offsets, missing):
        """Times of day from timedelta64 values (into the day)."""
        microseconds = offsets.astype("timedelta64[us]").astype(numpy.int64) % _MICROSECONDS_A_DAY
        return [None if gone else _clock(int(value)) for value, gone in zip(microseconds.tolist(), missing.tolist())]

    def _text(self, row, name, value):
        """A cell that is not a text, as the column's text; None with the row's fault when it cannot be one."""
        try:
            if name == "zone":
                return zone_text(name, value)
            if name == "time" and isinstance(value, datetime.time):
                if value.utcoffset() is not None:
                    raise ValueError(f"{quoted(value)} is aware; give the zone in the zone column")
                return clock_text(value.hour, value.minute, value.second, value.microsecond)
            if name == "time" and isinstance(value, datetime.timedelta):
                return _clock(value // datetime.timedelta(microseconds=1))
            if name in ("lon", "lat") and isinstance(value, numbers.Real) and not isinstance(value, bool):
                return repr(float(value))
            raise TypeError(f"expected a text; got {type(value).__name__} {quoted(value)}")
        except (TypeError, ValueError) as error:
            self._fault(row, name, str(error).removeprefix(f"kalomithra: --{name}: "))
            return None

    def _dates(self, column):
        """The date texts, the times of day and zones that datetimes give filling the time and zone
        cells left empty."""
        if pd.api.types.is_datetime64_any_dtype(column.dtype):
            aware = column.dt.tz is not None
            local = column.dt.tz_localize(None) if aware else column
            values = local.to_numpy()
            missing = numpy.isnat(values)
            days = values.astype("datetime64[D]")
            dates = days.astype(str).astype(object)
            dates[missing] = None
            into_day = (values - days).astype("timedelta64[us]").astype(numpy.int64)
            zones = None
            if aware:
                offsets = (values - column.dt.tz_convert(None).to_numpy()).astype("timedelta64[s]").astype(numpy.int64)
                zones = [None if gone else offset_text(datetime.timedelta(seconds=int(offset)))
                         for offset, gone in zip(offsets.tolist(), missing.tolist())]
            dates = dates.tolist()
            for row, microseconds, gone in zip(range(self.rows), into_day.tolist(), missing.tolist()):
                if not gone:
                    time = _clock(microseconds)
                    self._fill(row, time, zones[row] if zones else None, f"{dates[row]} {time}")
            return dates
        values = column.to_numpy(dtype=object)
        missing = pd.isna(column).to_numpy()
        dates = values.tolist()
        for row, value in enumerate(dates):
            if missing[row]:
                dates[row] = None
            elif type(value) is not str:
                dates[row] = self._date(row, value)
        return dates

    def _date(self, row, value):
        try:
            found = moment("date", value)
        except TypeError as error:
            self._fault(row, "date", str(error).removeprefix("kalomithra: --date: "))
            return None
        if found is not None and found.time is not None:
            self._fill(row, found.time, found.zone, f"{found.date} {found.time}")
        return None if found is None else found.date

    def _fill(self, row, time, zone, date):
        """A datetime's time of day and zone into the row's empty cells; given as well, the time is refused
        unless the datetime holds no time of day (midnight), the zone always. `date`: the datetime as
        a message quotes it."""
        times = self._column("time")
        if not times[row]:
            times[row] = time
        elif time != "00:00:00":
            self._fault(row, "time", f"cannot go with the date {quoted(date)}, which holds its time of day; "
                                     "give one or the other")
        if zone is not None:
            zones = self._column("zone")
            if zones[row]:
                self._fault(row, "zone", f"cannot go with the date {quoted(date)}, which holds its zone; give an "
                                         "aware date or a zone")
            zones[row] = zone

    def _column(self, name):
        if self.texts.get(name) is None:
            self.texts[name] = [None] * self.rows
        return self.texts[name]


def _clock(microseconds):
    seconds, micro = divmod(microseconds, 1_000_000)
    return clock_text(seconds // 3600, seconds // 60 % 60, seconds % 60, micro)
