#!/usr/bin/env bash
# bad_content.sh PYTHON: a malformed row stops the generator, which names its file and line.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/content" "$root/art" "$work"

line=$(grep -n '^11	' "$work/content/items.tsv" | cut -d: -f1)
sed -i "${line}s/blade/spoon/" "$work/content/items.tsv"
if "$1" "$root/tools/make_content.py" "$work/content" "$work/out" 2>"$work/said"; then exit 1; fi
grep "items.tsv:$line: error: subtype: 'spoon' is unknown" "$work/said"
