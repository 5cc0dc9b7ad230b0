# The project's warnings, as one target that each of the project's own targets links PRIVATE, so
# that they never reach Qt's or GoogleTest's headers, nor the targets of a project that takes the
# calculation in. It lives with the calculation, which builds on its own and inside other
# projects as well.
include_guard(GLOBAL)

add_library(torvelin_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(torvelin_warnings INTERFACE -Wall -Wextra -Wpedantic)
elseif(MSVC)
    target_compile_options(torvelin_warnings INTERFACE /W4)
endif()
