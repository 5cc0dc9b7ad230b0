#!/usr/bin/env bash
# scripts/recipe-check.sh itself: it passes on docs/building.md and fails, naming the package,
# where the recipe has one package fewer or one more than the build's groups, or has no recipe.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/recipe.sh
fail() { echo "recipe_check_test: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# expect_failure NAME DOC TEXT: recipe-check.sh fails on DOC and says TEXT.
expect_failure() {
    local out
    out=$(bash scripts/recipe-check.sh "$2" 2>&1) && fail "$1: passed"
    grep -qF -- "$3" <<<"$out" || fail "$1: said '$out', not '$3'"
}

bash scripts/recipe-check.sh >/dev/null || fail "docs/building.md: failed"

# The last package, on the block's last continued line: the lines are joined before they are read.
last=$(recipe_packages docs/building.md | tail -n 1)
sed -E "s/([ \t])$last([ \t]|$)/\1\2/" docs/building.md >"$scratch/fewer.md"
! recipe_packages "$scratch/fewer.md" | grep -qx -- "$last" || fail "$last was not taken out of the recipe"
expect_failure "a package fewer" "$scratch/fewer.md" "missing from the recipe: $last"

sed -E 's/apt-get install /apt-get install hello /' docs/building.md >"$scratch/more.md"
expect_failure "a package more" "$scratch/more.md" "in the recipe, not in the groups: hello"

sed 's/^## Install$/## Installing/' docs/building.md >"$scratch/none.md"
expect_failure "no Install section" "$scratch/none.md" "has no sh block in its Install section"

echo "recipe_check_test: recipe-check.sh names a package too few or too many"
