# Qt's test module compiles the absolute build and source folders into every test,
# which would make each clone miss the compiler cache; our tests never use them.
function(orv_strip_testcase_dirs)
    get_target_property(defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS "${defs}")
endfunction()

# The command a test that fills a disk of its own runs under (FULL_DISK below): none
# for root, who may mount one; for another user a user namespace of the test's own,
# as its root there, where the system allows unprivileged user namespaces. The
# namespace has to exist before the test starts a thread, so the test cannot make it.
function(orv_full_disk_launcher out)
    get_property(known GLOBAL PROPERTY ORV_FULL_DISK_LAUNCHER SET)
    if(NOT known)
        set(launcher "")
        execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        find_program(ORV_UNSHARE unshare)
        if(NOT uid STREQUAL "0" AND ORV_UNSHARE)
            execute_process(COMMAND ${ORV_UNSHARE} --user --map-root-user true
                            RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
            if(result EQUAL 0)
                set(launcher ${ORV_UNSHARE} --user --map-root-user)
            endif()
        endif()
        set_property(GLOBAL PROPERTY ORV_FULL_DISK_LAUNCHER "${launcher}")
    endif()
    get_property(launcher GLOBAL PROPERTY ORV_FULL_DISK_LAUNCHER)
    set(${out} "${launcher}" PARENT_SCOPE)
endfunction()

# orv_add_test(NAME [SOURCES ...] [LIBS ...] [DATA dir] [FULL_DISK] [TIMEOUT s] [SEED_PARTS prefix seeds per-part]
#              [PARTS n])
# Builds one QtTest executable from NAME.cpp (plus SOURCES), links Qt::Test, the
# test-support library and LIBS, and registers it with CTest to run offscreen with
# its own configuration folder, so that no test can touch the user's settings.
# FULL_DISK: the test fills a small disk of its own (tests/support/testfullfolder.h).
# SEED_PARTS: a run over seeds 1 to `seeds` is registered as one test for each
# `per-part` of them (NAME_seeds_1-300 ...), told its range through prefix_FIRST_SEED
# and prefix_SEEDS: each part stays well inside its limit on a loaded machine, and
# the parts share the cores.
# PARTS: the program is registered as n tests (NAME_part_1_of_n ...), each told its
# part through ORV_TEST_PART and ORV_TEST_PARTS; the program takes every n-th of
# its cases (tests/support/testpart.h), for the reason above.
function(orv_add_test name)
    cmake_parse_arguments(ARG "FULL_DISK" "DATA;TIMEOUT;PARTS" "SOURCES;LIBS;SEED_PARTS" ${ARGN})
    add_executable(${name} ${name}.cpp ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE orv_testsupport ${ARG_LIBS})
    orv_use_precompiled_test_headers(${name})
    set(launcher "")
    if(ARG_FULL_DISK)
        orv_full_disk_launcher(launcher)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    # Sanitized programs run several times slower, the more so on a loaded machine:
    # the limits stretch with them, so that only a real hang runs out. That holds for
    # QtTest's own limit of each test function too (five minutes unless told).
    if(ORV_SANITIZE_ADDRESS OR ORV_SANITIZE_THREAD)
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${ORV_SANITIZE_TIMEOUT_FACTOR}")
    endif()
    if(ARG_PARTS)
        foreach(part RANGE 1 ${ARG_PARTS})
            orv_register_test(${name}_part_${part}_of_${ARG_PARTS} ${name} "${launcher}" ${ARG_TIMEOUT}
                              "ORV_TEST_PART=${part};ORV_TEST_PARTS=${ARG_PARTS}")
        endforeach()
        return()
    endif()
    if(NOT ARG_SEED_PARTS)
        orv_register_test(${name} ${name} "${launcher}" ${ARG_TIMEOUT} "")
        return()
    endif()
    list(GET ARG_SEED_PARTS 0 prefix)
    list(GET ARG_SEED_PARTS 1 seeds)
    list(GET ARG_SEED_PARTS 2 per_part)
    set(first 1)
    while(first LESS_EQUAL seeds)
        math(EXPR last "${first} + ${per_part} - 1")
        if(last GREATER seeds)
            set(last ${seeds})
        endif()
        math(EXPR count "${last} - ${first} + 1")
        orv_register_test(${name}_seeds_${first}-${last} ${name} "${launcher}" ${ARG_TIMEOUT}
                          "${prefix}_FIRST_SEED=${first};${prefix}_SEEDS=${count}")
        math(EXPR first "${last} + 1")
    endwhile()
endfunction()

# Registers a run of the test program under a name of its own, with its own
# configuration and cache folders, so that runs of one program can go side by side.
# Called by orv_add_test only: it reads that call's DATA and FULL_DISK choices.
function(orv_register_test test target launcher timeout extra_env)
    add_test(NAME ${test} COMMAND ${launcher} $<TARGET_FILE:${target}>)
    set(config_home "${CMAKE_CURRENT_BINARY_DIR}/${test}.config")
    file(MAKE_DIRECTORY "${config_home}")
    # The data folder travels in the environment rather than as a compile definition:
    # an absolute path compiled in would defeat the compiler cache across clones.
    # Help pages are written into the cache folder: a test's own, never the user's.
    set(env "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${config_home};XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/${test}.cache;LC_ALL=C.UTF-8")
    if(ARG_DATA)
        list(APPEND env "ORV_TEST_DATA_DIR=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DATA}")
    endif()
    if(ORV_SANITIZE_ADDRESS OR ORV_SANITIZE_THREAD)
        list(APPEND env "QTEST_FUNCTION_TIMEOUT=${timeout}000")
    endif()
    # The system font libraries' caches live until exit: not leaks of ours.
    if(ORV_SANITIZE_ADDRESS)
        list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
        # A full disk reaches the toolkit's image writers' failure paths, whose
        # leaks are suppressed by a frame that only the slow unwinder sees.
        if(ARG_FULL_DISK)
            list(APPEND env "ASAN_OPTIONS=fast_unwind_on_malloc=0")
        endif()
    endif()
    # The toolkit is not built with the thread sanitizer, which cannot see the
    # ordering its own locks give: tests/tsan.supp says which reports that leaves.
    if(ORV_SANITIZE_THREAD)
        list(APPEND env "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp second_deadlock_stack=1")
    endif()
    list(APPEND env ${extra_env})
    set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${env}")
endfunction()

# orv_add_fuzz_target(NAME SOURCES ... [HARNESS source] LIBS ... [DEFINITIONS ...])
# A libFuzzer program over a harness its replay test runs too (HARNESS, whose folder
# is searched for headers), linked with the test support the harnesses build their
# inputs with. The sanitizers and the libraries' coverage come from the fuzz build
# itself (ORV_BUILD_FUZZ=ON, clang only); only this program links libFuzzer.
function(orv_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "HARNESS" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${ARG_HARNESS})
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    if(ARG_HARNESS)
        get_filename_component(harness_dir ${ARG_HARNESS} DIRECTORY)
        target_include_directories(${name} PRIVATE ${harness_dir})
    endif()
    target_link_libraries(${name} PRIVATE orv_testsupport ${ARG_LIBS})
endfunction()
