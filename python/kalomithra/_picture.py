"""Chart pictures, drawn by the command line's ``picture`` in a process of its own: the drawing needs Qt,
which neither the package nor the command line's other commands load."""
import subprocess

from . import _installation
from ._functions import command_function
from ._options import arguments


def _draw(given):
    done = subprocess.run([_installation.PROGRAM, "picture", *arguments("picture", given)], capture_output=True)
    notices = done.stderr.decode(errors="replace").splitlines()
    message = notices.pop() if done.returncode != 0 and notices else ""
    if done.returncode == 2:
        raise ValueError(message)
    if done.returncode != 0:
        raise RuntimeError(message or f"kalomithra picture ended with status {done.returncode}")
    return (None if given.get("output") is not None else done.stdout), notices


picture = command_function("picture", _draw, """A chart or chakra drawn by the window's own drawing code, as ``kalomithra picture`` draws it.

    The birth as for ``chart``. ``chart=`` "south" (default), "north" or "east", or a chakra
    ("sarvatobhadra", "kalachakra", "kota", "sudarsana", "tripataki", "shoola", "chandra-kalanala",
    "surya-kalanala"); ``varga=`` ("D-1", the default, "D-9", ...); ``size=`` in pixels (600, "800x600")
    or millimetres ("120mm", at ``dpi=``, default 300); ``format=`` "svg", "png" or "pdf" (default: the
    ending of ``output``, else svg); ``settings=``, ``ini=`` and the named choices as for ``chart``.

    With ``output=`` (a path) the file is written whole or not at all, as the command line writes it, and
    None is returned; without, the file's bytes. A bad option raises ``ValueError`` with the command
    line's one-line message (a build without Qt draws no pictures, and says so the same way); a failure
    while drawing, ``RuntimeError``. Notices the command line gives on standard error (a place several
    share) are warnings (``KalomithraWarning``).
    """, refused={})
