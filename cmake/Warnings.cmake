# One place for the warning flags of every target.
function(zemu_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
endfunction()

# A library of one layer: every source below its folder, headers included from the repository root.
function(zemu_add_layer target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_features(${target} PUBLIC cxx_std_20)
    zemu_set_warnings(${target})
endfunction()
