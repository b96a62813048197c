#include "platform/media/PngWriter.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::media {

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

std::string reason(int error) { return std::strerror(error); }

/// A new file beside `path`, named after this process; a leftover of an earlier process with
/// the same id goes first, and O_EXCL refuses to follow a link planted there meanwhile.
File createBeside(const std::string& path, std::string& tempPath) {
    tempPath = path + ".partial-" + std::to_string(::getpid());
    ::unlink(tempPath.c_str());
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return File(nullptr, &std::fclose);
    File file(::fdopen(fd, "wb"), &std::fclose);
    if (!file) ::close(fd);
    return file;
}

std::string describe(const std::string& path, const std::string& failure) {
    return "Cannot write " + path + " (" + failure + "); choose a folder that exists, can be written and has room";
}

/// Encodes into `out` and pushes every byte to the file; empty, or what went wrong.
std::string encodeInto(FILE* out, int width, int height, const uint8_t* rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    errno = 0;
    const bool encoded = png_image_write_to_stdio(&image, out, 0, rgba, 0, nullptr) != 0;
    // libpng says only "Write Error" where the system knows it was a full disk.
    std::string failure = encoded ? "" : errno != 0 ? reason(errno) : image.message;
    png_image_free(&image);
    if (failure.empty() && std::fflush(out) != 0) failure = reason(errno);  // buffered bytes meet the disk here
    return failure;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, std::string& error) {
    if (width <= 0 || height <= 0 || !rgba) {
        error = describe(path, "the picture is empty");
        return false;
    }
    std::string tempPath;
    File file = createBeside(path, tempPath);
    if (!file) {
        error = describe(path, reason(errno));
        return false;
    }
    std::string failure = encodeInto(file.get(), width, height, rgba);
    if (std::fclose(file.release()) != 0 && failure.empty()) failure = reason(errno);
    if (failure.empty() && std::rename(tempPath.c_str(), path.c_str()) != 0) failure = reason(errno);
    if (failure.empty()) return true;
    std::remove(tempPath.c_str());
    error = describe(path, failure);
    return false;
}

}  // namespace platform::media
