#!/usr/bin/env bash
# Every commit since the rule came in has a subject of at most 72 characters
# (docs/contributing.md); the ones before it are history and stay as they are. In a shallow
# clone without that commit, the commits it holds are checked.
set -euo pipefail
cd "$(dirname "$0")/.."
since=2c8c053 # the last commit before the rule
limit=72
range=("$since..HEAD")
git rev-parse --quiet --verify "$since^{commit}" >/dev/null || range=(HEAD)
# Characters, not bytes: bash counts them under a UTF-8 locale, and subjects hold «» and Cyrillic.
export LC_ALL=C.UTF-8
long=0
while IFS= read -r line; do
    subject=${line#* }
    if ((${#subject} > limit)); then
        echo "commit-subjects-check: ${#subject} characters: $line" >&2
        long=1
    fi
done < <(git log --format='%h %s' "${range[@]}")
((long == 0)) || { echo "commit-subjects-check: a subject is at most $limit characters" >&2; exit 1; }
echo "commit-subjects-check: every subject in ${range[*]} is at most $limit characters"
