"""The web service's tests: `kalomithra serve` started as a user starts it, on a free port, answering
requests over HTTP, compared with the command-line program (KH_CLI_PROGRAM) run as a process. Both work
with the built-in preferences and a cache of their own in a scratch folder."""
import http.client
import json
import os
import pathlib
import re
import subprocess
import tempfile
import threading
import time
import urllib.parse

import pytest

PROGRAM = os.environ["KH_CLI_PROGRAM"]


@pytest.fixture(autouse=True, scope="session")
def scratch_home():
    """HOME, the configuration and cache folders and TMPDIR in one scratch folder, for the service and the
    command line alike; put back afterwards."""
    names = ("HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR")
    before = {name: os.environ.get(name) for name in names}
    with tempfile.TemporaryDirectory(prefix="kh-serve-test-") as folder:
        for name in names:
            path = pathlib.Path(folder) / name.lower()
            path.mkdir()
            os.environ[name] = str(path)
        yield pathlib.Path(folder)
    for name, value in before.items():
        if value is None:
            os.environ.pop(name, None)
        else:
            os.environ[name] = value


class Service:
    """A running `kalomithra serve`: its address, its access log so far, and requests to it."""

    def __init__(self, *options):
        self.process = subprocess.Popen([PROGRAM, "serve", "--port", "0", *options], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.log = []
        first = self.process.stderr.readline()
        found = re.search(r"serving http://([^/]+):(\d+)/", first)
        assert found, f"the service said {first!r}"
        self.host, self.port = found.group(1), int(found.group(2))
        self._reader = threading.Thread(target=self._read_log, daemon=True)
        self._reader.start()

    def _read_log(self):
        for line in self.process.stderr:
            self.log.append(line.rstrip("\n"))

    def request(self, method, path, body=None, headers=None, timeout=60):
        """The status, headers and body (bytes) of one request on a connection of its own."""
        connection = http.client.HTTPConnection(self.host, self.port, timeout=timeout)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, response.headers, response.read()
        finally:
            connection.close()

    def get(self, command, options, *positional):
        query = [(key, value) for key, value in query_items(options)]
        query += [("name", value) for value in positional]
        return self.request("GET", f"/v1/{command}?" + urllib.parse.urlencode(query))

    def post(self, command, options):
        return self.request("POST", f"/v1/{command}", json.dumps(options).encode(),
                            {"Content-Type": "application/json"})

    def workers(self):
        """The process ids of the service's workers: its children."""
        children = pathlib.Path(f"/proc/{self.process.pid}/task/{self.process.pid}/children").read_text()
        return [int(pid) for pid in children.split()]

    def wait_busy(self, count, within=30):
        deadline = time.monotonic() + within
        while time.monotonic() < deadline:
            status, _, body = self.request("GET", "/v1/health")
            if status == 200 and json.loads(body)["busy"] >= count:
                return
            time.sleep(0.02)
        raise AssertionError(f"{count} workers did not become busy")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=60)
        self._reader.join(timeout=10)


def query_items(options):
    """Query parameters of options as the service takes them: a flag true, a list once an item."""
    for key, value in options.items():
        if isinstance(value, list):
            for item in value:
                yield key, item
        elif value is True:
            yield key, "true"
        else:
            yield key, str(value)


@pytest.fixture(scope="module")
def service():
    running = Service("--workers", "2")
    yield running
    running.stop()


@pytest.fixture
def start_service():
    """Starts services with the options given; stops them after the test."""
    started = []

    def start(*options):
        started.append(Service(*options))
        return started[-1]

    yield start
    for running in started:
        running.stop()


def command_line_arguments(options):
    """--key=value for each option, as a user may type them (a flag alone, --set once a setting)."""
    arguments = []
    for key, value in options.items():
        if isinstance(value, list):
            arguments += [f"--{key}={item}" for item in value]
        elif value is True:
            arguments.append("--" + key)
        else:
            arguments.append(f"--{key}={value}")
    return arguments


def run_program(command, options, *positional, format_="json"):
    """What `kalomithra COMMAND ... --format FORMAT` does: its exit status, output (bytes) and errors."""
    arguments = [PROGRAM, command, *command_line_arguments(options)]
    if format_:
        arguments.append(f"--format={format_}")
    done = subprocess.run([*arguments, *positional], capture_output=True)
    return done.returncode, done.stdout, done.stderr.decode()


# Commands that are no answer to a request.
UNSERVED_COMMANDS = {"batch", "serve"}


def help_of(*command):
    return subprocess.run([PROGRAM, *command, "--help"], capture_output=True, text=True).stdout


def section_of(help_text, title):
    """The lines of a help's section ("Options:") up to the blank line that ends it."""
    if f"\n{title}:\n" not in help_text:
        return ""
    return help_text.split(f"\n{title}:\n", 1)[1].split("\n\n", 1)[0]


def served_commands():
    """The commands the help lists, but those that are no answer to a request."""
    commands = re.findall(r"^  (\w[\w-]*)\s", section_of(help_of(), "Subcommands"), re.MULTILINE)
    return sorted(set(commands) - UNSERVED_COMMANDS)


def machine_path_options(command):
    """The options of a command whose value the help says is a FILE or a FOLDER."""
    return set(re.findall(r"^  (?:-\w,)?--([\w-]+) (?:FILE|FOLDER)\b", section_of(help_of(command), "Options"),
                          re.MULTILINE))
