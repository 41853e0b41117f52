"""What the service refuses so that no request reaches its machine's files and no other site's page can use
it: every option whose value is a file or folder, on every endpoint, GET and POST; a setting that names a
folder; a POST that is not JSON; a page of another origin unless the service allows it."""
import json
import subprocess
import urllib.parse

import pytest

from conftest import PROGRAM, machine_path_options, run_program, served_commands

BIRTH = {"date": "1990-05-15", "time": "10:15", "place": "Chennai"}
JSON = {"Content-Type": "application/json"}


@pytest.fixture(scope="module")
def kept_birth(scratch_home):
    """A chart file the command line wrote, which the service must not read."""
    path = scratch_home / "kept.tvd"
    done = subprocess.run([PROGRAM, "chart", *(f"--{k}={v}" for k, v in BIRTH.items()), f"--save={path}"],
                          capture_output=True)
    assert done.returncode == 0, done.stderr
    return path


def refusals():
    """(command, option) for every served command and each option of its help that names a file or folder,
    and save and partner-save on every command, whether it has them or not."""
    cases = []
    for command in served_commands():
        for option in sorted(machine_path_options(command) | {"save", "partner-save"}):
            cases.append((command, option))
    return cases


@pytest.mark.parametrize("command, option", refusals())
def test_no_option_naming_a_file_or_folder_is_taken(service, scratch_home, kept_birth, command, option):
    # A file that exists and reads as a chart, or a new file in a folder that is there: taken, either
    # would answer, or be written.
    path = kept_birth if "file" in option else scratch_home / f"written-{command}-{option}.tvd"
    options = {option: str(path), **({"name": "Delhi"} if command == "places" else BIRTH)}
    for method in (service.get, service.post):
        answered, _, body = method(command, options)
        assert answered == 400, (method.__name__, body)
        error = json.loads(body)["error"]
        assert error["field"] == option, error
    assert path == kept_birth or not path.exists()


def test_the_description_leaves_out_every_option_naming_a_file(service):
    document = json.loads(service.request("GET", "/openapi.json")[2])
    for command in served_commands():
        path = document["paths"][f"/v1/{command}"]
        named = {parameter["name"] for parameter in path["get"]["parameters"]}
        named |= set(path["post"]["requestBody"]["content"]["application/json"]["schema"]["properties"])
        assert not named & (machine_path_options(command) | {"save", "partner-save"}), command


@pytest.mark.parametrize("setting, field", [
    ("TavroDirectory=/tmp", "set"),
    ("SpecialPointName=x\nTrueNodes=1", "set"),
])
def test_a_setting_naming_a_folder_or_holding_another_line_is_refused(service, setting, field):
    options = dict(BIRTH, set=[setting])
    for method in (service.get, service.post):
        answered, _, body = method("chart", options)
        assert answered == 400, body
        assert json.loads(body)["error"]["field"] == field
    assert run_program("chart", options)[0] == 2


@pytest.mark.parametrize("content_type", [None, "text/plain", "application/x-www-form-urlencoded",
                                          "multipart/form-data; boundary=x"])
def test_a_post_that_is_not_json_is_refused_415(service, content_type):
    # What a page of any site may send without asking the browser first.
    headers = {"Content-Type": content_type} if content_type else {}
    answered, _, body = service.request("POST", "/v1/chart", json.dumps(BIRTH).encode(), headers)
    assert answered == 415, body
    assert json.loads(body)["error"]["field"] == "Content-Type"


def test_json_with_its_charset_is_taken(service):
    answered, _, _ = service.request("POST", "/v1/chart", json.dumps(BIRTH).encode(),
                                     {"Content-Type": "Application/JSON; charset=utf-8"})
    assert answered == 200


def chart_path():
    return "/v1/chart?" + urllib.parse.urlencode(BIRTH)


@pytest.mark.parametrize("origin, host, forwarded, status", [
    ("http://evil.example", None, None, 403),
    ("null", None, None, 403),
    ("http://chart.example.org", "chart.example.org", None, 200),
    ("https://chart.example.org", "chart.example.org:443", None, 200),
    ("http://CHART.example.org:8080", "chart.example.org:8080", None, 200),
    ("http://chart.example.org:8081", "chart.example.org:8080", None, 403),
    # Behind a proxy that passes its own Host on.
    ("https://chart.example.org", "10.0.0.11:8080", "chart.example.org", 200),
    ("https://evil.example", "10.0.0.11:8080", "chart.example.org", 403),
])
def test_only_the_services_own_page_may_call_it(service, origin, host, forwarded, status):
    headers = {"Origin": origin}
    if host:
        headers["Host"] = host
    if forwarded:
        headers["X-Forwarded-Host"] = forwarded
    assert service.request("GET", chart_path(), headers=headers)[0] == status
    answered, _, body = service.request("POST", "/v1/chart", json.dumps(BIRTH).encode(), dict(headers, **JSON))
    assert answered == status, body
    if status == 403:
        assert json.loads(body)["error"]["field"] == "Origin"


def test_a_site_allowed_is_answered_with_its_cors_headers(start_service):
    service = start_service("--workers", "1", "--allow-origin", "https://app.example", "--allow-origin",
                            "https://other.example")
    preflight = {"Origin": "https://app.example", "Access-Control-Request-Method": "POST",
                 "Access-Control-Request-Headers": "content-type"}
    answered, headers, _ = service.request("OPTIONS", "/v1/chart", headers=preflight)
    assert answered == 204
    assert headers["Access-Control-Allow-Origin"] == "https://app.example"
    assert "POST" in headers["Access-Control-Allow-Methods"]
    assert headers["Access-Control-Allow-Headers"] == "content-type"
    answered, headers, _ = service.request("POST", "/v1/chart", json.dumps(BIRTH).encode(),
                                           dict(JSON, Origin="https://other.example"))
    assert answered == 200
    assert headers["Access-Control-Allow-Origin"] == "https://other.example"
    assert "Origin" in headers["Vary"]
    assert service.request("OPTIONS", "/v1/chart", headers=dict(preflight, Origin="https://evil.example"))[0] == 403


def test_every_site_may_be_allowed(start_service):
    service = start_service("--workers", "1", "--allow-origin", "*")
    answered, headers, _ = service.request("GET", chart_path(), headers={"Origin": "https://any.example"})
    assert answered == 200 and headers["Access-Control-Allow-Origin"] == "*"


@pytest.mark.parametrize("path, allowed", [
    ("/v1/chart", {"GET", "HEAD", "POST", "OPTIONS"}),
    ("/v1/health", {"GET", "HEAD", "OPTIONS"}),
    ("/openapi.json", {"GET", "HEAD", "OPTIONS"}),
    ("/", {"GET", "HEAD", "OPTIONS"}),
])
def test_options_and_a_method_refused_say_the_methods_allowed(service, path, allowed):
    answered, headers, _ = service.request("OPTIONS", path)
    assert answered == 204
    assert set(headers["Allow"].split(", ")) == allowed
    answered, headers, _ = service.request("DELETE", path)
    assert answered == 405
    assert set(headers["Allow"].split(", ")) == allowed


def test_a_name_that_is_no_utf8_is_bad_input(service):
    # "Chennai" with a Latin-1 e acute: a byte no UTF-8 text has there.
    answered, _, body = service.request("GET", "/v1/chart?date=1990-05-15&time=10:15&place=Chenna%E9")
    assert answered == 400, body
    assert json.loads(body)["error"]["field"] == "place"


def test_settings_are_taken_as_the_command_line_takes_them(service):
    options = dict(BIRTH, set=["TrueNodes=1", "CustomStarCode=Regulus"], sections="bodies")
    status, expected, errors = run_program("chart", options)
    assert status == 0, errors
    query = urllib.parse.urlencode(list(BIRTH.items()) + [("set", "TrueNodes=1"), ("set", "CustomStarCode=Regulus"),
                                                          ("sections", "bodies")])
    answered, _, body = service.request("GET", "/v1/chart?" + query)
    assert answered == 200 and body == expected
    assert body != run_program("chart", dict(BIRTH, sections="bodies"))[1]
