# The calculation as other projects take it, each a project of its own that
# `ctest --build-and-test` configures, builds and tests with this build's compiler and flags.
function(torvelin_nested_project_test name source)
    add_test(NAME ${name}
        COMMAND ${CMAKE_CTEST_COMMAND}
            --build-and-test ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/nested/${name}
            --build-generator ${CMAKE_GENERATOR}
            --build-makeprogram ${CMAKE_MAKE_PROGRAM}
            --build-options
                -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
                -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
                -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
            --test-command ${CMAKE_CTEST_COMMAND} --output-on-failure)
    set_tests_properties(${name} PROPERTIES LABELS embedding TIMEOUT 600)
endfunction()

# Taken in with add_subdirectory alone, it gives the example's results and lets the program
# include the headers of the entry points and no other.
torvelin_nested_project_test(embedding_example tests/embedding)
# On its own, with its tests.
torvelin_nested_project_test(calc_on_its_own calc)
