# add_vorsinta_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI])
# Makes one GoogleTest executable per subject and registers its cases with CTest.
# GUI tests get their own label and run on Qt's offscreen platform.
include(GoogleTest)

# How long listing a test program's cases may take when it is built. A GUI program starts Qt
# to list them, which under the sanitizers on a loaded two-core machine takes far longer than
# anywhere else; a listing that times out fails the whole build.
set(VORSINTA_DISCOVERY_TIMEOUT 300)

function(add_vorsinta_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vorsinta_testkit GTest::gtest GTest::gmock)
    if(ARG_GUI)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/testkit/gui/GuiTestMain.cpp)
        target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        VORSINTA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    set(env "LANG=C.UTF-8;LC_ALL=C.UTF-8;TZ=Europe/Moscow")
    if(ARG_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
        set(label gui)
    else()
        set(label core)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT ${VORSINTA_DISCOVERY_TIMEOUT}
        PROPERTIES LABELS ${label} ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
