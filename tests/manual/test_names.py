"""The manual tells of every command of the command line and every function of the Python package: a page
names each, as `kalomithra COMMAND` or `kalomithra.FUNCTION`, so that a new one cannot come without its
words for the user."""
import html
import inspect
import os
import pathlib
import re
import subprocess

import kalomithra
import kalomithra.dask

MANUAL = pathlib.Path(__file__).resolve().parents[2] / "app" / "help" / "manual"


def manual_text():
    """The words of every page, tags left out and entities read."""
    pages = sorted(MANUAL.glob("*.html"))
    assert pages, f"no pages in {MANUAL}"
    return " ".join(html.unescape(re.sub(r"<[^>]+>", "", page.read_text(encoding="utf-8"))) for page in pages)


def subcommands():
    """The commands `kalomithra --help` lists."""
    help_text = subprocess.run([os.environ["KH_CLI_PROGRAM"], "--help"], check=True, capture_output=True,
                               text=True).stdout
    listed = help_text.split("Subcommands:", 1)[1]
    names = re.findall(r"^  (\S+)\s", listed, flags=re.MULTILINE)
    assert "chart" in names, help_text
    return names


def public_functions():
    """The functions a user of the package calls: kalomithra.NAME and kalomithra.dask.NAME."""
    for module in (kalomithra, kalomithra.dask):
        for name, value in vars(module).items():
            if name.startswith("_") or not inspect.isfunction(value) and not callable(value):
                continue
            if inspect.isclass(value) or inspect.ismodule(value):
                continue
            if getattr(value, "__module__", "").startswith("kalomithra"):
                yield f"{module.__name__}.{name}"


def test_every_subcommand_has_a_page_naming_it():
    text = manual_text()
    missing = [name for name in subcommands() if f"kalomithra {name}" not in text]
    assert not missing, f"no page of the manual names these commands: {missing}"


def test_every_python_function_has_a_page_naming_it():
    text = manual_text()
    functions = list(public_functions())
    assert "kalomithra.chart" in functions and "kalomithra.dask.frame" in functions, functions
    missing = [name for name in functions if name not in text]
    assert not missing, f"no page of the manual names these functions: {missing}"
