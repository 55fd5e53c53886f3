#pragma once

#include <filesystem>

namespace zengero::testing_support {

// Makes `folder` the current directory for the life of the object, so that
// a failing assertion in between leaves the next test where it started.
class TCurrentDirectory {
public:
    explicit TCurrentDirectory(const std::filesystem::path &folder) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~TCurrentDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    TCurrentDirectory(const TCurrentDirectory &) = delete;
    TCurrentDirectory &operator=(const TCurrentDirectory &) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace zengero::testing_support
