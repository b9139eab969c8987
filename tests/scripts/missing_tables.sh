#!/usr/bin/env bash
# missing_tables.sh BUILD TABLES: without the tables that fold Chinese characters in names, hidden under an empty
# folder in a mount namespace of the test's own, the service refuses to start and says why, rather than compare names
# unfolded.
set -euo pipefail
skip() {
    echo "skipped: $1"
    exit 77
}
if [[ ${1:-} != --inside ]]; then
    ((EUID == 0)) || skip "a mount namespace of the test's own needs root"
    unshare --mount true 2>/dev/null || skip "this system refuses a mount namespace (unshare --mount)"
    exec unshare --mount --propagation private "$0" --inside "$@"
fi
build=$2
tables=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mount -t tmpfs none "$tables"

# Serving, and each command of the operator's.
for command in "serve" "param openywd 1"; do
    # shellcheck disable=SC2086
    if timeout 10 "$build/gooseridge-cloud" $command --db "$work/cloud.db" >"$work/out" 2>"$work/err"; then
        echo "gooseridge-cloud $command started without the tables in $tables" >&2
        exit 1
    fi
    if ! grep -q "names cannot be compared without the tables of Chinese characters: $tables/" "$work/err"; then
        echo "gooseridge-cloud $command failed for another reason:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    if [[ -s $work/out ]]; then
        echo "gooseridge-cloud $command told an address:" >&2
        cat "$work/out" >&2
        exit 1
    fi
done
echo "refused to start without the tables"
