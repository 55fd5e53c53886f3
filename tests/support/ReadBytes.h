/*
 * Reads a whole file in binary mode, so its bytes, line ends included, come back unchanged.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zengero::testing_support {

inline std::string ReadBytes(const std::filesystem::path &file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace zengero::testing_support
