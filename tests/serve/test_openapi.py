"""The service's description a generator can use: valid OpenAPI 3.0 by the schema the OpenAPI Initiative
publishes (as Debian's JSON::Validator checks it), every example it gives answered as the schema it states,
and each option's names, default and need as the service takes them."""
import copy
import json
import pathlib
import re
import subprocess
import urllib.parse

import jsonschema
import pytest

# Debian's JSON::Validator (libjson-validator-perl) checks a document read from standard input as OpenAPI 3.0,
# by the OpenAPI Initiative's schema it keeps with itself, and prints each fault on a line of its own.
OPENAPI_VALIDATOR = r"""
use JSON::Validator::Schema::OpenAPIv3;
use Mojo::JSON qw(decode_json);
local $/;
print "$_\n" for @{JSON::Validator::Schema::OpenAPIv3->new(decode_json(<STDIN>))->errors};
"""
README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


@pytest.fixture(scope="module")
def document(service):
    status, headers, body = service.request("GET", "/openapi.json")
    assert status == 200 and headers["Content-Type"] == "application/json"
    return json.loads(body)


def json_schema(node):
    """An OpenAPI 3.0 schema object as JSON Schema: `nullable` made a null allowed."""
    if isinstance(node, list):
        return [json_schema(item) for item in node]
    if not isinstance(node, dict):
        return node
    schema = {key: json_schema(value) for key, value in node.items() if key != "nullable"}
    if node.get("nullable") and "type" in node:
        schema["type"] = [node["type"], "null"]
    return schema


def check(document, value, schema):
    """Raises when `value` breaks `schema`, whose references name the document's components."""
    whole = dict(json_schema(copy.deepcopy(schema)), components=json_schema(document["components"]))
    jsonschema.Draft4Validator(whole).validate(value)


def operations(document):
    """(path, GET operation, POST operation) of each command, the GET's query parameters alone."""
    for path, item in sorted(document["paths"].items()):
        if "post" in item:
            get = dict(item["get"], parameters=[p for p in item["get"]["parameters"] if p["in"] == "query"])
            yield path, get, item["post"]


def body_schema(operation):
    return operation["requestBody"]["content"]["application/json"]["schema"]


def query_of(options, get):
    """The GET query of a body's members, as the parameters' styles say: a list joined by commas unless
    exploded, `settings` a `set` parameter each."""
    exploded = {p["name"]: p.get("explode", True) for p in get["parameters"]}
    query = []
    for name, value in options.items():
        if name == "settings":
            query += [("set", f"{key}={setting}") for key, setting in value.items()]
        elif isinstance(value, list):
            query += [(name, item) for item in value] if exploded[name] else [(name, ",".join(value))]
        else:
            query.append((name, str(value).lower() if isinstance(value, bool) else str(value)))
    return urllib.parse.urlencode(query)


def ask(service, path, get, options, method="GET"):
    if method == "GET":
        return service.request("GET", f"{path}?{query_of(options, get)}")
    return service.request("POST", path, json.dumps(options).encode(), {"Content-Type": "application/json"})


def examples_of(post):
    return post["requestBody"]["content"]["application/json"]["examples"]


def openapi_faults(document):
    checked = subprocess.run(["perl", "-e", OPENAPI_VALIDATOR], input=json.dumps(document), capture_output=True,
                             text=True, check=True)
    return checked.stdout.splitlines()


def test_the_description_is_valid_openapi_3(document):
    assert openapi_faults(document) == []
    # The validator finds a fault where there is one, so that its silence above means something.
    damaged = copy.deepcopy(document)
    damaged["openapi"] = "2.0"
    assert openapi_faults(damaged) == ["/openapi: String does not match ^3\\.0\\.\\d(-.+)?$."]


def test_every_example_is_answered_as_its_schema_says(service, document):
    for path, get, post in operations(document):
        examples = examples_of(post)
        assert examples, f"{path} gives no example"
        for name, example in examples.items():
            options = example["value"]
            check(document, options, body_schema(post))
            answers = {}
            for method, operation in (("GET", get), ("POST", post)):
                status, headers, body = ask(service, path, get, options, method)
                assert status == 200, (path, name, method, body)
                content_type = headers["Content-Type"].split(";")[0]
                content = operation["responses"]["200"]["content"]
                assert content_type in content, (path, name, method)
                if content_type == "application/json":
                    check(document, json.loads(body), content[content_type]["schema"])
                answers[method] = body
            assert answers["GET"] == answers["POST"], (path, name)


def test_the_readmes_request_bodies_are_valid(document):
    """Each `curl ... /v1/COMMAND -d '{...}'` of the README, against its command's body schema."""
    requests = re.findall(r"/v1/(\w+) -d '(\{.*?\})'", README.read_text(), re.DOTALL)
    assert requests
    for command, body in requests:
        check(document, json.loads(body), body_schema(document["paths"][f"/v1/{command}"]["post"]))


def first_example(post):
    return next(iter(examples_of(post).values()))["value"]


def field_of(body):
    return json.loads(body)["error"]["field"]


def test_every_required_option_is_required(service, document):
    required_seen = set()
    for path, get, post in operations(document):
        required = [p["name"] for p in get["parameters"] if p["required"]]
        assert sorted(required) == sorted(body_schema(post).get("required", [])), path
        for name in required:
            required_seen.add(name)
            options = dict(first_example(post))
            options.pop(name)
            status, _, body = ask(service, path, get, options)
            assert status == 400 and field_of(body) == name, (path, name, body)
    # Those the command line itself requires.
    assert {"name", "from", "age"} <= required_seen


def value_sets(document):
    """Each named value of an option once: (path, GET, POST, option, value), of the first command that takes
    the option with those names."""
    seen = set()
    for path, get, post in operations(document):
        for parameter in get["parameters"]:
            schema = parameter["schema"]
            is_list = schema.get("type") == "array"
            choices = [schema["items"] if is_list else schema] + schema.get("anyOf", [])
            names = next((choice["enum"] for choice in choices if "enum" in choice), None)
            if not names or (parameter["name"], tuple(names)) in seen:
                continue
            seen.add((parameter["name"], tuple(names)))
            for value in names:
                yield path, get, post, parameter["name"], [value] if is_list else value


def test_every_name_an_option_lists_is_taken(service, document):
    """Every name of every enumeration (the ayanamsas, houses, dasas, sections, charts, vargas, formats,
    with their other spellings) is answered, none refused as a bad value of its option. The examples' lists
    are cut to their first item, which any format can write."""
    refused = []
    for path, get, post, name, value in value_sets(document):
        base = {k: v[:1] if isinstance(v, list) else v for k, v in first_example(post).items()}
        status, _, body = ask(service, path, get, dict(base, **{name: value}))
        if status != 200 and field_of(body) == name:
            refused.append((path, name, value, json.loads(body)["error"]["message"]))
    assert not refused


def test_every_default_is_what_the_service_takes(service, document):
    """An option given its stated default is answered as the option left out."""
    checked = set()
    for path, get, post in operations(document):
        for parameter in get["parameters"]:
            if "default" not in parameter["schema"]:
                continue
            checked.add(parameter["name"])
            options = {k: v for k, v in first_example(post).items() if k != parameter["name"]}
            left_out = ask(service, path, get, options)
            given = ask(service, path, get, dict(options, **{parameter["name"]: parameter["schema"]["default"]}))
            assert left_out[0] == 200, (path, left_out[2])
            assert given[0] == left_out[0] and given[2] == left_out[2], (path, parameter["name"])
    assert {"format", "levels", "limit", "sections", "chart"} <= checked


@pytest.mark.parametrize("type_, form", [("integer", None), ("number", None), ("boolean", None),
                                         ("array", None), ("string", "date")])
def test_options_are_typed_as_the_command_line_reads_them(document, type_, form):
    """The kinds the command line reads: its whole numbers, degrees, switches, lists and dates, each
    typed so in the query and the body alike."""
    typed = set()
    for path, get, post in operations(document):
        members = body_schema(post)["properties"]
        for parameter in get["parameters"]:
            schema = parameter["schema"]
            assert members[parameter["name"]]["type" if "type" in schema else "anyOf"] == \
                schema["type" if "type" in schema else "anyOf"], (path, parameter["name"])
            if schema.get("type") == type_ and schema.get("format") == form:
                typed.add(parameter["name"])
    expected = {"integer": {"levels", "age", "limit", "dpi"}, "number": {"lon", "lat"},
                "boolean": {"now", "month", "list", "no-data"}, "array": {"sections", "vargas", "set"},
                "string": {"date", "partner-date"}}
    assert expected[type_] <= typed


def test_every_error_answer_is_described(document):
    for path, get, post in operations(document):
        assert {"200", "304", "400", "403", "500", "503", "default"} <= set(get["responses"]), path
        assert {"200", "400", "403", "413", "415", "500", "503", "default"} <= set(post["responses"]), path
    for response in document["components"]["responses"].values():
        assert response["content"]["application/json"]["schema"] == {"$ref": "#/components/schemas/error"}
