"""Every endpoint answers what the command line writes for the same options, byte for byte; a bad option
is answered 400 with the command line's message; /openapi.json describes every command and option."""
import json
import pathlib
import re
import subprocess
import urllib.parse

import pytest

from conftest import (PROGRAM, UNSERVED_COMMANDS, command_line_arguments, help_of, machine_path_options, run_program,
                      section_of)

# Three births: a zone typed, a place's civil time found, and coordinates north of the Arctic Circle.
BIRTHS = {
    "delhi-1962": {"date": "1962-02-04", "time": "05:00:07.123", "zone": "+5:30", "place": "New Delhi"},
    "chennai-1990": {"date": "1990-05-15", "time": "10:15", "place": "Chennai"},
    "tromso-1990": {"date": "1990-06-21", "time": "12:00", "zone": "+1", "lon": "18.96", "lat": "69.65"},
}
PARTNER = {"partner-date": "1992-11-02", "partner-time": "6:40", "partner-place": "New Delhi"}

# Each endpoint's options beyond the birth, as a user would send them.
ENDPOINTS = {
    "chart": {"sections": "all"},
    "dasa": {"levels": "3", "dasa": "chara dasa"},
    "panchanga": {"month": True},
    "ephemeris": {},
    "eclipses": {"to": "2030-01-01"},
    "match": dict(PARTNER, **{"first-is": "bride"}),
    "year": {"age": "30", "sections": "bodies,vargas", "vargas": "D-9"},
}


@pytest.mark.parametrize("birth", BIRTHS)
@pytest.mark.parametrize("command", ENDPOINTS)
def test_each_endpoint_answers_the_command_lines_json(service, command, birth):
    options = dict(BIRTHS[birth], **ENDPOINTS[command])
    status, expected, errors = run_program(command, options)
    assert status == 0, errors
    for method in (service.get, service.post):
        answered, headers, body = method(command, options)
        assert answered == 200, body
        assert headers["Content-Type"] == "application/json"
        assert body == expected, f"{method.__name__} /v1/{command}"


pictures_built = pytest.mark.skipif(not (pathlib.Path(PROGRAM).parent / "kalomithra-pictures").exists(),
                                    reason="built without the window's drawing")


@pictures_built
@pytest.mark.parametrize("birth, options, content_type", [
    ("delhi-1962", {}, "image/svg+xml"),
    ("chennai-1990", {"chart": "north", "varga": "D-9", "format": "png"}, "image/png"),
    ("tromso-1990", {"chart": "east", "varga": "D-60", "size": "300", "format": "svg"}, "image/svg+xml"),
])
def test_a_picture_is_the_command_lines_picture(service, birth, options, content_type):
    options = dict(BIRTHS[birth], **options)
    status, expected, errors = run_program("picture", options, format_=None)
    assert status == 0, errors
    answered, headers, body = service.get("picture", options)
    assert answered == 200
    assert headers["Content-Type"] == content_type
    assert body == expected


@pytest.mark.parametrize("name", ["Delhi", "San Fran", "Springfield"])
def test_places_answers_the_command_lines_json(service, name):
    status, expected, errors = run_program("places", {}, name)
    assert status == 0, errors
    assert service.get("places", {"name": name})[2] == expected
    assert service.post("places", {"name": name})[2] == expected


def test_a_birth_by_coordinates_names_the_zone_that_holds_them(service):
    options = {"date": "2024-01-15", "time": "12:00", "zone": "auto", "lon": "128.88", "lat": "-31.68",
               "sections": "bodies"}
    for method in (service.get, service.post):
        answered, _, body = method("chart", options)
        assert answered == 200, body
        assert json.loads(body)["birth"]["zone_name"] == "Australia/Eucla"


@pytest.mark.parametrize("command, options, positional", [
    ("dasa", dict(BIRTHS["chennai-1990"], levels="2"), []),
    ("panchanga", dict(BIRTHS["chennai-1990"], month=True), []),
    ("places", {}, ["Delhi"]),
])
def test_csv_is_the_command_lines_csv(service, command, options, positional):
    status, expected, errors = run_program(command, options, *positional, format_="csv")
    assert status == 0, errors
    answered, headers, body = service.get(command, dict(options, format="csv"), *positional)
    assert answered == 200, body
    assert headers["Content-Type"].startswith("text/csv")
    assert body == expected


def test_a_requests_settings_are_taken_away_after_it(start_service):
    """One worker answers in turn a request with settings, one without, one with others: each as the
    command line answers it alone."""
    one = start_service("--workers", "1")
    birth = BIRTHS["delhi-1962"]
    cases = [
        {"settings": {"TrueNodes": 1}, "ayanamsa": "raman", "houses": "placidus"},
        {},
        {"set": ["TrueNodes=1"], "nodes": "mean"},
        {"ayanamsa": "kp"},
        {},
    ]
    for extra in cases:
        options = dict(birth, sections="bodies,houses", **extra)
        settings = options.pop("settings", {})
        expected_options = dict(options, set=options.get("set", []) + [f"{k}={v}" for k, v in settings.items()])
        status, expected, errors = run_program("chart", expected_options)
        assert status == 0, errors
        assert one.post("chart", dict(options, **({"settings": settings} if settings else {})))[2] == expected, extra


def test_a_worker_answers_births_of_other_centuries_and_stars_as_the_command_line_alone(start_service):
    """One worker keeps the ephemeris files it opened from request to request: births whose planets lie in
    other files of the ephemeris, and an ayanamsa held on a star outside the few every chart reads, each
    answered as the command line answers it in a process of its own."""
    one = start_service("--workers", "1")
    births = [
        BIRTHS["delhi-1962"],
        {"date": "1450-03-01", "time": "6:00", "place": "Chennai", "ayanamsa": "custom-star",
         "set": ["CustomStarCode=Regulus"]},
        {"date": "2450-07-01", "time": "18:30", "place": "New Delhi"},
        {"date": "0800-01-20", "time": "12:00", "zone": "+5", "lon": "77.2", "lat": "28.6"},
        {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "ayanamsa": "custom-star",
         "set": ["CustomStarCode=Regulus"]},
        BIRTHS["delhi-1962"],
    ]
    for birth in births:
        options = dict(birth, sections="bodies,houses,panchanga")
        status, expected, errors = run_program("chart", options)
        assert status == 0, errors
        assert one.post("chart", options)[2] == expected, birth


# A bad option of each kind: its field, and the options the command line refuses with the same message.
BAD_OPTIONS = [
    ("a date that is no date", "chart", {"date": "1990-13-15", "time": "10:15", "place": "Chennai"}, "date"),
    ("a two-digit year", "chart", {"date": "23-02-28", "time": "10:15", "place": "Chennai"}, "date"),
    ("a time of 25 hours", "chart", {"date": "1990-05-15", "time": "25:00", "place": "Chennai"}, "time"),
    ("a zone of no form", "chart", {"date": "1990-05-15", "time": "10:15", "zone": "east", "place": "Chennai"}, "zone"),
    ("a place the atlas lacks", "chart", {"date": "1990-05-15", "time": "10:15", "place": "Xqzzyville"}, "place"),
    ("a place and coordinates", "chart",
     {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "lon": "80", "lat": "13"}, "lon"),
    ("a latitude past the pole", "chart", {"date": "1990-05-15", "time": "10:15", "zone": "+1", "lon": "10", "lat": "95"},
     "lat"),
    ("an unknown section", "chart", {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "sections": "moons"},
     "sections"),
    ("an unknown ayanamsa", "chart", {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "ayanamsa": "nope"},
     "ayanamsa"),
    ("an unknown preference key", "chart",
     {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "set": ["TrueNode=1"]}, "set"),
    ("a switch set to 2", "chart",
     {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "set": ["TrueNodes=2"]}, "set"),
    ("levels out of range", "dasa", {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "levels": "9"},
     "levels"),
    ("an unknown dasa", "dasa", {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "dasa": "nodasa"}, "dasa"),
    ("a span the wrong way", "dasa",
     {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "from": "2030-01-01", "to": "2020-01-01"}, "from"),
    ("a missing age", "year", {"date": "1990-05-15", "time": "10:15", "place": "Chennai"}, "age"),
    ("a format of no kind", "chart", {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "format": "xml"},
     "format"),
    ("CSV of several tables", "chart", {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "format": "csv"},
     "format"),
    ("an eclipse search that ends first", "eclipses",
     {"date": "2026-01-01", "place": "Chennai", "to": "2025-01-01"}, "to"),
    ("a picture of an unknown chart", "picture",
     {"date": "1990-05-15", "time": "10:15", "place": "Chennai", "chart": "round"}, "chart"),
]


@pytest.mark.parametrize("what, command, options, field", BAD_OPTIONS, ids=[case[0] for case in BAD_OPTIONS])
def test_a_bad_option_answers_400_with_the_command_lines_message(service, what, command, options, field):
    status, _, errors = run_program(command, options, format_=None if "format" in options or command == "picture"
                                    else "json")
    assert status == 2, what
    message = errors.splitlines()[-1]
    for method in (service.get, service.post):
        answered, headers, body = method(command, options)
        assert answered == 400, body
        assert headers["Content-Type"] == "application/json"
        assert json.loads(body) == {"error": {"field": field, "message": message}}


def test_a_place_not_found_answers_400_with_the_places_spelled_nearest(service):
    options = {"date": "1990-05-15", "time": "10:15", "place": "Chenai"}
    status, _, errors = run_program("chart", options)
    assert status == 2, errors
    answered, _, body = service.get("chart", options)
    assert answered == 400, body
    error = json.loads(body)["error"]
    assert (error["field"], error["message"]) == ("place", errors.splitlines()[-1])
    assert 1 <= len(error["suggestions"]) <= 3
    assert error["suggestions"][0].startswith("Chennai, "), error
    # Each form offered takes back the place it names.
    for form in error["suggestions"]:
        answered, _, body = service.get("chart", dict(options, place=form, format="json"))
        assert answered == 200, body
        birth = json.loads(body)["birth"]
        assert f"{birth['place']}, {birth['region']}" == form


# What the service refuses itself: options the command line has no message for.
SERVICE_REFUSALS = [
    ("an option the command lacks", "GET", "/v1/chart?date=1990-05-15&colour=red", None, "colour"),
    ("a switch that is neither", "GET", "/v1/panchanga?date=2026-12-12&place=Chennai&month=maybe", None, "month"),
    ("a file of the service's machine", "GET", "/v1/chart?file=/etc/passwd", None, "file"),
    ("the preferences of a file", "POST", "/v1/chart", b'{"ini": "/etc/passwd"}', "ini"),
    ("output to a file", "POST", "/v1/dasa", b'{"output": "/tmp/x"}', "output"),
    ("the help", "GET", "/v1/chart?help=true", None, "help"),
    ("a body that is no JSON", "POST", "/v1/chart", b"date=1990-05-15", "body"),
    ("a body that is a list", "POST", "/v1/chart", b"[1, 2]", "body"),
    ("a member that is an object", "POST", "/v1/chart", b'{"date": {"y": 1990}}', "date"),
]


@pytest.mark.parametrize("what, method, path, body, field", SERVICE_REFUSALS, ids=[c[0] for c in SERVICE_REFUSALS])
def test_the_service_refuses_what_it_does_not_take(service, what, method, path, body, field):
    answered, _, document = service.request(method, path, body, {"Content-Type": "application/json"} if body else None)
    assert answered == 400, document
    error = json.loads(document)["error"]
    assert error["field"] == field
    assert error["message"].startswith("kalomithra: ") and "\n" not in error["message"]


def test_an_unknown_options_name_is_cut_in_the_answer_as_a_typed_value_is(service):
    # A name of 200,000 characters came back whole, in the field and in the message.
    name = "x" * 200_000
    answered, _, document = service.request("POST", "/v1/chart", json.dumps({name: "1"}).encode(),
                                            {"Content-Type": "application/json"})
    assert answered == 400, document[:300]
    error = json.loads(document)["error"]
    assert error["field"] == "x" * 97 + "... (200000 characters)"
    assert error["message"].startswith("kalomithra: " + error["field"] + ": ")
    assert len(error["message"]) < 300, error["message"]


def test_an_unknown_path_answers_404(service):
    for path in ("/v1/horoscope", "/v2/chart", "/robots.txt"):
        answered, _, body = service.request("GET", path)
        assert answered == 404
        assert path in json.loads(body)["error"]["message"]


@pytest.mark.parametrize("place", ["Springfield", "San José"])
def test_a_notice_of_the_command_line_comes_in_a_header(service, place):
    options = {"date": "1990-05-15", "time": "10:15", "place": place}
    status, expected, errors = run_program("chart", options)
    assert status == 0 and "several places" in errors
    answered, headers, body = service.get("chart", options)
    assert answered == 200 and body == expected
    # Percent-encoded, as a header carries ASCII alone.
    notices = headers.get_all("Kalomithra-Notice")
    assert all(notice.isascii() for notice in notices)
    assert [urllib.parse.unquote(notice) for notice in notices] == errors.splitlines()


def test_a_method_other_than_get_or_post_answers_405(service):
    for method in ("PUT", "DELETE", "PATCH"):
        answered, _, body = service.request(method, "/v1/chart", b"{}")
        assert answered == 405, method
        assert method in json.loads(body)["error"]["message"]


def test_every_answer_names_the_version(service):
    version = subprocess.run([PROGRAM, "--version"], capture_output=True, text=True).stdout.split()[-1]
    for path in ("/", "/openapi.json", "/v1/health", "/v1/nothing", "/v1/places?name=Delhi"):
        assert service.request("GET", path)[1]["Kalomithra-Version"] == version, path
    health = json.loads(service.request("GET", "/v1/health")[2])
    assert health["status"] == "ok" and health["version"] == version and health["workers"] == 2


# Options the service does not take beside those that name the machine's files: the help in place of an
# answer.
UNSERVED_OPTIONS = {"help", "version"}


def test_openapi_names_every_command_and_option_of_the_help(service):
    answered, headers, body = service.request("GET", "/openapi.json")
    assert answered == 200 and headers["Content-Type"] == "application/json"
    document = json.loads(body)
    assert document["openapi"].startswith("3.")
    commands = re.findall(r"^  (\w[\w-]*)\s", section_of(help_of(), "Subcommands"), re.MULTILINE)
    assert {"chart", "dasa", "places", "picture"} <= set(commands)
    for command in set(commands) - UNSERVED_COMMANDS:
        path = document["paths"][f"/v1/{command}"]
        parameters = {parameter["name"] for parameter in path["get"]["parameters"]}
        members = set(path["post"]["requestBody"]["content"]["application/json"]["schema"]["properties"])
        described = help_of(command)
        options = set(re.findall(r"^  (?:-\w,)?--([\w-]+)", section_of(described, "Options"), re.MULTILINE))
        options |= set(re.findall(r"^  (\w+)", section_of(described, "Positionals"), re.MULTILINE))
        options -= UNSERVED_OPTIONS | machine_path_options(command)
        assert options, command
        assert options <= parameters, command
        assert options <= members, command
        bad_input = path["get"]["responses"]["400"]["$ref"].split("/")[-1]
        assert document["components"]["responses"][bad_input]["content"]["application/json"]["schema"]["$ref"] == \
            "#/components/schemas/error"
    for command in UNSERVED_COMMANDS:
        assert f"/v1/{command}" not in document["paths"]
    assert "/v1/health" in document["paths"]
    # The answers' schemas carry the units the answers themselves carry.
    chart = json.loads(service.get("chart", BIRTHS["chennai-1990"])[2])
    schema = document["components"]["schemas"]["kalomithra-chart"]
    assert schema["properties"]["version"]["enum"] == [chart["version"]]
    assert {key: unit["description"] for key, unit in schema["properties"]["units"]["properties"].items()} == \
        chart["units"]
