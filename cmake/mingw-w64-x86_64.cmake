# Cross-builds for 64-bit Windows (x86-64) with mingw-w64, from the same
# source: its tests run under wine64, also where the kernel cannot start
# 32-bit programs.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZENGERO_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
