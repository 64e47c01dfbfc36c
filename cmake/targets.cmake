# quillmoor_folder(<name> [USES <folder or library>...] [PRIVATE <library>...] [PACKAGES <pkg-config name>...]
#                  [EXCLUDE <regex>])
# Makes the current source folder one static library. It sees the headers of the folders that it USES and no others,
# so an include that points the wrong way fails to compile.
function(quillmoor_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EXCLUDE" "USES;PRIVATE;PACKAGES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    add_library(${name} STATIC ${sources})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(link ${PROJECT_BINARY_DIR}/include/${name}/${folder})
    cmake_path(GET link PARENT_PATH link_parent)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})

    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARG_PACKAGES})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
    endif()
endfunction()

# quillmoor_program(<name> SOURCES <file>... USES <target>...)
# Component classes register themselves and are named only by templates, so their folders are linked whole.
function(quillmoor_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES} known_races)
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE
                 "WHOLE_ARCHIVE,platform,sdk,framework,story_engine,services,data,story,screens")
endfunction()

# quillmoor_tests(<label> USES <target>...)
# Makes the current test folder the program <label>_tests, whose cases run under the ctest label <label>.
function(quillmoor_tests label)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    quillmoor_program(${label}_tests SOURCES ${sources} USES ${ARG_USES} test_basics GTest::gmock_main)
    target_compile_options(${label}_tests PRIVATE -O0)
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label})
endfunction()
