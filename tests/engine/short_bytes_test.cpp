// The word-at-a-time compare and copy against the library's, at every length around the word
// sizes and with the one differing byte at every place, where an overlapping load is off by one.
#include "short_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tambrit {
namespace {

std::string Text(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text.push_back(static_cast<char>('a' + i % 26));
    return text;
}

TEST(ShortBytes, SameBytesFindsEveryDifference) {
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string a = Text(n);
        EXPECT_TRUE(SameBytes(a.data(), a.c_str(), n)) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string b = a;
            b[at] = '\xD0';
            EXPECT_FALSE(SameBytes(a.data(), b.data(), n)) << n << " differing at " << at;
        }
    }
}

TEST(ShortBytes, CopyBytesWritesExactlyTheBytes) {
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string from = Text(n);
        std::string to(n + 2, '#');
        CopyBytes(to.data() + 1, from.data(), n);
        EXPECT_EQ(to, "#" + from + "#") << n;
    }
}

TEST(ShortBytes, ResizeForOverwriteKeepsTheLeadingBytes) {
    for (const std::size_t from : {2u, 20u}) {
        for (const std::size_t n : {0u, 3u, 15u, 16u, 40u}) {
            std::string text = Text(from);
            ResizeForOverwrite(text, n);
            EXPECT_EQ(text.size(), n) << from << " to " << n;
            const std::size_t kept = n < from ? n : from;
            EXPECT_EQ(text.substr(0, kept), Text(kept)) << from << " to " << n;
        }
    }
}

}  // namespace
}  // namespace tambrit
