"""The service's bounds: a worker that dies or runs out of time answers 500 and is replaced, a full queue
503, a body too large 413 whatever its encoding; idle and slow connections are closed without stopping
others; requests sent at once on a connection are answered in order; SIGTERM lets the requests in flight
finish; one line of the access log a request."""
import http.client
import json
import os
import resource
import select
import signal
import socket
import threading
import time
import urllib.parse
import zlib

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


def memory_peak_kb(pid):
    """The most memory a process has held resident, in kB."""
    status = open(f"/proc/{pid}/status").read()
    return int(status.split("VmHWM:")[1].split()[0])


# What a process may take beyond what it held once started: a body read whole, or an answer held whole,
# would take more. Counted from its start, so that a build whose allocations a sanitizer pads holds it too.
MOST_GROWTH_KB = 48 << 10


def send_until_answered(connection, pieces):
    """Sends the pieces until the service answers (or closes); the answer's status."""
    for piece in pieces:
        if select.select([connection], [], [], 0)[0]:
            break
        try:
            connection.sendall(piece)
        except (BrokenPipeError, ConnectionResetError):
            break
    connection.settimeout(30)
    reply = connection.recv(1 << 16)
    return int(reply.split(b" ", 2)[1]) if reply else None


def chunks(head, total, size=1 << 16):
    yield head
    for _ in range(total // size):
        yield b"%x\r\n" % size + b" " * size + b"\r\n"
    yield b"0\r\n\r\n"


def deflated(head, total, size=1 << 20):
    """A gzip body of `total` bytes once inflated: a JSON object of blanks, made a megabyte at a time."""
    packer = zlib.compressobj(9, zlib.DEFLATED, 31)
    body = packer.compress(b'{"date": "1990-05-15"')
    for _ in range(total // size):
        body += packer.compress(b" " * size)
    body += packer.compress(b"}") + packer.flush()
    return head + b"Content-Length: %d\r\n\r\n" % len(body) + body


@pytest.mark.parametrize("what, pieces", [
    ("20 MB sent in chunks", chunks(b"POST /v1/chart HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                                    b"Transfer-Encoding: chunked\r\n\r\n", 20 << 20)),
    ("a gzip body of 200 MB inflated", [deflated(b"POST /v1/chart HTTP/1.1\r\nHost: x\r\n"
                                                 b"Content-Type: application/json\r\nContent-Encoding: gzip\r\n",
                                                 200 << 20)]),
])
def test_a_body_too_large_is_refused_whatever_its_encoding(start_service, what, pieces):
    service = start_service("--workers", "1")
    started = memory_peak_kb(service.process.pid)
    with idle_connection(service) as connection:
        assert send_until_answered(connection, pieces) in (413, None), what
    assert memory_peak_kb(service.process.pid) - started < MOST_GROWTH_KB
    assert service.request("GET", "/v1/health")[0] == 200


def test_a_body_declared_too_large_is_refused_before_it_comes(service):
    with idle_connection(service) as connection:
        connection.sendall(b"POST /v1/chart HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                           b"Content-Length: 10000000\r\n\r\n{")
        connection.settimeout(2)
        assert connection.recv(1 << 16).startswith(b"HTTP/1.1 413 ")


def test_a_request_sent_a_byte_at_a_time_is_closed_at_its_deadline(service):
    started = time.monotonic()
    with idle_connection(service) as connection:
        connection.settimeout(0)
        for byte in b"GET /v1/health HTTP/1.1\r\nX-Slow: " + b"x" * 100:
            try:
                connection.send(bytes([byte]))
            except (BrokenPipeError, ConnectionResetError):
                break
            # Well within the idle time between reads.
            time.sleep(1)
            try:
                if connection.recv(1) == b"":
                    break
            except BlockingIOError:
                pass
    assert time.monotonic() - started < 20


def connection_from(service, address):
    return socket.create_connection((service.host, service.port), timeout=30, source_address=(address, 0))


def health_from(service, address):
    """The seconds /v1/health took to answer a connection from `address`."""
    started = time.monotonic()
    with connection_from(service, address) as other:
        other.sendall(b"GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n")
        assert other.recv(1 << 16).startswith(b"HTTP/1.1 200 ")
    return time.monotonic() - started


def test_thousands_of_slow_clients_do_not_stop_the_others(start_service):
    files = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (files[1], files[1]))
    service = start_service("--workers", "1")
    slow = []
    try:
        for _ in range(2000):
            connection = connection_from(service, "127.0.0.1")
            connection.setblocking(False)
            slow.append(connection)
        # Once the service has taken or refused them all (the time that takes is no client's wait)...
        health_from(service, "127.0.0.2")
        # ...as they send their heads a byte at a time.
        for byte in b"GET /v1/":
            for connection in slow:
                try:
                    connection.send(bytes([byte]))
                except OSError:
                    pass
            assert health_from(service, "127.0.0.2") < 1
            time.sleep(0.5)
    finally:
        for connection in slow:
            connection.close()
        resource.setrlimit(resource.RLIMIT_NOFILE, files)


def read_answer(reader):
    """One answer of a connection's reader: its status and body."""
    status = int(reader.readline().split(b" ", 2)[1])
    length = 0
    while (line := reader.readline()) not in (b"\r\n", b""):
        name, _, value = line.decode().partition(":")
        if name.lower() == "content-length":
            length = int(value)
    return status, reader.read(length)


def test_requests_sent_one_after_another_unanswered_are_answered_in_order(service):
    paths = [f"/v1/nothing-{n}" if n % 3 else "/v1/places?name=Delhi&limit=1" for n in range(10)]
    with idle_connection(service) as connection:
        connection.sendall(b"".join(b"GET %s HTTP/1.1\r\nHost: x\r\n\r\n" % path.encode() for path in paths))
        connection.settimeout(10)
        reader = connection.makefile("rb")
        for path in paths:
            status, body = read_answer(reader)
            if path.startswith("/v1/nothing"):
                assert status == 404 and path in json.loads(body)["error"]["message"]
            else:
                assert status == 200 and json.loads(body)


def test_an_absolute_request_line_is_answered(service):
    with idle_connection(service) as connection:
        connection.sendall(b"GET http://%s:%d/v1/health HTTP/1.1\r\nHost: x\r\n\r\n" %
                           (service.host.encode(), service.port))
        connection.settimeout(10)
        assert read_answer(connection.makefile("rb"))[0] == 200


def test_an_answer_says_it_varies_with_its_encoding(service):
    answered, headers, _ = service.request("GET", "/v1/places?name=Delhi", headers={"Accept-Encoding": "gzip"})
    assert answered == 200 and "Accept-Encoding" in headers["Vary"]


def memory_kb(pid):
    """The memory a process holds resident now, in kB."""
    return int(open(f"/proc/{pid}/status").read().split("VmRSS:")[1].split()[0])


def test_an_answer_of_a_hundred_megabytes_is_held_whole_by_neither_service_nor_worker(start_service):
    service = start_service("--workers", "1", "--timeout", "600")
    processes = [service.process.pid] + service.workers()
    started = {pid: memory_peak_kb(pid) for pid in processes}
    connection = http.client.HTTPConnection(service.host, service.port, timeout=600)
    connection.request("GET", "/v1/dasa?" + urllib.parse.urlencode(dict(LONG_REQUEST, levels="6")))
    answer = connection.getresponse()
    assert answer.status == 200
    size = 0
    while piece := answer.read(1 << 20):
        size += len(piece)
    connection.close()
    assert size > 100 << 20
    assert len(processes) == 2
    for pid in processes:
        assert memory_peak_kb(pid) - started[pid] < MOST_GROWTH_KB, pid


def test_zone_names_that_are_no_zone_leave_a_workers_memory_where_it_was(start_service):
    service = start_service("--workers", "1")
    connection = http.client.HTTPConnection(service.host, service.port, timeout=60)

    def ask(count, start):
        for n in range(start, start + count):
            # Short names that could be a zone's, and names of a kilobyte.
            zone = f"Nowhere/Town_{n}" if n % 2 else f"Nowhere/{n}_" + "x" * 1000
            connection.request("GET", "/v1/chart?" + urllib.parse.urlencode(
                {"date": "1990-05-15", "time": "10:15", "zone": zone, "lon": "80.27", "lat": "13.08"}))
            answer = connection.getresponse()
            answer.read()
            assert answer.status == 400

    ask(500, 0)
    [worker] = service.workers()
    before = memory_kb(worker)
    ask(10000, 500)
    assert memory_kb(worker) - before < 4 << 10
    connection.close()


def test_a_post_without_a_length_has_no_body_and_is_answered_at_once(service):
    with idle_connection(service) as connection:
        connection.sendall(b"POST /v1/places?name=Delhi HTTP/1.1\r\nHost: x\r\n\r\n")
        connection.settimeout(5)
        # Its options are the body's, none: the place's name is missing.
        status, body = read_answer(connection.makefile("rb"))
        assert status == 400 and "name" in json.loads(body)["error"]["message"]
