"""Answers that may be kept: a strong ETag made from the request and the program's version, 304 to a GET
that names it, none for a request of the present moment; and every format the same byte for byte from
one run to the next, a PDF's too (no creation date, its fonts in one order)."""
import json
import pathlib
import time

import pytest

from conftest import PROGRAM

BIRTH = {"date": "1990-05-15", "time": "10:15", "place": "Chennai"}


def tagged(service, command, options, headers=None):
    status, answer_headers, body = service.request("GET", f"/v1/{command}?" + "&".join(
        f"{key}={value}" for key, value in options.items()), headers=headers)
    return status, answer_headers, body


def test_an_answer_has_a_strong_tag_and_may_be_kept(service):
    status, headers, body = tagged(service, "chart", BIRTH)
    assert status == 200
    tag = headers["ETag"]
    assert tag.startswith('"') and tag.endswith('"') and not tag.startswith("W/")
    assert "max-age" in headers["Cache-Control"] and "no-store" not in headers["Cache-Control"]
    # The same request, by GET or POST, has the same tag; another has another.
    assert tagged(service, "chart", BIRTH)[1]["ETag"] == tag
    assert service.post("chart", BIRTH)[1]["ETag"] == tag
    assert tagged(service, "chart", dict(BIRTH, ayanamsa="raman"))[1]["ETag"] != tag
    assert tagged(service, "dasa", BIRTH)[1]["ETag"] != tag


@pytest.mark.parametrize("if_none_match, status", [
    ("{tag}", 304),
    ("W/{tag}", 304),
    ('"other", {tag}', 304),
    ("*", 304),
    ('"other"', 200),
    ("", 200),
])
def test_if_none_match_naming_the_tag_answers_304(service, if_none_match, status):
    _, headers, body = tagged(service, "chart", BIRTH)
    tag = headers["ETag"]
    answered, answer_headers, answer_body = tagged(service, "chart", BIRTH,
                                                   {"If-None-Match": if_none_match.format(tag=tag)})
    assert answered == status
    assert answer_headers["ETag"] == tag
    assert answer_body == (b"" if status == 304 else body)


def test_a_post_is_answered_whatever_its_if_none_match(service):
    _, headers, body = service.post("chart", BIRTH)
    status, _, again = service.request("POST", "/v1/chart", json.dumps(BIRTH).encode(),
                                       {"Content-Type": "application/json", "If-None-Match": headers["ETag"]})
    assert status == 200 and again == body


@pytest.mark.parametrize("command, options", [
    ("chart", {"now": "true", "place": "Chennai"}),
    ("panchanga", {"now": "true", "place": "Chennai"}),
])
def test_an_answer_of_the_present_moment_is_not_kept(service, command, options):
    status, headers, _ = tagged(service, command, options)
    assert status == 200
    assert "ETag" not in headers
    assert headers["Cache-Control"] == "no-store"


def test_an_error_has_no_tag(service):
    status, headers, _ = tagged(service, "chart", dict(BIRTH, date="1990-13-15"))
    assert status == 400 and "ETag" not in headers


pictures_built = pytest.mark.skipif(not (pathlib.Path(PROGRAM).parent / "kalomithra-pictures").exists(),
                                    reason="built without the window's drawing")


@pictures_built
@pytest.mark.parametrize("format_", ["pdf", "png", "svg"])
def test_a_picture_is_the_same_byte_for_byte_in_every_run(service, format_):
    """Each run in a process of its own, a second apart (a creation date would differ), a chakra with its
    many fonts among them."""
    for chart in ("north", "sudarsana"):
        options = dict(BIRTH, chart=chart, format=format_)
        answers = []
        for _ in range(3):
            status, _, body = tagged(service, "picture", options)
            assert status == 200
            answers.append(body)
            time.sleep(1.05)
        assert answers[0] == answers[1] == answers[2], chart
