"""networks_crowd.py PORT CEILING: newcomers come from five /64s of 2001:db8:1::/48, each /64 in a /56 of its own,
and from many addresses of 198.51.100.0/24, to a service on PORT that lets CEILING newcomers of each kind in within an
hour from all networks together. Each network is held to its own ceiling: the /48 and the /24 count as one however
many addresses they use. Once all networks have brought the most, newcomers everywhere are asked to come back later,
while the players that the service knows go on logging in, saving and sending their damage to a ranking."""
import base64
import ctypes
import ctypes.util
import http.client
import json
import re
import sys
import urllib.parse

port = int(sys.argv[1].rstrip("/"))
ceiling = int(sys.argv[2])
SERVICE_V6 = "2001:db8:2::1"
SERVICE_V4 = "203.0.113.1"
REQUEST_KEY = b"gRq8Lm2x"
# As in the service: a /64 or an IPv4 address, a /48 and a /24, within an hour.
ACCOUNTS = {"line": 60, "site": 240}
GAMES = {"line": 30, "site": 120, "block": 120}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


class Des:
    """DES-CBC with PKCS#7 padding, from the system's libcrypto, whose legacy provider has it."""

    def __init__(self):
        self.crypto = ctypes.CDLL(ctypes.util.find_library("crypto") or "libcrypto.so.3")
        self.crypto.OSSL_PROVIDER_load.restype = ctypes.c_void_p
        self.crypto.OSSL_PROVIDER_load.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self.crypto.EVP_CIPHER_fetch.restype = ctypes.c_void_p
        self.crypto.EVP_CIPHER_fetch.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]
        self.crypto.EVP_CIPHER_CTX_new.restype = ctypes.c_void_p
        self.crypto.EVP_CIPHER_CTX_free.argtypes = [ctypes.c_void_p]
        self.crypto.EVP_EncryptInit_ex.argtypes = [ctypes.c_void_p] * 2 + [ctypes.c_void_p, ctypes.c_char_p,
                                                                          ctypes.c_char_p]
        self.crypto.EVP_EncryptUpdate.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int),
                                                  ctypes.c_char_p, ctypes.c_int]
        self.crypto.EVP_EncryptFinal_ex.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        loaded = self.crypto.OSSL_PROVIDER_load(None, b"legacy") and self.crypto.OSSL_PROVIDER_load(None, b"default")
        self.cipher = self.crypto.EVP_CIPHER_fetch(None, b"DES-CBC", None) if loaded else None
        if not self.cipher:
            print("skipped: this system's libcrypto has no DES")
            sys.exit(77)

    def seal(self, text, key):
        context = self.crypto.EVP_CIPHER_CTX_new()
        sealed = ctypes.create_string_buffer(len(text) + 16)
        written, last = ctypes.c_int(0), ctypes.c_int(0)
        self.crypto.EVP_EncryptInit_ex(context, self.cipher, None, key, key)
        self.crypto.EVP_EncryptUpdate(context, sealed, ctypes.byref(written), text, len(text))
        tail = ctypes.cast(ctypes.addressof(sealed) + written.value, ctypes.c_char_p)
        self.crypto.EVP_EncryptFinal_ex(context, tail, ctypes.byref(last))
        self.crypto.EVP_CIPHER_CTX_free(context)
        return sealed.raw[:written.value + last.value]


des = Des()


def send(source, command, **fields):
    """What the service answers a command from that address: "ok", or the refusal's words with any number as N."""
    fields["c"] = command
    sealed = base64.b64encode(des.seal(json.dumps(fields).encode(), REQUEST_KEY))
    body = "v=" + urllib.parse.quote(sealed, safe="")
    connection = http.client.HTTPConnection(SERVICE_V6 if ":" in source else SERVICE_V4, port, timeout=30,
                                            source_address=(source, 0))
    connection.request("POST", "/saveback.php", body, {"Content-Type": "application/x-www-form-urlencoded"})
    reply = connection.getresponse().read().decode()
    connection.close()
    # A success is sealed; a refusal is plain.
    if not reply.startswith("{"):
        return "ok"
    return re.sub(r"\d+", "N", json.loads(reply)["desc"])


def visitor(name):
    return "visitor-id-of-" + name


def first_save(source, name):
    return send(source, "setsave", uid=visitor(name), cun="save of " + name, bud=200, userid=0)


def ranked(source, name):
    return send(source, "setmttd", uid=visitor(name), fbh=1, hurt=100, name=name, ulv=30, sexcl=0, bud=200)


def register(source, name):
    return send(source, "regist", name=name, passwd="secret-" + name, email="")


def log_in(source, name):
    return send(source, "login", name=name, passwd="secret-" + name, uid=visitor(name))


def tally(outcomes):
    counted = {}
    for outcome in outcomes:
        counted[outcome] = counted.get(outcome, 0) + 1
    return counted


# Five /64s of one /48, each in a /56 of its own, and the addresses of one /24; every newcomer at an address of its own.
lines = ["2001:db8:1:%x00" % line for line in range(1, 6)]


def of_site(at):
    return "%s::%x" % (lines[at % len(lines)], at // len(lines) + 1)


def of_block(at):
    return "198.51.100.%d" % (at % 254 + 1)


NETWORK_GAMES = "这个网络新来的存档太多了，N分钟后再试"
NETWORK_ACCOUNTS = "这个网络新注册的账号太多了，N分钟后再试"
ALL_GAMES = "最近新来的存档太多了，N分钟后再试"
ALL_ACCOUNTS = "最近新注册的账号太多了，N分钟后再试"
TAKEN = "这个用户名已经有人用了"

known = ["known%d" % player for player in range(3)]
for player in known:
    home = "2001:db8:2::%x" % (known.index(player) + 16)
    check(register(home, player) == "ok" and log_in(home, player) == "ok" and first_save(home, player) == "ok",
          "%s could not begin" % player)
accounts = games = len(known)

site_games = tally(first_save(of_site(at), "site%d" % at) for at in range(GAMES["line"] * len(lines)))
check(site_games == {"ok": GAMES["site"], NETWORK_GAMES: GAMES["line"] * len(lines) - GAMES["site"]},
      "first saves from the /48: %r" % site_games)
games += GAMES["site"]
block_games = tally(first_save(of_block(at), "block%d" % at) for at in range(200))
check(block_games == {"ok": GAMES["block"], NETWORK_GAMES: 200 - GAMES["block"]},
      "first saves from the /24: %r" % block_games)
games += GAMES["block"]

# A taken name is refused, and counted all the same.
site_accounts = tally(register(of_site(at), known[0]) for at in range(ACCOUNTS["line"] * len(lines)))
check(site_accounts == {TAKEN: ACCOUNTS["site"], NETWORK_ACCOUNTS: ACCOUNTS["line"] * len(lines) - ACCOUNTS["site"]},
      "registrations from the /48: %r" % site_accounts)
accounts += ACCOUNTS["site"]
block_accounts = tally(register(of_block(at), known[1]) for at in range(30))
check(block_accounts == {TAKEN: ceiling - accounts, ALL_ACCOUNTS: 30 - (ceiling - accounts)},
      "registrations from the /24 once all networks had nearly brought the most: %r" % block_accounts)
outsiders = tally(first_save("2001:db8:3::%x" % (at + 1), "outsider%d" % at) for at in range(20))
check(outsiders == {"ok": ceiling - games, ALL_GAMES: 20 - (ceiling - games)},
      "first saves from elsewhere once all networks had nearly brought the most: %r" % outsiders)

# Nobody new anywhere, while the players already known go on.
check(register("2001:db8:4::1", "dora") == ALL_ACCOUNTS, "a newcomer registered")
check(first_save("2001:db8:4::2", "dora") == ALL_GAMES, "a newcomer stored a save")
check(ranked("2001:db8:4::3", "dora") == ALL_GAMES, "a newcomer was ranked")
for player in known:
    home = "2001:db8:2::%x" % (known.index(player) + 16)
    outcomes = [log_in(home, player), send(home, "setsave", uid=visitor(player), cun="later", bud=200, userid=0),
                ranked(home, player)]
    check(outcomes == ["ok"] * 3, "%s was turned away: %r" % (player, outcomes))
check(first_save(of_site(0), "site0") == "ok", "a game of the /48 that was let in could not save again")
check(first_save(of_block(0), "block0") == "ok", "a game of the /24 that was let in could not save again")

for failure in failures:
    print("FAIL:", failure)
print("first saves from the /48 %r, from the /24 %r; registrations from the /48 %r, from the /24 %r; from elsewhere %r"
      % (site_games, block_games, site_accounts, block_accounts, outsiders))
sys.exit(1 if failures else 0)
