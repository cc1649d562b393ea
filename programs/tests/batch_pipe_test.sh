#!/usr/bin/env bash
# A file of sets read from a pipe whose writer waits for each answer before
# it writes the next set (a program that talks to circxy or circlen as a
# coprocess): every answer comes out before the program waits for more input,
# although its output is a pipe, not a terminal. Exits 0 when all checks
# hold, 1 when one fails.
#
#   batch_pipe_test.sh PROGRAM SET ANSWER
#   (the first line of the answer to SET in csv)
set -u
program=$1 set=$2 answer=$3
. "$(dirname "$0")/testlib.sh"
name=$(basename "$program")

coproc talk { "$program" --batch --format csv 2>&1; }
read -r -t 10 _ <&"${talk[0]}" || fail "no header within 10 seconds"
for i in 1 2 3; do
    printf '%s\n' "$set" >&"${talk[1]}"
    line=""
    read -r -t 10 line <&"${talk[0]}" || fail "no answer to set $i within 10 seconds"
    [ "$line" = "-,$i,$answer" ] || fail "set $i: '$line'"
done
# The end of the input: the writer's end closed.
to_program=${talk[1]}
exec {to_program}>&-
# shellcheck disable=SC2154  # coproc sets talk_PID
wait "$talk_PID"
status=$?
[ "$status" -eq 0 ] || fail "ended with status $status"
finish "$name answers each set before it reads the next, on a pipe"
