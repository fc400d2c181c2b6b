include(GoogleTest)

# The official schemas and reference data the tests read; beside the repository
# by default, elsewhere for a checkout that is not (a second work tree).
set(ZELNAR_SHARED_DIR "${PROJECT_SOURCE_DIR}/../shared" CACHE PATH "Folder of the shared schemas and data")

# zelnar_add_tests(<folder> [GUI] LIBRARIES <libs...>)
# Builds <folder>_tests from every *_test.cpp beside the calling CMakeLists and
# registers each case with CTest. Cases are listed when CTest runs, not at build
# time, so a build never waits on test executables.
function(zelnar_add_tests folder)
    cmake_parse_arguments(ARG "GUI" "" "LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    set(target ${folder}_tests)
    add_executable(${target} ${sources})
    if(ARG_GUI)
        set(main zelnar_testmain_gui)
    else()
        set(main zelnar_testmain)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} ${main} GTest::gtest GTest::gmock)
    target_compile_definitions(${target} PRIVATE
        ZELNAR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        ZELNAR_SHARED_DIR="${ZELNAR_SHARED_DIR}")
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
