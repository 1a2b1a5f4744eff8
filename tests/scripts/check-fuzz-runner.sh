#!/usr/bin/env bash
# check-fuzz-runner.sh RUNNER: the fuzz runner runs a harness again only when LeakSanitizer's own
# tracer failed, and keeps every other status, findings included. The harnesses here are fakes.
set -u
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fake harness that prints TEXT and exits with STATUS on its first run, and succeeds after.
fake() {
    cat >"$work/harness" <<FAKE
#!/usr/bin/env bash
echo run >>"$work/runs"
[[ \$(wc -l <"$work/runs") -gt 1 ]] && exit 0
printf '%b\n' "$1"
exit $2
FAKE
    chmod +x "$work/harness"
    rm -f "$work/runs"
}

expect() { # NAME TEXT STATUS EXPECTED_STATUS EXPECTED_RUNS
    fake "$2" "$3"
    bash "$runner" "$work/harness" -runs=1 >/dev/null 2>&1
    local status=$? runs
    runs=$(wc -l <"$work/runs")
    if [[ $status -ne $4 || $runs -ne $5 ]]; then
        echo "FAIL $1: status $status after $runs run(s), expected $4 after $5"
        failures=$((failures + 1))
    fi
}

tracer='Tracer caught signal 11: addr=0x3000001d8\n==1==LeakSanitizer has encountered a fatal error.'
expect "a passing harness runs once" "Done 15 runs" 0 0 1
expect "the sanitizer's own failure runs again" "$tracer" 1 0 2
expect "a leak is a finding" "ERROR: LeakSanitizer: detected memory leaks" 1 1 1
expect "a crash is a finding" "ERROR: AddressSanitizer: heap-buffer-overflow" 1 1 1
expect "a timeout is a finding" "ALARM: working on the last Unit for 121 seconds" 70 70 1
expect "a fatal error without the tracer is kept" "LeakSanitizer has encountered a fatal error." 1 1 1

# Twice the tracer: the second failure stands.
cat >"$work/harness" <<FAKE
#!/usr/bin/env bash
printf '%b\n' "$tracer"
exit 1
FAKE
bash "$runner" "$work/harness" >/dev/null 2>&1
status=$?
if [[ $status -ne 1 ]]; then
    echo "FAIL a second tracer failure stands: status $status"
    failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "fuzz runner: all cases hold"
exit $((failures > 0))
