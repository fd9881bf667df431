#!/usr/bin/env bash
# expect.sh CODE PATTERN -- COMMAND...: runs COMMAND, passes when it exits with CODE and its
# output (stdout and stderr) matches the extended regular expression PATTERN.
set -u
code=$1
pattern=$2
shift 3
out=$("$@" 2>&1)
rc=$?
if [ "$rc" != "$code" ]; then
  printf 'expected exit %s, got %s from: %s\n%s\n' "$code" "$rc" "$*" "$out"
  exit 1
fi
if ! grep -Eq -- "$pattern" <<<"$out"; then
  printf 'output of %s lacks /%s/:\n%s\n' "$*" "$pattern" "$out"
  exit 1
fi
exit 0
