# Warnings on the project's own targets only, never on Qt's or GoogleTest's headers.
function(torvelin_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
