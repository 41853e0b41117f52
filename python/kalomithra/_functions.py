"""The package's functions made from their subcommands' options: a signature of keyword options, the
keywords checked by name (TypeError for an unknown one, as Python's own functions raise), their values
turned into the command line's arguments, and the run's notices warned from the caller's line."""
from . import _notices
from . import _options
from . import _signatures


def command_function(command, call, doc, refused=_signatures.REFUSED):
    """The function of `command`: `call(given)` computes with the options given (keyword to value, those
    left out absent) and returns the result and the run's notices."""
    signature = _signatures.signature(command)

    def function(*positional, **keywords):
        _options.check_names(command, command, keywords, refused)
        given = signature.bind(*positional, **keywords).arguments
        result, notices = call(given)
        _notices.warn(notices, stacklevel=1)
        return result

    function.__name__ = function.__qualname__ = command
    function.__doc__ = doc
    function.__signature__ = signature
    function.__module__ = "kalomithra"
    return function
