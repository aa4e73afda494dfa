# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test runs through tests/isolated.py, which gives it a home, runtime and configuration
# folder of its own, no session bus, display or desktop setting of whoever runs it, and one
# locale, and skips it with the reason when something it needs is missing (CTest counts exit
# status 77 as a skip). Register tests with zv_add_test instead of add_test:
#
#   zv_add_test(NAME name COMMAND target-or-program args...
#               [ENVIRONMENT NAME=VALUE...] [NEEDS x11|ice|program...])
#
# ENVIRONMENT is set after the isolation (so a test may ask for QT_QPA_PLATFORM=offscreen);
# NEEDS lists the X and ICE socket folders and the programs the test cannot run without.
set(ZV_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/isolated.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(zv_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "COMMAND;ENVIRONMENT;NEEDS")
    set(options --name ${arg_NAME})
    foreach(assignment IN LISTS arg_ENVIRONMENT)
        list(APPEND options --env ${assignment})
    endforeach()
    foreach(need IN LISTS arg_NEEDS)
        list(APPEND options --needs ${need})
    endforeach()
    list(POP_FRONT arg_COMMAND program)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    add_test(NAME ${arg_NAME}
             COMMAND Python3::Interpreter ${ZV_TEST_RUNNER} ${options} -- ${program} ${arg_COMMAND})
    set_tests_properties(${arg_NAME} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
