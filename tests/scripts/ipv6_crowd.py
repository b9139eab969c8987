"""ipv6_crowd.py ORIGIN: a crowd of half-sent requests from many addresses of 2001:db8:1::/64 is one address to the
service, which keeps 32 of them waiting once they have had their second of grace, while clients of 2001:db8:2::/64 are
answered in full. The service has too few files for the crowd, and the crowd keeps coming after a slow upload has
begun: were each of its addresses counted alone, the upload would soon be the longest-waiting connection of an
address that keeps the most waiting, and be closed to make room."""
import re
import select
import socket
import sys
import threading
import time

CROWD = 1000
CROWD_BEFORE_UPLOAD = 100
WAITING_PER_ADDRESS = 32
GRACE = 1.0
UPLOAD = 300_000
UPLOAD_PIECES = 10
UPLOAD_SECONDS = 1.5
# Well past the grace, well short of the 10 seconds a head may take.
PATIENCE = 4.0

host, port = re.fullmatch(r"http://\[(.+)\]:(\d+)/", sys.argv[1]).groups()
service = (host, int(port))
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def connect(address):
    client = socket.socket(socket.AF_INET6, socket.SOCK_STREAM)
    client.settimeout(PATIENCE)
    client.bind((address, 0))
    client.connect(service)
    return client


def answer(client):
    received = b""
    while piece := client.recv(1 << 16):
        received += piece
    return received


def whole(received):
    """The status of an answer whose body has come as long as its head announces, or None."""
    head, _, body = received.partition(b"\r\n\r\n")
    length = re.search(rb"\r\ncontent-length: *(\d+)", head, re.IGNORECASE)
    if not head.startswith(b"HTTP/1.1 ") or not length or int(length.group(1)) != len(body):
        return None
    return int(head.split()[1])


def upload(client, outcome):
    """Sends a large save slowly, over the crowd's grace and past it, and keeps what comes back."""
    try:
        body = b"v=" + b"a" * (UPLOAD - 2)
        client.sendall(b"POST /saveback.php HTTP/1.1\r\nHost: honest\r\nConnection: close\r\n"
                       b"Content-Type: application/x-www-form-urlencoded\r\n"
                       b"Content-Length: %d\r\n\r\n" % len(body))
        piece = len(body) // UPLOAD_PIECES + 1
        for start in range(0, len(body), piece):
            client.sendall(body[start:start + piece])
            time.sleep(UPLOAD_SECONDS / UPLOAD_PIECES)
        outcome.append(whole(answer(client)))
    except OSError as error:
        outcome.append(error)


def closed(client):
    """Whether the service has closed it; a client that waits has nothing to read."""
    if not select.select([client], [], [], 0)[0]:
        return False
    try:
        return client.recv(1) == b""
    except ConnectionResetError:
        return True


def come(members):
    """Each member of the crowd, from an address of its own, sends half a head and waits."""
    clients = [connect("2001:db8:1::%x" % (member + 1)) for member in members]
    for client in clients:
        client.sendall(b"GET /time HTTP/1.1\r\nHost: crowd\r\n")
    return clients


first = time.monotonic()
crowd = come(range(CROWD_BEFORE_UPLOAD))
uploaded = []
uploader = threading.Thread(target=upload, args=(connect("2001:db8:2::2"), uploaded))
uploader.start()
crowd += come(range(CROWD_BEFORE_UPLOAD, CROWD))
if time.monotonic() < first + GRACE:
    check(sum(not closed(client) for client in crowd) > WAITING_PER_ADDRESS, "the crowd was thinned before its grace")

asked = time.monotonic()
honest = connect("2001:db8:2::3")
honest.sendall(b"GET /time HTTP/1.1\r\nHost: honest\r\nConnection: close\r\n\r\n")
received = answer(honest)
check(time.monotonic() - asked < GRACE, "the honest client waited %.2f s" % (time.monotonic() - asked))
check(whole(received) == 200 and received.endswith(b" UTC\n"), "the honest client got %r" % received[:80])

open_members = set(range(CROWD))
while len(open_members) > WAITING_PER_ADDRESS and time.monotonic() < first + PATIENCE:
    open_members -= {member for member in open_members if closed(crowd[member])}
    time.sleep(0.02)
# A service that closed more than it should would have done so by now.
time.sleep(0.2)
open_members = {member for member in open_members if not closed(crowd[member])}

check(open_members == set(range(CROWD - WAITING_PER_ADDRESS, CROWD)),
      "%d of the crowd are still waiting, not its last %d" % (len(open_members), WAITING_PER_ADDRESS))

uploader.join()
check(uploaded == [200], "the upload ended in %r" % uploaded)

for failure in failures:
    print("FAIL:", failure)
print("%d of the crowd closed, %d waiting; the upload of %d bytes ended in %r" % (CROWD - len(open_members),
                                                                                   len(open_members), UPLOAD, uploaded))
sys.exit(1 if failures else 0)
