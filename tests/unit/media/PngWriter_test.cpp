// The screenshot encoder: valid PNG structure and the exact pixels back, checked by an
// independent decoder (ImageMagick) when one is installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/Deflate.h"
#include "platform/media/PngWriter.h"

namespace {

std::vector<uint8_t> testPixels(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Flat runs, gradients and noise: every filter and the match finder get work.
            p[0] = static_cast<uint8_t>(x < w / 2 ? 200 : x * 7);
            p[1] = static_cast<uint8_t>(y * 3);
            p[2] = static_cast<uint8_t>((x * 31 + y * 17) ^ (x * y));
            p[3] = static_cast<uint8_t>(y % 3 == 0 ? 255 : x);
        }
    return rgba;
}

bool haveDecoder() { return std::system("command -v convert > /dev/null 2>&1") == 0; }

TEST(PngWriter, TheFileStartsAndEndsAsAPngMust) {
    const std::vector<uint8_t> rgba = testPixels(5, 4);
    const std::vector<uint8_t> png = platform::media::encodePng(5, 4, rgba.data());
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(png.size(), 8u + 25 + 12);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    // The IEND chunk is always the same twelve bytes, CRC included.
    const std::vector<uint8_t> iend{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(iend.begin(), iend.end(), png.end() - 12));
}

TEST(PngWriter, FlatPicturesCompressWell) {
    const std::vector<uint8_t> flat(1080u * 100 * 4, 77);
    EXPECT_LT(platform::media::zlibCompress(flat).size(), flat.size() / 50);
}

TEST(PngWriter, ADecoderReadsBackTheSamePixels) {
    if (!haveDecoder()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    const std::string path = (std::filesystem::temp_directory_path() / "cardmerge_png_test.png").string();
    for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 23}, std::pair{300, 40}}) {
        const std::vector<uint8_t> rgba = testPixels(w, h);
        std::string error;
        ASSERT_TRUE(platform::media::writePng(path, w, h, rgba.data(), error)) << error;
        FILE* pipe = popen(("convert " + path + " -depth 8 rgba:-").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::vector<uint8_t> decoded(rgba.size() + 16);
        const size_t got = std::fread(decoded.data(), 1, decoded.size(), pipe);
        pclose(pipe);
        decoded.resize(got);
        EXPECT_EQ(decoded, rgba) << w << "x" << h;
    }
    std::filesystem::remove(path);
}

TEST(PngWriter, AnUnwritablePathIsAnErrorNotACrash) {
    const std::vector<uint8_t> rgba = testPixels(2, 2);
    std::string error;
    EXPECT_FALSE(platform::media::writePng("/nonexistent-dir/x.png", 2, 2, rgba.data(), error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
