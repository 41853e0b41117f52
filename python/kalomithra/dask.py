"""``kalomithra.frame`` over a Dask DataFrame: partition by partition on the workers of the cluster that
the user's ``distributed.Client`` holds, one machine or many."""
import functools
import os
import tempfile
import uuid

from dask.dataframe.utils import clear_known_categories

from . import _kalomithra
from . import _notices
from ._frame import compute as _compute
from ._research_frames import compute_matches as _compute_matches
from ._research_frames import compute_transits as _compute_transits
from ._functions import command_function as _command_function
from ._options import arguments as _arguments
from ._signatures import FRAME_REFUSED
from ._signatures import REFUSED as _REFUSED
from ._signatures import options_of as _options_of


def _preferences(given):
    """The text of the preference file that puts in place the preferences a frame of the options `given`
    computes with, in this process: its preference file (or ini=) with settings= and the named choices
    over it."""
    frame_options = _options_of("frame")
    return _kalomithra.preferences(["batch", *_arguments("frame", {key: value for key, value in given.items()
                                                                   if key in frame_options})])


def _own_preferences(given):
    """The preferences this process would compute with of itself: its own preference file, or ini= where
    it has that file."""
    try:
        return _preferences(given)
    except ValueError:
        return _preferences({key: value for key, value in given.items() if key != "ini"})


def _differing_keys(first, second):
    def lines(text):
        return {line for line in text.splitlines() if "=" in line}
    return sorted({line.split("=", 1)[0] for line in lines(first) ^ lines(second)})


def _frame_compute(sections, births, given):
    return _compute(births, sections, given)


def _partition(births, compute, given, preferences, topic):
    """One partition's frame, computed with the client's preferences (`preferences`, a preference file's
    text) whatever this worker's own file holds; its notices, and a note where this worker's own
    preferences differ, go to the client's topic (or are warned here, where no cluster runs it)."""
    differ = _differing_keys(preferences, _own_preferences(given))
    folder = tempfile.mkdtemp(prefix="kalomithra-")
    try:
        path = os.path.join(folder, "tavro.ini")
        with open(path, "w", encoding="utf-8") as file:
            file.write(preferences)
        options = {key: value for key, value in given.items() if key not in ("ini", "settings")}
        table, notices = compute(births, {**options, "ini": path})
    finally:
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        os.rmdir(folder)
    if differ:
        shown = ", ".join(differ[:8]) + (f" and {len(differ) - 8} more" if len(differ) > 8 else "")
        notices = [*notices, f"kalomithra: warning: a worker's own preferences differ from the client's in {shown}; "
                             "its rows are computed with the client's"]
    try:
        import distributed
        distributed.get_worker().log_event(topic, list(notices))
    except (ImportError, ValueError):
        _notices.warn(notices)
    return table


def _notice_teller():
    """What tells a frame's partitions' notices on the client's event loop as they come: each distinct
    one once, however many partitions give it."""
    told = set()

    def tell(event):
        _, lines = event
        _notices.warn([line for line in lines if line not in told])
        told.update(lines)

    return tell


def _mapped(rows, compute, given, unknown_names):
    """`compute` over each partition of the Dask DataFrame `rows` on the workers: a Dask DataFrame whose
    meta is the answer of no rows, the categoricals `unknown_names(column)` names left to the partitions."""
    meta, _ = compute(rows._meta, dict(given))
    meta = clear_known_categories(meta, cols=[column for column in meta.columns
                                             if isinstance(column, str) and unknown_names(column, meta[column])])
    topic = f"kalomithra-notices-{uuid.uuid4()}"
    try:
        import distributed
        distributed.default_client().subscribe_topic(topic, _notice_teller())
    except (ImportError, ValueError):
        pass  # no cluster: the partitions are computed here, and warn here
    return rows.map_partitions(_partition, compute, given, _preferences(given), topic, meta=meta), []


def _frame(given):
    births = given.pop("births")
    sections = given.pop("sections", ("bodies",))
    # The names a partition's rows give (dasa lords, places) are known once it is computed; the signs'
    # and nakshatras' are always all.
    return _mapped(births, functools.partial(_frame_compute, sections), given,
                   lambda column, _: column.startswith("dasa_") or column == "birth_place")


def _names_seen(_, values):
    """A categorical whose names the rows give (taras, murthis, koota classes): not known before."""
    return hasattr(values, "cat") and len(values.cat.categories) == 0


frame = _command_function("frame", _frame, """``kalomithra.frame`` of each partition of the Dask DataFrame ``births``, computed on the workers:
    returns a Dask DataFrame whose ``compute()`` equals ``kalomithra.frame`` of the same rows, in their
    order. The options travel to the workers with each task, and with them this process's preferences
    (its preference file, or ``ini=``, with ``settings=`` over them): a worker's own preference file
    never changes a row, and a worker whose own preferences differ says so in a warning here. The
    notices of the workers (a place several share) come here as warnings, each distinct one once. Every
    worker process needs the package (installed, or on its PYTHONPATH) and reads the ephemeris from its
    own installation, set up once when the process first imports the package.

    The preferences are process-wide and a chart holds the GIL while it computes, so a worker gains
    nothing from a second thread: start workers as processes of one thread each (``dask worker
    --nthreads 1 --nworkers N``, ``LocalCluster(n_workers=N, threads_per_worker=1)``). A bad option
    raises ValueError or TypeError here, before any task runs.
    """, refused=FRAME_REFUSED)
frame.__module__ = "kalomithra.dask"

transits_frame = _command_function(
    "transits_frame", lambda given: _mapped(given.pop("births"), _compute_transits, given, _names_seen),
    """``kalomithra.transits_frame`` of each partition of the Dask DataFrame ``births``, computed on the
    workers as ``kalomithra.dask.frame`` computes: a Dask DataFrame whose ``compute()`` equals
    ``kalomithra.transits_frame`` of the same rows.""", refused=_REFUSED)
transits_frame.__module__ = "kalomithra.dask"

match_frame = _command_function(
    "match_frame", lambda given: _mapped(given.pop("pairs"), _compute_matches, given, _names_seen),
    """``kalomithra.match_frame`` of each partition of the Dask DataFrame ``pairs``, computed on the
    workers as ``kalomithra.dask.frame`` computes: a Dask DataFrame whose ``compute()`` equals
    ``kalomithra.match_frame`` of the same rows.""", refused=_REFUSED)
match_frame.__module__ = "kalomithra.dask"

__all__ = ["frame", "transits_frame", "match_frame"]
