#!/usr/bin/env bash
# disk_reserve.sh BUILD PYTHON: a real service on a file system of 32 MiB of the test's own, in a mount namespace of its
# own, with a reserve of 16 MiB and a last mark of 8 MiB; then the database is checked.
set -euo pipefail
skip() {
    echo "skipped: $1"
    exit 77
}
if [[ ${1:-} != --inside ]]; then
    ((EUID == 0)) || skip "a file system of the test's own needs root"
    unshare --mount true 2>/dev/null || skip "this system refuses a mount namespace (unshare --mount)"
    "$2" -c 'import cryptography' 2>/dev/null || skip "python3-cryptography is missing"
    exec unshare --mount --propagation private "$0" --inside "$@"
fi
build=$2
python=$3
script=$(dirname "$0")/disk_reserve.py
# The log and the results lie outside the small file system, which holds the database alone.
outside=$(mktemp -d)
small=$outside/small
mkdir "$small"
mount -t tmpfs -o size=32m tmpfs "$small"
coproc service { exec "$build/gooseridge-cloud" serve --db "$small/cloud.db" --reserve 16 --last-reserve 8 2>"$outside/log"; }
pid=$service_PID
stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
}
trap 'stop; umount "$small"; rm -rf "$outside"' EXIT
read -r address <&"${service[0]}"
"$python" "$script" "$address" "$small" 16 8 "$outside/results"
# Stopped as an operator stops it, so that it folds its log back into the file.
stop
"$python" "$script" --check "$small/cloud.db" "$outside/results" "$outside/log"
