# Sources and sub-folders are found, not listed, so that work on two areas touches no common file.

# Adds every direct sub-folder that has a CMakeLists.txt.
function(tessara_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# One area of the bridge: the sources in and below this folder, as the object library tessara_<name>.
function(tessara_area name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(tessara_${name} OBJECT ${sources})
    set_target_properties(tessara_${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(tessara_${name} PRIVATE tessara_headers)
    target_sources(Tessara PRIVATE $<TARGET_OBJECTS:tessara_${name}>)
    target_sources(tessara_objects INTERFACE $<TARGET_OBJECTS:tessara_${name}>)
endfunction()

# The tests in and below this folder, as the program <name>_tests. Further arguments are libraries to link.
# CTest starts a process for each test, because the bridge keeps statics.
function(tessara_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE tessara_objects tessara_test_support ${ARGN})
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()
