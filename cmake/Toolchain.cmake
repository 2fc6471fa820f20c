set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records are filled with designated initialisers, which leave the other fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition)
add_link_options(-fuse-ld=mold)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A "unique" symbol would pin the library in memory, and the host must be able to unload it.
    add_compile_options(-fno-gnu-unique)
    # GCC 12 reports an impossible overlap inside std::string's concatenation when optimising (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()

# Without the null, alignment and pointer-overflow checks: the address sanitizer reports a null or stray access by
# itself, and x86 does not fault on alignment. Their records, one at every use of a pointer, were most of a test
# program's writable data, which every run of the fault sweep scans for leaks.
if(TESSARA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=alignment,null,pointer-overflow
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize=alignment,null,pointer-overflow)
endif()
if(TESSARA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
