# Sourced by the scripts: the version, application id and icon sizes, as cmake/Identity.cmake
# sets them for the build.
eval "$(cmake -P "$(dirname "${BASH_SOURCE[0]}")/../../cmake/Identity.cmake")"
