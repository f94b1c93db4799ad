#!/bin/sh
# usage: gives_up.sh TOVANIC_SOLVE STAGE
# The solver reports a stage it cannot clear: exit 1 and a NOT CLEARED report.
solve=$1 stage=$2
out=$("$solve" "$stage" --all-coins --max-seconds 20)
rc=$?
echo "$out"
[ $rc -eq 1 ] && echo "$out" | grep -q "NOT CLEARED"
