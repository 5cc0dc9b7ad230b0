#!/usr/bin/env bash
# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer (the `asan`
# workflow preset).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh core ui tests russian-locale
cmake --workflow --preset asan
