# Every target of ours gets the same warnings; CI turns them into errors.
add_library(lumetria_options INTERFACE)
target_compile_options(lumetria_options INTERFACE -Wall -Wextra -Wpedantic
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
# GCC 12 reports a false -Wrestrict inside libstdc++ for "text" + std::string at -O2 and above
# (GCC bug 105329), which optimised -Werror builds cannot live with.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(lumetria_options INTERFACE -Wno-restrict)
endif()
if(LUMETRIA_WERROR)
  target_compile_options(lumetria_options INTERFACE -Werror)
endif()
if(LUMETRIA_SANITIZE)
  target_compile_options(lumetria_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lumetria_options INTERFACE -fsanitize=address,undefined)
endif()
if(LUMETRIA_TSAN)
  if(LUMETRIA_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer: build them apart")
  endif()
  target_compile_options(lumetria_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(lumetria_options INTERFACE -fsanitize=thread)
endif()
target_compile_definitions(lumetria_options INTERFACE
  LUMETRIA_VERSION="${PROJECT_VERSION}")
if(LUMETRIA_FUZZ)
  # Instrument our libraries for coverage; the fuzz targets add the libFuzzer main. UBSan stays
  # out: clang 14 cannot combine it with coverage instrumentation of coroutines (the test build has it).
  target_compile_options(lumetria_options INTERFACE -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  target_link_options(lumetria_options INTERFACE -fsanitize=address)
endif()
