#!/usr/bin/env bash
# ipv6_crowd.sh BUILD PYTHON: a crowd from one IPv6 network, and honest clients from another, on a real service, in a
# network namespace of the test's own where both networks are local, so that nothing leaves it.
set -euo pipefail
skip() {
    echo "skipped: $1"
    exit 77
}
if [[ ${1:-} != --inside ]]; then
    ((EUID == 0)) || skip "a network namespace of the test's own needs root"
    [[ -d /proc/sys/net/ipv6 ]] || skip "this system has no IPv6"
    unshare --net true 2>/dev/null || skip "this system refuses a network namespace (unshare --net)"
    exec unshare --net "$0" --inside "$@"
fi
build=$2
python=$3
ip link set lo up
ip -6 route add local 2001:db8:1::/64 dev lo
ip -6 route add local 2001:db8:2::/64 dev lo
# Any address of a local network may be bound, as a provider's customer may take any of his network's.
echo 1 >/proc/sys/net/ipv6/ip_nonlocal_bind
# The crowd's sockets.
ulimit -n 4096
work=$(mktemp -d)
# Room for fewer connections than the crowd makes: 192, as a quarter of the files is kept for answering.
coproc service { ulimit -n 256 && exec "$build/gooseridge-cloud" serve --db "$work/cloud.db" --listen '[2001:db8:2::1]:0'; }
trap 'kill "$service_PID"; rm -rf "$work"' EXIT
read -r address <&"${service[0]}"
"$python" "$(dirname "$0")/ipv6_crowd.py" "$address"
