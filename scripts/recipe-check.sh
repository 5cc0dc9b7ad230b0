#!/usr/bin/env bash
# The install recipe's packages (the apt-get install line of docs/building.md's Install section)
# against what the release build takes: the groups core and ui of install-deps.sh, which run.sh and
# install-check.sh install. Names the packages that only one of them has.
# Usage: recipe-check.sh [DOC]   (docs/building.md unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/recipe.sh
doc=${1:-docs/building.md}
groups=(core ui)

recipe=$(recipe_packages "$doc" | sort -u)
wanted=$(bash scripts/install-deps.sh --list "${groups[@]}" | sort -u)
only_groups=$(comm -13 <(echo "$recipe") <(echo "$wanted") | paste -sd ' ')
only_recipe=$(comm -23 <(echo "$recipe") <(echo "$wanted") | paste -sd ' ')
if [[ -n $only_groups || -n $only_recipe ]]; then
    echo "recipe-check: the install recipe of $doc is not the packages of install-deps.sh ${groups[*]}:" >&2
    [[ -z $only_groups ]] || echo "  missing from the recipe: $only_groups" >&2
    [[ -z $only_recipe ]] || echo "  in the recipe, not in the groups: $only_recipe" >&2
    exit 1
fi
echo "recipe-check: the install recipe names the $(wc -l <<<"$recipe") packages of install-deps.sh ${groups[*]}"
