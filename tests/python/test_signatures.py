"""Each function's signature lists its subcommand's options as typed keywords, in the package and in its
shipped type stub; a bad argument raises ValueError or TypeError in the command line's words."""
import ast
import datetime
import inspect
import pathlib
import re

import pandas as pd
import pytest

import kalomithra
import kalomithra.dask
from conftest import run_program

DELHI_1962 = dict(date="1962-02-04", time="05:00:07.123", zone="+5:30", place="New Delhi")
FUNCTIONS = ["chart", "dasa", "panchanga", "year", "match", "eclipses", "ephemeris", "transits", "places", "picture",
             "frame"]
# The options of the command line that the Python functions answer for themselves, or cannot use.
NOT_KEYWORDS = {"help", "version", "format", "output"}
FRAME_NOT_KEYWORDS = NOT_KEYWORDS | {"input", "jobs", "pictures", "chart", "varga", "size", "dpi", "no-data", "theme",
                                     "picture-format", "sections"}


def command_line_options(command):
    """The long options `kalomithra COMMAND --help` lists."""
    done = run_program(command, "--help")
    assert done.returncode == 0, done.stderr
    return set(re.findall(r"^\s+(?:-\w, )?--([\w-]+)", done.stdout, re.M))


@pytest.mark.parametrize("function", FUNCTIONS)
def test_every_option_of_the_command_line_is_a_keyword(function):
    command = "batch" if function == "frame" else function
    skipped = FRAME_NOT_KEYWORDS if function == "frame" else NOT_KEYWORDS - ({"format", "output"} if function == "picture" else set())
    expected = {option.replace("-", "_") for option in command_line_options(command) - skipped}
    # --from is a keyword of Python's, --set a key each of settings=.
    expected = {{"from": "from_", "set": "settings"}.get(option, option) for option in expected}
    parameters = inspect.signature(getattr(kalomithra, function)).parameters
    keywords = {name for name, parameter in parameters.items() if parameter.kind == parameter.KEYWORD_ONLY}
    assert keywords == expected
    assert all(parameter.annotation is not inspect.Parameter.empty for parameter in parameters.values())
    assert "options" not in parameters


def stub_functions(path):
    tree = ast.parse(path.read_text())
    return {node.name: node for node in tree.body if isinstance(node, ast.FunctionDef)}


def test_the_shipped_stub_declares_each_signature():
    folder = pathlib.Path(kalomithra.__file__).parent
    assert (folder / "py.typed").exists()
    stub = stub_functions(folder / "__init__.pyi")
    for name in FUNCTIONS:
        declared = stub[name].args
        signature = inspect.signature(getattr(kalomithra, name))
        assert [a.arg for a in declared.args + declared.kwonlyargs] == list(signature.parameters), name
        for argument in declared.args + declared.kwonlyargs:
            assert ast.unparse(argument.annotation) == signature.parameters[argument.arg].annotation, (name, argument.arg)
    dask_frame = stub_functions(folder / "dask.pyi")["frame"]
    assert [a.arg for a in dask_frame.args.kwonlyargs] == [a.arg for a in stub["frame"].args.kwonlyargs]
    assert ast.unparse(dask_frame.returns) == "dask.dataframe.DataFrame"


def test_the_version_is_the_programs():
    assert "kalomithra " + kalomithra.__version__ == run_program("--version").stdout.strip()


def test_only_the_documented_names_are_public():
    public = {name for name in dir(kalomithra) if not name.startswith("_")}
    assert "arguments" not in public
    assert public - {"dask"} == set(kalomithra.__all__)


# Each bad argument and the error it raises, with words of its message.
BAD_ARGUMENTS = {
    "settings as text": (dict(DELHI_1962, settings="TrueNodes=1"), TypeError, r"--set: expected a mapping"),
    "setting of a list": (dict(DELHI_1962, settings={"TrueNodes": [1]}), TypeError, r"--set: expected a text or number"),
    "NUL in a place": (dict(DELHI_1962, place="Chen\0nai"), ValueError, r"--place: 'Chen\\x00nai' holds a NUL"),
    "surrogate in a place": (dict(DELHI_1962, place="bad\udc80"), ValueError, r"--place: .* lone surrogate"),
    "level as a fraction": (dict(DELHI_1962, levels=2.5), TypeError, r"--levels: expected a whole number"),
    "flag as text": (dict(DELHI_1962, now="yes"), TypeError, r"--now: expected True or False"),
    "sections as a number": (dict(DELHI_1962, sections=3), TypeError, r"--sections: expected a text or a list"),
    "place as a number": (dict(DELHI_1962, place=5), TypeError, r"--place: expected a text"),
    "unknown keyword": (dict(DELHI_1962, colour="red"), TypeError, r"unexpected keyword argument 'colour'"),
    "near keyword": (dict(DELHI_1962, zones="+5:30"), TypeError, r"the nearest are zone"),
    "own format": (dict(DELHI_1962, format="csv"), ValueError, r"--format: the Python functions return objects"),
    "time twice": (dict(DELHI_1962, date=datetime.datetime(1962, 2, 4, 5, 0, 7)), ValueError,
                   r"--time: cannot go with --date .* holds its time of day"),
    "zone twice": (dict(DELHI_1962, time=None, date=pd.Timestamp("1962-02-04 05:00", tz="Asia/Kolkata")), ValueError,
                   r"--zone: cannot go with --date .* holds its zone"),
    "date as a number": (dict(DELHI_1962, date=19620204), TypeError, r"--date: expected a date"),
}


@pytest.mark.parametrize("options, error, words", BAD_ARGUMENTS.values(), ids=BAD_ARGUMENTS.keys())
def test_a_bad_argument_raises_in_the_command_lines_words(options, error, words):
    with pytest.raises(error, match=words):
        kalomithra.chart(**options)


def test_a_long_bad_text_is_quoted_in_part():
    with pytest.raises(ValueError) as raised:
        kalomithra.chart(**dict(DELHI_1962, place="x" * 1_000_000 + "\0"))
    assert len(str(raised.value)) < 300 and "1000001 characters" in str(raised.value)


@pytest.mark.parametrize("name, error", [(None, TypeError), (b"Delhi", TypeError), ("Del\0hi", ValueError)])
def test_places_takes_a_text(name, error):
    with pytest.raises(error, match="kalomithra: "):
        kalomithra.places(name)


@pytest.mark.parametrize("option", ["jobs", "input", "pictures", "output", "format", "size"])
def test_a_frame_refuses_the_options_it_cannot_use(option):
    births = pd.DataFrame([DELHI_1962])
    with pytest.raises(ValueError, match=f"--{option}: "):
        kalomithra.frame(births, **{option: "2"})
    with pytest.raises(ValueError, match=f"--{option}: "):
        kalomithra.dask.frame(births, **{option: "2"})
