#!/bin/sh
# Starts the game without arguments, waits until its main loop runs, asks it to quit with a
# termination signal and checks that it shut down cleanly after running some frames.
game="$1"
out=$(mktemp)
"$game" >"$out" 2>&1 &
pid=$!
i=0
until grep -q "running until asked to quit" "$out"; do
    i=$((i + 1))
    if [ "$i" -gt 1200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "the main loop did not start"
        cat "$out"
        kill -KILL "$pid" 2>/dev/null
        rm -f "$out"
        exit 1
    fi
    sleep 0.05
done
sleep 0.2
kill -TERM "$pid"
wait "$pid"
status=$?
cat "$out"
rm -f "$out"
exit "$status"
