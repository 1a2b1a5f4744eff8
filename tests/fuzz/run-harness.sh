#!/usr/bin/env bash
# run-harness.sh HARNESS [ARGS...]: runs one fuzz harness as a test.
#
# LeakSanitizer stops every thread for a leak check, and its tracer can itself crash while a thread
# starts or ends ("Tracer caught signal 11", then "LeakSanitizer has encountered a fatal error"); it
# is seen rarely, on a loaded machine, in harnesses whose libraries start threads. Such a run says
# nothing about the code under test, so it runs once more. Every other failure stands as it is: a
# crash, a broken promise, a timeout and a leak report (which reads "detected memory leaks") are
# findings.
set -u

log=$(mktemp)
trap 'rm -f "$log"' EXIT

for attempt in 1 2; do
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    if [[ $status -eq 0 ]] ||
        ! grep -q "LeakSanitizer has encountered a fatal error" "$log" ||
        ! grep -q "Tracer caught signal" "$log"; then
        exit "$status"
    fi
    [[ $attempt -eq 1 ]] && echo "run-harness.sh: LeakSanitizer's tracer failed, not the harness: running again" >&2
done
exit "$status"
