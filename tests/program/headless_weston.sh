# Sourced by the Wayland tests: starts a headless compositor with its own runtime folder and the
# socket named $1, and stops it and removes the folder when the test exits. Sets runtime and
# compositor; a test that starts a program of its own sets app, which is stopped first. Exits with
# 77 where weston is missing and with 1 where it does not start.
if ! command -v weston >/dev/null; then
    echo "SKIP: needs weston"
    exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$1" \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$1" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/$1" ]; then
    echo "FAIL: weston did not start"
    cat "$runtime/weston.log"
    exit 1
fi
