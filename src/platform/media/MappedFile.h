#pragma once
// A file mapped read-only into memory: its pages are read from the page cache as they are
// touched and dropped by the system under pressure, so a big file that is only partly used
// (a font of which a few glyphs are drawn) costs only what is read of it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace platform::media {

class MappedFile {
public:
    MappedFile() = default;
    /// Maps `path`; empty when it cannot be opened, is empty or is no regular file.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const uint8_t> bytes() const { return {data_, size_}; }
    bool empty() const { return size_ == 0; }

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace platform::media
