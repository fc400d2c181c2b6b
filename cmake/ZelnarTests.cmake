include(GoogleTest)

# The official schemas and reference data the tests read; beside the repository
# by default, elsewhere for a checkout that is not (a second work tree).
set(ZELNAR_SHARED_DIR "${PROJECT_SOURCE_DIR}/../shared" CACHE PATH "Folder of the shared schemas and data")
# The model databases the database tests copy, made once per schema.
set(ZELNAR_MODELOS_BD "${PROJECT_BINARY_DIR}/testes-modelos-bd")

# The path of <path> relative to the calling folder's build directory.
function(zelnar_relative_to_tests out path)
    get_filename_component(lAbsoluto "${path}" ABSOLUTE)
    file(RELATIVE_PATH lRelativo ${CMAKE_CURRENT_BINARY_DIR} ${lAbsoluto})
    set(${out} ${lRelativo} PARENT_SCOPE)
endfunction()

# zelnar_add_tests(<folder> [GUI] [SHARDS <n>] LIBRARIES <libs...>)
# Builds <folder>_tests from every *_test.cpp beside the calling CMakeLists and
# registers it with CTest. Programs with screens or databases register each case
# as a process of its own (cases are listed when CTest runs, not at build time, so
# a build never waits on test executables). Sources see ZELNAR_TEST_DATA (their data
# folder), ZELNAR_SHARED_DIR, ZELNAR_MODELOS_BD and ZELNAR_BUILD_DIR (the build folder, where
# pictures to look at go). Programs without them pass SHARDS: a
# process start costs more than most of their cases, so they run as n processes of
# a slice each; a failure prints only the failing cases, by name.
function(zelnar_add_tests folder)
    cmake_parse_arguments(ARG "GUI" "SHARDS" "LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    set(target ${folder}_tests)
    add_executable(${target} ${sources})
    if(ARG_GUI)
        set(main zelnar_testmain_gui)
    else()
        set(main zelnar_testmain)
    endif()
    # Qt Test stamps each program with its own absolute folders (QT_TESTCASE_BUILDDIR and
    # SOURCEDIR, for QFINDTESTDATA, which no test uses); taken without them, every test program
    # shares one precompiled header and the compiler cache serves other clones.
    if(Qt6::Test IN_LIST ARG_LIBRARIES)
        list(REMOVE_ITEM ARG_LIBRARIES Qt6::Test)
        target_link_libraries(${target} PRIVATE $<LINK_ONLY:Qt6::Test>)
        target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${target} PRIVATE QT_TESTLIB_LIB)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} ${main} GTest::gtest GTest::gmock)
    # Paths relative to the folder CTest runs the cases in, so the same test source compiles to the
    # same command in every clone and the compiler cache serves a second clone too.
    zelnar_relative_to_tests(lDados ${CMAKE_CURRENT_SOURCE_DIR}/data)
    zelnar_relative_to_tests(lShared ${ZELNAR_SHARED_DIR})
    zelnar_relative_to_tests(lModelos ${ZELNAR_MODELOS_BD})
    zelnar_relative_to_tests(lConstrucao ${PROJECT_BINARY_DIR})
    # On the sources, not the target: the precompiled header shared by all test programs is then
    # built without them, and GCC uses it only where the command line defines what it was built with.
    set_property(SOURCE ${sources} APPEND PROPERTY COMPILE_DEFINITIONS
        ZELNAR_TEST_DATA="${lDados}"
        ZELNAR_SHARED_DIR="${lShared}"
        ZELNAR_MODELOS_BD="${lModelos}"
        ZELNAR_BUILD_DIR="${lConstrucao}")
    # Test code is compiled far more often than it runs long: optimise for the compiler.
    target_compile_options(${target} PRIVATE -Og)
    if(ARG_SHARDS)
        math(EXPR lUltimo "${ARG_SHARDS} - 1")
        foreach(lIndice RANGE ${lUltimo})
            set(lNome ${target}/${lIndice})
            add_test(NAME ${lNome} COMMAND ${target} --gtest_brief=1
                WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
            set_tests_properties(${lNome} PROPERTIES ENVIRONMENT
                "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${lIndice}")
        endforeach()
    else()
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
