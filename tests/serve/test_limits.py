"""The service's bounds: a worker that dies or runs out of time answers 500 and is replaced, a full queue
503, a body too large 413; idle connections are closed without stopping others; SIGTERM lets the requests
in flight finish; one line of the access log a request."""
import json
import os
import signal
import socket
import threading
import time

import pytest

from conftest import Service

# A request that keeps a worker busy for a few seconds: five levels of the dasa periods of 120 years.
LONG_REQUEST = {"date": "1962-02-04", "time": "05:00:07", "zone": "+5:30", "place": "New Delhi", "levels": "5",
                "dasa": "vimsottari"}
SHORT_REQUEST = {"date": "1990-05-15", "time": "10:15", "place": "Chennai"}


class InFlight:
    """A request answered in a thread of its own: its status and body once it is answered."""

    def __init__(self, service, command="dasa", options=LONG_REQUEST):
        self.answer = None
        self._thread = threading.Thread(target=lambda: setattr(self, "answer", service.get(command, options)))
        self._thread.start()

    def result(self, within=120):
        self._thread.join(within)
        assert self.answer is not None, "no answer"
        return self.answer[0], json.loads(self.answer[2]) if self.answer[0] != 200 else self.answer[2]


def test_a_killed_worker_answers_500_and_the_next_request_is_answered(start_service):
    service = start_service("--workers", "1", "--timeout", "120")
    before = service.workers()
    flight = InFlight(service)
    service.wait_busy(1)
    for pid in before:
        os.kill(pid, signal.SIGKILL)
    status, document = flight.result()
    assert status == 500
    assert document["error"]["message"] == "kalomithra: the worker computing the request was killed by signal 9"
    assert service.get("chart", SHORT_REQUEST)[0] == 200
    assert service.workers() != before and len(service.workers()) == 1


def test_a_request_past_its_time_is_stopped_and_answered_500(start_service):
    # Three seconds: a chart on a fresh worker takes a tenth of one, but more than one second on a loaded
    # machine in an instrumented build, which the time-out would stop too.
    service = start_service("--workers", "1", "--timeout", "3")
    # Six levels: several seconds of work, whatever the machine.
    flight = InFlight(service, options=dict(LONG_REQUEST, levels="6"))
    status, document = flight.result()
    assert status == 500
    assert document["error"]["message"] == "kalomithra: the request took more than 3 s of work and was stopped"
    assert service.get("chart", SHORT_REQUEST)[0] == 200


def test_requests_beyond_the_queue_answer_503(start_service):
    service = start_service("--workers", "1", "--queue", "0", "--timeout", "120")
    flight = InFlight(service)
    service.wait_busy(1)
    status, _, body = service.get("chart", SHORT_REQUEST)
    assert status == 503
    assert "busy" in json.loads(body)["error"]["message"]
    assert flight.result()[0] == 200


def test_a_body_of_more_than_a_megabyte_answers_413(service):
    body = json.dumps(dict(SHORT_REQUEST, name="x" * (1 << 20))).encode()
    status, _, document = service.request("POST", "/v1/chart", body, {"Content-Type": "application/json"})
    assert status == 413
    assert json.loads(document)["error"]["field"] == "body"


def idle_connection(service):
    return socket.create_connection((service.host, service.port), timeout=30)


def is_open(connection):
    connection.setblocking(False)
    try:
        return connection.recv(1) != b""
    except BlockingIOError:
        return True
    finally:
        connection.setblocking(True)


def test_idle_connections_do_not_stop_others_and_are_closed(start_service):
    service = start_service("--workers", "2")
    # A worker reads its files with its first request (the first free worker takes each): read before the
    # idle connections' time runs.
    assert service.get("chart", SHORT_REQUEST)[0] == 200
    idle = [idle_connection(service) for _ in range(300)]
    try:
        status, _, _ = service.get("chart", SHORT_REQUEST)
        assert status == 200
        # Answered while every idle connection was still held open.
        assert all(is_open(connection) for connection in idle)
        # The service closes them a few seconds later: each reads its end.
        deadline = time.monotonic() + 30
        for connection in idle:
            connection.settimeout(max(0.1, deadline - time.monotonic()))
            assert connection.recv(1) == b""
    finally:
        for connection in idle:
            connection.close()


def test_a_request_that_stops_coming_is_closed(service):
    connection = idle_connection(service)
    try:
        connection.sendall(b"GET /v1/health HTTP/1.1\r\nHost: x\r\n")
        # Read to its end, which the service makes a few seconds on; a read past the timeout raises.
        connection.settimeout(30)
        while connection.recv(1024):
            pass
    finally:
        connection.close()


def test_sigterm_lets_the_requests_in_flight_finish(start_service):
    service = start_service("--workers", "1", "--timeout", "120")
    flight = InFlight(service)
    service.wait_busy(1)
    workers = service.workers()
    service.process.send_signal(signal.SIGTERM)
    status, body = flight.result()
    assert status == 200 and body.startswith(b"{")
    assert service.process.wait(timeout=60) == 0
    for pid in workers:
        with pytest.raises(ProcessLookupError):
            os.kill(pid, 0)


def test_the_access_log_has_a_line_a_request(start_service):
    service = start_service("--workers", "1")
    service.request("GET", "/v1/health")
    service.get("chart", SHORT_REQUEST)
    service.request("GET", "/v1/nothing")
    service.get("chart", {"date": "1990-13-15"})
    service.stop()
    lines = [line for line in service.log if not line.startswith("kalomithra: ")]
    assert [line.rsplit(" ", 2)[0] for line in lines] == [
        "GET /v1/health 200", "GET /v1/chart 200", "GET /v1/nothing 404", "GET /v1/chart 400"]
    for line in lines:
        assert line.endswith(" ms") and float(line.split()[-2]) >= 0
