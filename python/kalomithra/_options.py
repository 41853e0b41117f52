"""Keyword options as the command line's arguments."""

# The command line's own options, which the functions answer for themselves.
_REFUSED = {"format", "output"}


def arguments(options, allowed=frozenset()):
    """The command line's arguments for keyword options, each as --name=value: underscores become
    hyphens (a trailing one, as in ``from_``, is dropped), True a flag, False and None nothing, a list a
    comma-separated text, ``settings={key: value}`` one --set key=value each. ``--format`` and
    ``--output`` are refused unless ``allowed`` names them."""
    result = []
    for key, value in options.items():
        if key in _REFUSED - allowed:
            raise ValueError(f"kalomithra: --{key}: the Python functions return objects; leave it out")
        if value is None or value is False:
            continue
        name = "--" + key.rstrip("_").replace("_", "-")
        if key == "settings":
            result += [f"--set={k}={_text(v)}" for k, v in value.items()]
        elif value is True:
            result.append(name)
        else:
            result.append(f"{name}={_text(value)}")
    return result


def _text(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, (list, tuple)):
        return ",".join(_text(v) for v in value)
    return str(value)
