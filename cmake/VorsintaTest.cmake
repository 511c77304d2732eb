# add_vorsinta_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI])
# Makes one GoogleTest executable per subject and registers its cases with CTest.
# GUI tests get their own label and run on Qt's offscreen platform.
#
# add_vorsinta_test_folder(LIBS lib1 lib2 [GUI])
# Makes one test of every *Test.cpp of the calling folder; the folder's other .cpp files
# (fixtures shared by its tests) go into each of them.
include(GoogleTest)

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
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${label} ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()

function(add_vorsinta_test_folder)
    cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
    file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    set(fixture_sources ${all_sources})
    if(test_sources)
        list(REMOVE_ITEM fixture_sources ${test_sources})
    endif()
    set(gui_flag)
    if(ARG_GUI)
        set(gui_flag GUI)
    endif()
    foreach(test_source IN LISTS test_sources)
        get_filename_component(test_name ${test_source} NAME_WE)
        add_vorsinta_test(${test_name} SOURCES ${test_source} ${fixture_sources}
                          LIBS ${ARG_LIBS} ${gui_flag})
    endforeach()
endfunction()
