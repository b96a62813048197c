// Giving back the pages of the program's libraries: resident memory falls, and the code and
// the tables the loader relocated work on as before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/LibraryPages.h"

namespace {

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

int twice(int x) { return 2 * x; }
int square(int x) { return x * x; }
/// Addresses the loader writes at start and then makes read-only: unmapping them would lose
/// them, and the next call through one would jump into nothing.
int (*const kOperations[])(int) = {twice, square};

}  // namespace

TEST(LibraryPagesTest, ResidentMemoryFallsAndEveryLibraryWorksOnAsBefore) {
    const size_t before = residentBytes();
    platform::giveBackLibraryPages();
    const size_t after = residentBytes();
    // The test program's code, its libraries' and the loader's tables read at start.
    EXPECT_LT(after + 1024 * 1024, before) << "before " << before << " bytes, after " << after;

    volatile int pick = 1;    // read at run time, so the call goes through the table
    std::ostringstream text;  // virtual calls through the standard library's relocated tables
    text << kOperations[pick](4) << ' ' << kOperations[1 - pick](3) << ' ' << std::hex << 255;
    EXPECT_EQ(text.str(), "16 6 ff");
}
