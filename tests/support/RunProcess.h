#pragma once

// RunProcess(program, arguments, scratch, workingDirectory): runs a program
// with an argument vector (no shell) and returns its exit code and output.

#ifdef _WIN32
#include "tests/support/RunProcessWin32.h"
#else
#include "tests/support/RunProcessPosix.h"
#endif
