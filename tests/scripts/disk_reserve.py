"""disk_reserve.py ORIGIN FOLDER RESERVE LAST RESULTS: players whom the service knows keep saving on a small file system
while a crowd of newcomers fills it up to the reserve (RESERVE MiB free) and is then refused; below the last mark (LAST
MiB free), which a file beside the database brings about, every write is refused and every read answered. The service
never reports a full disk, and the free space never runs out. What was acknowledged goes to RESULTS as JSON.

disk_reserve.py --check DATABASE RESULTS LOG: once the service has stopped, the database is whole and holds just what
was acknowledged, and the log names no full disk."""
import base64
import hashlib
import json
import os
import sqlite3
import sys
import threading
import time
import urllib.parse
import urllib.request
import warnings

warnings.filterwarnings("ignore")
from cryptography.hazmat.primitives import padding  # noqa: E402
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes  # noqa: E402

MIB = 1 << 20
KNOWN = 6
CROWD = 8
# Refusals that each of the crowd takes before it gives up.
REFUSALS = 3
# Three bytes each: a save about as large as a request may carry.
SAVE_CHARACTERS = 110_000
REQUEST_KEY = b"gRq8Lm2x"
REPLY_KEY = b"yN4pW7ck"

BUSY = "服务器繁忙，请稍后再试"
NOTHING_NEW = "服务器的空间不多了，暂时不能"
READING_ONLY = "服务器的空间快满了，暂时只能查看，请稍后再试"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def finish():
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


def cipher(key):
    return Cipher(algorithms.TripleDES(key), modes.CBC(key))


def seal(text):
    padder = padding.PKCS7(64).padder()
    encryptor = cipher(REQUEST_KEY).encryptor()
    data = padder.update(text.encode()) + padder.finalize()
    return base64.b64encode(encryptor.update(data) + encryptor.finalize()).decode()


def unseal(body):
    if body.startswith("{"):
        return json.loads(body)
    decryptor = cipher(REPLY_KEY).decryptor()
    unpadder = padding.PKCS7(64).unpadder()
    data = decryptor.update(base64.b64decode(body)) + decryptor.finalize()
    return json.loads(unpadder.update(data) + unpadder.finalize())


class Player:
    def __init__(self, name):
        self.name = name
        self.uid = "visitor-id-of-" + name
        self.id = 0

    def send(self, command, **fields):
        request = {"uid": self.uid, "userid": self.id, "name": self.name, "passwd": "secret-" + self.name,
                   "age": 20, "sex": 0, "level": 30, "bud": 200, "page": 0, "pagesize": 50, **fields, "c": command}
        form = "v=" + urllib.parse.quote(seal(json.dumps(request, ensure_ascii=False)), safe="")
        post = urllib.request.Request(ORIGIN + "saveback.php", data=form.encode(),
                                      headers={"Content-Type": "application/x-www-form-urlencoded"})
        with urllib.request.urlopen(post, timeout=30) as reply:
            answer = unseal(reply.read().decode())
        check(answer.get("desc") != BUSY, "%s of %s was answered as by a full disk" % (command, self.name))
        return answer

    def desc(self, command, **fields):
        answer = self.send(command, **fields)
        return "ok" if answer.get("err") == 0 else answer.get("desc")


def save(owner, turn):
    """A save of its owner's and turn's own, of SAVE_CHARACTERS characters."""
    head = "%s:%d:" % (owner, turn)
    return head + "雁" * (SAVE_CHARACTERS - len(head))


def free():
    system = os.statvfs(FOLDER)
    return system.f_bavail * system.f_frsize


class Watch(threading.Thread):
    """Keeps the least free space seen while it runs."""

    def __init__(self):
        super().__init__(daemon=True)
        self.least = free()
        self.running = True

    def run(self):
        while self.running:
            self.least = min(self.least, free())
            time.sleep(0.001)


def fill(path, leaving):
    """Writes a file beside the database until only `leaving` bytes are free."""
    with open(path, "ab") as filler:
        while (room := free() - leaving) > 0:
            filler.write(b"\0" * min(room, MIB))
            filler.flush()


def acknowledged_saves(known, saved, turns):
    """Each known player saves `turns` times; answers the words of every refusal."""
    refusals = []
    for turn in range(turns):
        for player in known:
            cun = save(player.name, turn)
            said = player.desc("setsave", cun=cun)
            if said == "ok":
                saved[player.name] = cun
            else:
                refusals.append(said)
    return refusals


def crowd(member, accepted, refusals):
    """A newcomer after newcomer stores a first save, until the service has refused REFUSALS of them."""
    number = 0
    while len([said for said in refusals if said[0] == member]) < REFUSALS:
        newcomer = Player("newcomer-%d-%d" % (member, number))
        number += 1
        said = newcomer.desc("setsave", cun=save(newcomer.name, 0))
        if said == "ok":
            accepted.append(newcomer.uid)
        else:
            refusals.append((member, said))


def serve_and_watch():
    reserve, last = int(sys.argv[3]) * MIB, int(sys.argv[4]) * MIB
    watch = Watch()
    watch.start()

    known = [Player("known%d" % number) for number in range(KNOWN)]
    saved = {}
    for player in known:
        check(player.desc("regist") == "ok", "%s could not register" % player.name)
        player.id = player.send("login")["data"]["id"]
        check(player.desc("setmttd", fbh=1, hurt=100 + player.id, ulv=60, sexcl=0) == "ok", "no damage stored")
    check(not acknowledged_saves(known, saved, 1), "a known player's first save was refused")
    check(known[0].desc("gonghui_new", name="雁岭", bref="") == "ok", "the guild was not founded")
    check(free() > reserve, "the known players alone left %.1f MiB free" % (free() / MIB))

    # The crowd, while the known players go on saving.
    watch.least = free()
    accepted, refusals = [], []
    members = [threading.Thread(target=crowd, args=(member, accepted, refusals)) for member in range(CROWD)]
    for member in members:
        member.start()
    turns = 0
    while any(member.is_alive() for member in members):
        turns += 1
        check(not acknowledged_saves(known, saved, 1), "a known player's save was refused beside the crowd")
    for member in members:
        member.join()
    check(all(said.startswith(NOTHING_NEW) for _, said in refusals), "the crowd was refused with %r" % refusals)
    check(accepted, "the crowd had no room at all")
    after_crowd = free()
    check(last < after_crowd < reserve, "the crowd left %.1f MiB free" % (after_crowd / MIB))
    newcomer = Player("late")
    for command, fields in [("regist", {}), ("setmttd", {"fbh": 1, "hurt": 1, "ulv": 1, "sexcl": 0}),
                            ("setsave", {"cun": "small"})]:
        said = newcomer.desc(command, **fields)
        check(said.startswith(NOTHING_NEW), "a newcomer's %s below the reserve: %s" % (command, said))
    for command, fields in [("login", {}), ("setmttd", {"fbh": 2, "hurt": 7, "ulv": 60, "sexcl": 0}),
                            ("gonghui_join", {"groupid": 1}), ("getmail", {})]:
        check(known[1].desc(command, **fields) == "ok", "a known player's %s below the reserve" % command)

    # How far past the reserve the crowd took the disk, at once on many threads: were it as far past the last mark, the
    # disk would not be full.
    overshoot = reserve - watch.least
    check(overshoot < last, "the crowd went %.1f MiB past the reserve" % (overshoot / MIB))

    # Below the last mark, which a file beside the database brings about, nothing is written and everything is read.
    filler = os.path.join(FOLDER, "filler")
    # Below it, nothing is written and everything is read.
    fill(filler, last - 2 * MIB)
    before = free()
    for command, fields in [("setsave", {"cun": "after"}), ("setmttd", {"fbh": 1, "hurt": 99999, "ulv": 60,
                                                                        "sexcl": 0}),
                            ("login", {}), ("gonghui_upuser", {}), ("getmail", {}), ("regist", {"name": "late"})]:
        said = known[2].desc(command, **fields)
        check(said == READING_ONLY, "%s below the last mark: %s" % (command, said))
    for player in known:
        got = player.send("getsave", asker=player.uid)
        check(got.get("data", {}).get("cun") == saved[player.name], "%s read another save" % player.name)
    check(len(known[0].send("getmttd", fbh=1)["data"]["list"]) == KNOWN, "the ranking was not read")
    check(len(known[0].send("gonghui_list", hasinmin=0)["data"]) == 1, "the guilds were not read")
    with urllib.request.urlopen(urllib.request.Request(ORIGIN + "veskupck.php", data=b"uid=x"), timeout=30) as reply:
        check(json.loads(reply.read())["err"] == 0, "the update check was not answered")
    check(free() >= before, "refused writes took %d bytes" % (before - free()))

    # Room again, but not above the reserve.
    os.remove(filler)
    check(acknowledged_saves(known[:1], saved, 1) == [], "a known player could not save again")
    check(Player("later").desc("setsave", cun="small").startswith(NOTHING_NEW), "a newcomer came in again")

    watch.running = False
    watch.join()
    with open(sys.argv[5], "w") as results:
        json.dump({"saved": saved, "accepted": accepted}, results)
    print("%d newcomers stored a save before the reserve, %d were refused; the known players saved %d rounds beside "
          "them, leaving %.1f MiB free, and %.1f MiB past the reserve at most" % (len(accepted), len(refusals), turns,
                                                                               after_crowd / MIB, overshoot / MIB))


def stored(uid):
    """The form in which the service keeps a visitor id: a one-way hash of it."""
    return hashlib.sha256(b"gooseridge visitor\0" + uid.encode()).hexdigest()


def check_database():
    database, results, log = sys.argv[2:5]
    with open(results) as file:
        expected = json.load(file)
    with open(log) as file:
        check("the disk is full" not in file.read(), "the log names a full disk")
    db = sqlite3.connect(database)
    check(db.execute("PRAGMA integrity_check").fetchall() == [("ok",)], "the database is damaged")
    saves = dict(db.execute("SELECT uid, cun FROM visitor_saves").fetchall())
    for name, cun in expected["saved"].items():
        check(saves.get(stored("visitor-id-of-" + name)) == cun, "the last save of %s is not the one acknowledged" % name)
    check(set(saves) == {stored("visitor-id-of-" + name) for name in expected["saved"]} |
          {stored(uid) for uid in expected["accepted"]},
          "the database holds %d copies of saves for %d acknowledged" % (len(saves), len(expected["saved"]) +
                                                                         len(expected["accepted"])))
    accounts = db.execute("SELECT count(*) FROM accounts").fetchone()[0]
    check(accounts == KNOWN, "the database holds %d accounts" % accounts)


if sys.argv[1] == "--check":
    check_database()
else:
    ORIGIN, FOLDER = sys.argv[1], sys.argv[2]
    serve_and_watch()
finish()
