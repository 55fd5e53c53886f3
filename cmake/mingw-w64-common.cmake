# What the two Windows cross builds share; the toolchain files set
# ZENGERO_MINGW_TRIPLET and the processor before including this.
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread flavour: GoogleTest needs std::thread and std::mutex.
set(CMAKE_C_COMPILER ${ZENGERO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENGERO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENGERO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZENGERO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2, which every processor that runs Windows 8 or later has, lets the
# word-list reader find line ends with vector instructions instead of a
# machine word at a time (x86-64 has it anyway).
set(CMAKE_C_FLAGS_INIT "-msse2")
set(CMAKE_CXX_FLAGS_INIT "-msse2")

# Static run-time libraries: the executables need no DLL beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under Wine with a prefix inside the build folder;
# tools/wine-run picks the loader that fits the build's processor.
get_filename_component(ZENGERO_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENGERO_WINE_RUN} ${CMAKE_BINARY_DIR})

# The shipped programs carry no symbols.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
