#!/usr/bin/env bash
# networks_crowd.sh BUILD PYTHON: newcomers from many addresses of one IPv6 /48 and one IPv4 /24, and players already
# known, on a real service whose ceiling of newcomers from all networks is low, in a network namespace of the test's
# own where all those networks are local, so that nothing leaves it.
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
# The crowd's /48, the known players' network and the outsiders', and the service's.
for network in 2001:db8:1::/48 2001:db8:2::/64 2001:db8:3::/48 2001:db8:4::/48; do
    ip -6 route add local "$network" dev lo
done
ip route add local 198.51.100.0/24 dev lo
ip route add local 203.0.113.0/24 dev lo
# Any address of a local network may be bound, as a provider's customer may take any of his network's.
echo 1 >/proc/sys/net/ipv6/ip_nonlocal_bind
echo 1 >/proc/sys/net/ipv4/ip_nonlocal_bind
# Low enough that a /48 and a /24 together come past it.
ceiling=250
work=$(mktemp -d)
coproc service {
    exec "$build/gooseridge-cloud" serve --db "$work/cloud.db" --listen '[::]:0' --newcomers-an-hour "$ceiling"
}
trap 'kill "$service_PID"; rm -rf "$work"' EXIT
read -r address <&"${service[0]}"
"$python" "$(dirname "$0")/networks_crowd.py" "${address##*:}" "$ceiling"
