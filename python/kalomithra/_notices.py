"""The program's notices as Python warnings."""
import warnings


class KalomithraWarning(UserWarning):
    """A notice of the program: what it tells without stopping (the one place taken of several that share
    a name, the zone of the nearest place, a preference file read in part, a Dask worker whose own
    preferences differ from the client's). Each distinct notice is warned once where it arises; the
    warnings filters choose what is shown (``warnings.simplefilter("ignore", KalomithraWarning)``)."""


def warn(lines, stacklevel=1):
    """Each line a warning, from the caller `stacklevel` frames above the caller of this."""
    for line in lines:
        warnings.warn(line, KalomithraWarning, stacklevel=stacklevel + 2)


KalomithraWarning.__module__ = "kalomithra"
