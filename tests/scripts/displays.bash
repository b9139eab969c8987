# Sourced, with BUILD as the first argument, by the scripts that run the game under display servers of their own:
# a work folder that goes when the script ends, with its jobs; a runtime folder of its own; a hero in $work/home;
# `fail` and `compositor`.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
fail() {
    echo "$*"
    exit 1
}
export ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build/gooseridge-drive" --home "$work/home" <<<'hero' >/dev/null

# Starts weston with these flags on a socket of that name, in the background, and waits until it listens.
compositor() {
    local name=$1
    shift
    weston --no-config --socket="$name" "$@" >"$work/$name.log" 2>&1 &
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/$name ]] && return
        sleep 0.1
    done
    fail "weston $* did not start: $(tail -n 3 "$work/$name.log")"
}
