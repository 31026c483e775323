# One place for the project's warning flags; every target calls tambrit_warnings().
#
# Third-party headers (Qt, GoogleTest, Google Benchmark, xcb) come in as system headers, through
# their imported targets or /usr/include, so a warning inside them is never ours. What a newer
# release of a library says about our own calls (a deprecation, a result not to be ignored) is a
# warning in our code, and under TAMBRIT_WERROR an error like any other, on every Debian release
# the test command runs on: the call is changed to a form that every tested release accepts; where
# no form serves them all, the call checks the library's version macro. No warning is turned off
# or let through for a whole kind. TAMBRIT_WERROR is off by default, so building to use the
# program (./scripts/run.sh, the package) on a release not tested yet warns but does not stop.
function(tambrit_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8)
        if(TAMBRIT_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
        if(TAMBRIT_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
