"""The package's tests compare it with the command-line program (KH_CLI_PROGRAM) run as a process; both
compute with the built-in preferences, whatever the user's folder holds."""
import json
import os
import pathlib
import subprocess
import tempfile

import pytest

PROGRAM = os.environ["KH_CLI_PROGRAM"]


@pytest.fixture(autouse=True, scope="session")
def built_in_preferences():
    """An empty configuration folder for the package and the program alike (worker processes inherit it)."""
    before = os.environ.get("XDG_CONFIG_HOME")
    with tempfile.TemporaryDirectory() as folder:
        os.environ["XDG_CONFIG_HOME"] = folder
        yield
    if before is None:
        del os.environ["XDG_CONFIG_HOME"]
    else:
        os.environ["XDG_CONFIG_HOME"] = before


@pytest.fixture
def scratch():
    """A folder removed after the test, unlike pytest's tmp_path, which stays in the temporary folder."""
    with tempfile.TemporaryDirectory() as folder:
        yield pathlib.Path(folder)


def command_line_arguments(options):
    """--key=value for each option, as a user may type them (flags alone, --set KEY=VALUE per setting; a
    keyword's trailing underscore, as in from_, left out)."""
    arguments = []
    for key, value in options.items():
        name = "--" + key.rstrip("_").replace("_", "-")
        if key == "settings":
            arguments += [f"--set={name}={setting}" for name, setting in value.items()]
        elif value is True:
            arguments.append(name)
        else:
            arguments.append(f"{name}={value}")
    return arguments


def run_program(*arguments):
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True)


def program_json(command, options, *positional):
    """What `kalomithra COMMAND ... --format json` writes, read back with json.loads."""
    done = run_program(command, *command_line_arguments(options), "--format", "json", *positional)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def program_message(command, options):
    """The one-line message of a run that fails (after any warning lines)."""
    done = run_program(command, *command_line_arguments(options), "--format", "json")
    assert done.returncode == 2, done.stdout
    return done.stderr.splitlines()[-1]
