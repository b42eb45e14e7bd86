#!/bin/sh
# Runs the command given on the display of the environment once openbox manages it, as a
# user's desktop would (polled, at most a minute); openbox ends with the command.
openbox --sm-disable >/dev/null 2>&1 &
gestionnaire=$!
essais=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  essais=$((essais + 1))
  if [ "$essais" -gt 1200 ] || ! kill -0 "$gestionnaire" 2>/dev/null; then
    echo "openbox did not start" >&2
    kill "$gestionnaire" 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
"$@"
code=$?
kill "$gestionnaire" 2>/dev/null
wait "$gestionnaire" 2>/dev/null
exit $code
