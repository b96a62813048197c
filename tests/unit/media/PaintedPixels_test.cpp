// Painted pixels kept in files: read back whole, and only for the very picture and size.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/media/PaintedPixels.h"

namespace {
using platform::media::Coverage;
using platform::media::paintedFingerprint;
using platform::media::PaintedPixels;
using platform::media::PixelImage;

// Each test builds a fresh fixture, so its folder is made before the body runs and removed
// afterwards with whatever the test left in it. The store itself is constructed just before the
// folder exists, because members are initialised ahead of the constructor's body.
class PaintedPixelsTest : public ::testing::Test {
protected:
    PaintedPixelsTest() { std::filesystem::create_directories(folder); }
    ~PaintedPixelsTest() override { std::filesystem::remove_all(folder); }

    // Holds only while the folder has a single file: with several, the last one the iterator
    // visits wins, and with none the path comes back empty.
    std::filesystem::path onlyFile() const {
        std::filesystem::path found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) found = entry.path();
        return found;
    }

    // Must stay declared above `store`, which is initialised from it. The test's name in the path
    // keeps tests of this fixture out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("painted-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    PaintedPixels store{folder};
    // Four bytes a pixel: 3 x 2 pixels take 24 bytes, 12 to a row, each value different so that a
    // shifted or swapped byte shows.
    PixelImage image{3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}};
    // Not opaque as a whole, with a solid rectangle from x 1, y 0, 2 wide and 1 high. It ends at 1
    // + 2 = 3, exactly the right edge, which is still valid.
    Coverage coverage{false, 1, 0, 2, 1};
};

TEST_F(PaintedPixelsTest, KeptPixelsComeBackOnlyForTheirFingerprintAndSize) {
    store.save(42, image, coverage);
    const std::optional<platform::media::KeptPixels> back = store.load(42, 3, 2);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image.rgba, image.rgba);
    EXPECT_EQ(back->coverage.opaque, coverage.opaque);
    EXPECT_EQ(back->coverage.solidX, 1);
    EXPECT_EQ(back->coverage.solidWidth, 2);
    EXPECT_EQ(back->coverage.solidHeight, 1);
    EXPECT_FALSE(store.load(43, 3, 2));
    // 2 x 3 needs the same 24 bytes as 3 x 2, so the byte count alone cannot tell them apart.
    EXPECT_FALSE(store.load(42, 2, 3));
}

TEST_F(PaintedPixelsTest, PixelsAreReadIntoRowsOfAnyPitch) {
    store.save(42, image, coverage);
    constexpr size_t kPitch = 16;  // a texture's rows may be wider than the picture
    std::vector<uint8_t> rows(kPitch * 2, 0xEE);
    ASSERT_TRUE(store.loadInto(42, 3, 2, rows.data(), kPitch));
    for (size_t y = 0; y < 2; ++y) {
        EXPECT_TRUE(std::equal(rows.begin() + y * kPitch, rows.begin() + y * kPitch + 12, image.rgba.begin() + y * 12));
        // Byte 12 is the first after the row's 3 x 4 picture bytes, and must keep the filler the
        // buffer began with.
        EXPECT_EQ(rows[y * kPitch + 12], 0xEE) << "row " << y << " wrote past its picture";
    }
    EXPECT_FALSE(store.loadInto(42, 3, 2, rows.data(), 8)) << "rows narrower than the picture";
}

TEST_F(PaintedPixelsTest, ASolidRectangleOutsideThePixelsIsNotBelieved) {
    // A damaged header must not send the renderer's unblended copies beyond the texture.
    for (const Coverage& broken :
         {Coverage{false, 2, 0, 2, 1}, Coverage{false, 0, 1, 1, 2}, Coverage{false, -1, 0, 1, 1}}) {
        // Each rectangle leaves the 3 x 2 picture another way: 2 + 2 passes the width, 1 + 2
        // passes the height, and -1 starts left of it.
        store.save(42, image, broken);
        EXPECT_FALSE(store.load(42, 3, 2)) << broken.solidX << "," << broken.solidY;
    }
}

TEST_F(PaintedPixelsTest, ShortOrLongerFilesAreIgnored) {
    store.save(42, image, coverage);
    const std::filesystem::path file = onlyFile();
    const auto size = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, size - 1);
    EXPECT_FALSE(store.load(42, 3, 2));
    // Growing the file again does not bring back the byte cut off above, so only a new save makes
    // it loadable.
    std::filesystem::resize_file(file, size + 1);
    EXPECT_FALSE(store.load(42, 3, 2));
    store.save(42, image, coverage);  // painted over
    EXPECT_TRUE(store.load(42, 3, 2));
}

TEST_F(PaintedPixelsTest, AnUnwritableFolderCostsOnlyThePainting) {
    PaintedPixels nowhere(folder / "missing" / "deeper");
    nowhere.save(42, image, coverage);
    EXPECT_FALSE(nowhere.load(42, 3, 2));
}

TEST_F(PaintedPixelsTest, OnlyTheNewestFilesStaySoWindowSizesDoNotPileUp) {
    constexpr uint64_t kKeptFiles = 4;
    store.save(1, image, coverage);
    // The budget is measured from a real file, so it stays at four files if the format's size
    // changes. Every save below uses the same image and thus the same size.
    PaintedPixels fewFiles(folder, std::filesystem::file_size(onlyFile()) * kKeptFiles);
    // The measuring file goes, so that it takes no share of the budget.
    std::filesystem::remove(onlyFile());
    // Each file is dated an hour back plus its turn, so their order does not hang on the clock's grain.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const uint64_t saves = kKeptFiles + 2;
    for (uint64_t f = 1; f <= saves; ++f) {
        fewFiles.save(f, image, coverage);
        char name[40];
        // Has to match the name the store gives its file, 16 hex digits of the fingerprint, as in
        // painted-0000000000000001.px for 1; otherwise setting the time below throws.
        std::snprintf(name, sizeof name, "painted-%016llx.px", static_cast<unsigned long long>(f));
        std::filesystem::last_write_time(folder / name, hourAgo + std::chrono::seconds(f));
    }
    // With six saves and room for four, f > 2 holds for files 3 to 6, and 1 and 2 must be gone.
    for (uint64_t f = 1; f <= saves; ++f)
        EXPECT_EQ(store.load(f, 3, 2).has_value(), f > saves - kKeptFiles) << "file " << f;
}

TEST(PaintedFingerprintTest, ChangesWithTheShapesAndThePixelSize) {
    platform::Picture picture;
    picture.roundRect({0, 0, 10, 10}, 2, platform::Paint::solid({1, 0, 0, 1}));
    const uint64_t base = paintedFingerprint(picture, 100, 50);
    EXPECT_EQ(paintedFingerprint(picture, 100, 50), base);
    EXPECT_NE(paintedFingerprint(picture, 100, 51), base);
    platform::Picture recoloured = picture;
    // One channel of one end colour is enough to need a new painting.
    recoloured.shapes[0].paint.to.g = 0.5f;
    EXPECT_NE(paintedFingerprint(recoloured, 100, 50), base);
    platform::Picture softer = picture;
    softer.detail = 0.5f;
    EXPECT_NE(paintedFingerprint(softer, 100, 50), base);
}

}  // namespace
