#!/bin/sh
# Runs a command on the X display of DISPLAY with openbox managing its windows, once openbox
# has started (polled, at most a minute), and ends openbox after it.
pret=$(mktemp -u)
openbox --startup "touch $pret" >/dev/null 2>&1 &
wm=$!
n=0
while [ ! -e "$pret" ] && [ $n -lt 600 ]; do
  sleep 0.1
  n=$((n + 1))
done
rm -f "$pret"
"$@"
rc=$?
kill "$wm" 2>/dev/null
exit $rc
