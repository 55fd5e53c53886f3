/*
 * Makes a uniquely named folder under the system temporary folder on construction and deletes it
 * with its contents on destruction; copying is deleted so that only one object removes it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zengero::testing_support {

// A fresh folder under the system's temporary folder, removed afterwards.
class TTempDirectory {
public:
    TTempDirectory()
    {
#ifdef _WIN32
        // No mkdtemp here: random names until one is new.
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns false for a name that already exists, which sends the loop
        // round for another random number.
        do
            path_ = base / ("zengero-" + std::to_string(random()));
        while (!std::filesystem::create_directory(path_));
#else
        std::string pattern = (std::filesystem::temp_directory_path() / "zengero-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
#endif
    }
    ~TTempDirectory()
    {
        std::error_code ignored;
        // Owner rights go back first so that a test that removed them cannot block the removal;
        // errors are ignored so the destructor never throws.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TTempDirectory(const TTempDirectory &) = delete;
    TTempDirectory &operator=(const TTempDirectory &) = delete;

    const std::filesystem::path &Path() const
    {
        return path_;
    }

    std::filesystem::path Write(const std::string &name, const std::string &bytes) const
    {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::filesystem::path path_;
};

} // namespace zengero::testing_support
