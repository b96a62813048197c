// Screenshot files: another reader (ImageMagick) sees the size and the exact pixels, and a
// file that cannot be written whole leaves nothing under its name.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/PngWriter.h"
#include "unit/platform/TempDir.h"

namespace {

using test_support::TempDir;

// Rows are packed with no padding, and the values depend only on position and size, so every run
// compares the same pixels.
std::vector<uint8_t> testPixels(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Flat runs, gradients, noise and soft alpha: what a drawn frame holds.
            p[0] = static_cast<uint8_t>(x < w / 2 ? 200 : x * 7);
            p[1] = static_cast<uint8_t>(y * 3);
            p[2] = static_cast<uint8_t>((x * 31 + y * 17) ^ (x * y));
            // Two rows in three take their alpha from x, so column 0 is fully clear yet still has
            // colour. An exact comparison therefore fails if colour under clear pixels is dropped.
            p[3] = static_cast<uint8_t>(y % 3 == 0 ? 255 : x);
        }
    return rgba;
}

bool haveImageMagick() { return std::system("command -v convert identify > /dev/null 2>&1") == 0; }

// Output is appended by length, not as a C string, so zero bytes in raw pixels survive. If the
// pipe cannot be opened the result is empty, which the callers' comparisons then report.
std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    pclose(pipe);
    return out;
}

/// The names in `dir`: what a failed write may have left behind.
std::vector<std::string> entries(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    return names;
}

TEST(PngWriter, AnotherReaderSeesTheSizeAndTheSamePixels) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    const std::string path = dir / "shot.png";
    // The sizes run from a single pixel, through odd sides, to a width over 255, where x no longer
    // fits in the alpha byte and wraps to 0.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 23}, std::pair{300, 40}}) {
        const std::vector<uint8_t> rgba = testPixels(w, h);
        std::string error;
        ASSERT_TRUE(platform::media::writePng(path, w, h, rgba.data(), error)) << error;
        EXPECT_EQ(commandOutput("identify -format %wx%h " + path), std::to_string(w) + "x" + std::to_string(h));
        // Writes bare 8-bit RGBA to standard output, with no header, so comparing the vectors
        // checks the length as well as every value.
        const std::string decoded = commandOutput("convert " + path + " -depth 8 rgba:-");
        EXPECT_EQ(std::vector<uint8_t>(decoded.begin(), decoded.end()), rgba) << w << "x" << h;
    }
    // Three writes to one path leave one file: each replaces the last, and no temporary name
    // remains.
    EXPECT_EQ(entries(dir), std::vector<std::string>{"shot.png"});
}

TEST(PngWriter, AnUnwritablePathIsAnErrorNotACrash) {
    TempDir dir;
    test_support::writeFile(dir / "a-file", "x");
    std::filesystem::create_directory(dir / "a-folder");
    const std::vector<uint8_t> rgba = testPixels(2, 2);
    // A missing folder, a file where a folder is needed, and a folder where the file should go.
    // These fail whatever the user's permissions, so the test also works as root.
    for (const std::string& path : {std::string("/nonexistent-dir/x.png"), dir / "a-file/x.png", dir / "a-folder"}) {
        std::string error;
        EXPECT_FALSE(platform::media::writePng(path, 2, 2, rgba.data(), error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("choose a folder"), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a-folder"));
    EXPECT_EQ(entries(dir).size(), 2u) << "nothing half-written is left behind";
}

/// Files of this process cannot grow past `bytes` while it lives: a disk that fills up.
class FileSizeLimit {
public:
    // The order matters: the signal is ignored before the limit drops, so no write can meet the
    // limit while the signal would still end the process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing us
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard one stays as it was, which lets the destructor
        // raise the soft limit again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse: the limit is lifted first, then the old signal handling returns.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(PngWriter, AFullDiskLeavesTheOldFileWholeAndNoPartOfTheNewOne) {
    TempDir dir;
    const std::string path = dir / "shot.png";
    test_support::writeFile(path, "the earlier screenshot");
    // 400 x 400 x 4 is 640,000 bytes before compression. The noise has to keep the compressed file
    // above the 4096 allowed below, or the write would succeed.
    const std::vector<uint8_t> noisy = testPixels(400, 400);
    std::string error;
    {
        // The inner block ends the limit before the checks, so the successful write further down
        // runs without it.
        FileSizeLimit full(4096);
        EXPECT_FALSE(platform::media::writePng(path, 400, 400, noisy.data(), error));
    }
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // Running out of room gets its own advice, different from the one for a path that cannot be
    // used.
    EXPECT_NE(error.find("has room"), std::string::npos) << error;
    EXPECT_EQ(test_support::readFile(path), "the earlier screenshot");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"shot.png"});

    ASSERT_TRUE(platform::media::writePng(path, 400, 400, noisy.data(), error)) << error;
    // A PNG begins with one non-text byte and then these three letters, hence the offset of 1.
    EXPECT_EQ(test_support::readFile(path).substr(1, 3), "PNG");
}

}  // namespace
