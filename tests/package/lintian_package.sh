#!/usr/bin/env bash
# Runs lintian on the package that the package.deb test left in OUT_DIR; fails on any error tag.
#   lintian_package.sh LINTIAN OUT_DIR
set -euo pipefail
lintian=$1 out=$2
shopt -s nullglob
debs=("$out"/tambrit_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: not exactly one package in $out" >&2; exit 1; }
"$lintian" --fail-on error --tag-display-limit 0 "${debs[0]}"
echo "lintian: no error"
