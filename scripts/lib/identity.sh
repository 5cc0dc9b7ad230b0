# Sourced by the scripts: the version, the name and title, the application id, the icon sizes and
# the published files' names, as cmake/Identity.cmake sets them for the build.
eval "$(cmake -P "$(dirname "${BASH_SOURCE[0]}")/../../cmake/Identity.cmake")"
