# Cross-builds for 32-bit Windows (i686) with mingw-w64: the program we ship
# runs on 32-bit and 64-bit Windows alike. Its tests need Wine's 32-bit side.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZENGERO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
