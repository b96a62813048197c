// Painted pixels kept in files: read back whole, and only for the very picture and size.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/media/PaintedPixels.h"

namespace {
using platform::media::paintedFingerprint;
using platform::media::PaintedPixels;
using platform::media::PixelImage;

class PaintedPixelsTest : public ::testing::Test {
protected:
    PaintedPixelsTest() { std::filesystem::create_directories(folder); }
    ~PaintedPixelsTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path onlyFile() const {
        std::filesystem::path found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) found = entry.path();
        return found;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("painted-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    PaintedPixels store{folder};
    PixelImage image{3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}};
};

TEST_F(PaintedPixelsTest, KeptPixelsComeBackOnlyForTheirFingerprintAndSize) {
    store.save(42, image);
    const std::optional<PixelImage> back = store.load(42, 3, 2);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, image.rgba);
    EXPECT_FALSE(store.load(43, 3, 2));
    EXPECT_FALSE(store.load(42, 2, 3));
}

TEST_F(PaintedPixelsTest, ShortOrLongerFilesAreIgnored) {
    store.save(42, image);
    const std::filesystem::path file = onlyFile();
    const auto size = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, size - 1);
    EXPECT_FALSE(store.load(42, 3, 2));
    std::filesystem::resize_file(file, size + 1);
    EXPECT_FALSE(store.load(42, 3, 2));
    store.save(42, image);  // painted over
    EXPECT_TRUE(store.load(42, 3, 2));
}

TEST_F(PaintedPixelsTest, AnUnwritableFolderCostsOnlyThePainting) {
    PaintedPixels nowhere(folder / "missing" / "deeper");
    nowhere.save(42, image);
    EXPECT_FALSE(nowhere.load(42, 3, 2));
}

TEST_F(PaintedPixelsTest, OnlyTheNewestFilesStaySoWindowSizesDoNotPileUp) {
    // Each file is dated an hour back plus its turn, so their order does not hang on the clock's grain.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const uint64_t saves = PaintedPixels::kKeptFiles + 2;
    for (uint64_t f = 1; f <= saves; ++f) {
        store.save(f, image);
        char name[40];
        std::snprintf(name, sizeof name, "painted-%016llx.px", static_cast<unsigned long long>(f));
        std::filesystem::last_write_time(folder / name, hourAgo + std::chrono::seconds(f));
    }
    for (uint64_t f = 1; f <= saves; ++f)
        EXPECT_EQ(store.load(f, 3, 2).has_value(), f > saves - PaintedPixels::kKeptFiles) << "file " << f;
}

TEST(PaintedFingerprintTest, ChangesWithTheShapesAndThePixelSize) {
    platform::Picture picture;
    picture.roundRect({0, 0, 10, 10}, 2, platform::Paint::solid({1, 0, 0, 1}));
    const uint64_t base = paintedFingerprint(picture, 100, 50);
    EXPECT_EQ(paintedFingerprint(picture, 100, 50), base);
    EXPECT_NE(paintedFingerprint(picture, 100, 51), base);
    platform::Picture recoloured = picture;
    recoloured.shapes[0].paint.to.g = 0.5f;
    EXPECT_NE(paintedFingerprint(recoloured, 100, 50), base);
    platform::Picture softer = picture;
    softer.detail = 0.5f;
    EXPECT_NE(paintedFingerprint(softer, 100, 50), base);
}

}  // namespace
