# Warnings on the project's own targets only, never on Qt's or GoogleTest's headers. It lives
# with the calculation, which builds on its own and inside other projects as well.
include_guard(GLOBAL)

function(torvelin_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /W4)
    endif()
endfunction()
