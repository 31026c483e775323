# One place for the project's warning flags; every target calls tambrit_warnings().
function(tambrit_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TAMBRIT_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
