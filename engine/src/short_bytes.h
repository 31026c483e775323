// Comparing and copying the short texts the engine moves on every key.
//
// Quantity names, unit symbols and most numbers are a few bytes long (a Cyrillic letter takes two),
// where a call to memcmp or memcpy costs more than the work. Up to 16 bytes are handled here in
// two overlapping loads of a word; longer texts go to the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Built into every caller: these run in the middle of every rule that tests or writes a text.
#if defined(__GNUC__)
#define TAMBRIT_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define TAMBRIT_ALWAYS_INLINE inline
#endif

namespace tambrit {

// The first and the last word of the `n` bytes at `at` (`n` at least a word and at most two, so
// that the two words together cover every byte, overlapping in the middle).
template <class Word>
struct EndWords {
    Word first, last;
};
template <class Word>
TAMBRIT_ALWAYS_INLINE EndWords<Word> ReadEndWords(const char* at, std::size_t n) {
    EndWords<Word> words;
    std::memcpy(&words.first, at, sizeof(Word));
    std::memcpy(&words.last, at + n - sizeof(Word), sizeof(Word));
    return words;
}
template <class Word>
TAMBRIT_ALWAYS_INLINE bool SameEndWords(const char* a, const char* b, std::size_t n) {
    const EndWords<Word> x = ReadEndWords<Word>(a, n), y = ReadEndWords<Word>(b, n);
    return ((x.first ^ y.first) | (x.last ^ y.last)) == 0;
}
template <class Word>
TAMBRIT_ALWAYS_INLINE void CopyEndWords(char* to, const char* from, std::size_t n) {
    const EndWords<Word> words = ReadEndWords<Word>(from, n);
    std::memcpy(to, &words.first, sizeof(Word));
    std::memcpy(to + n - sizeof(Word), &words.last, sizeof(Word));
}

// Whether the `n` bytes at `a` and at `b` are the same.
TAMBRIT_ALWAYS_INLINE bool SameBytes(const char* a, const char* b, std::size_t n) {
    if (n >= 8 && n <= 16) return SameEndWords<std::uint64_t>(a, b, n);
    if (n >= 4 && n < 8) return SameEndWords<std::uint32_t>(a, b, n);
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    return std::memcmp(a, b, n) == 0;
}

// Copies `n` bytes from `from` to `to`; the two must not overlap.
TAMBRIT_ALWAYS_INLINE void CopyBytes(char* to, const char* from, std::size_t n) {
    if (n >= 8 && n <= 16) {
        CopyEndWords<std::uint64_t>(to, from, n);
    } else if (n >= 4 && n < 8) {
        CopyEndWords<std::uint32_t>(to, from, n);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
    } else {
        std::memcpy(to, from, n);
    }
}

// The storage a text keeps however short it becomes: that of an entry of a million digits and of
// its copies, so that a paste of that size, cleared and pasted again, finds its storage in place
// and the digit typed after it is as quick as before; given back, the pages would be taken from the
// system anew on every paste (three times slower) and the digit after it slower by a sixth.
inline constexpr std::size_t kKeptRoom = std::size_t{4} << 20;

// Gives back the storage of a text that uses less than a quarter of it, beyond kKeptRoom: what a
// paste of megabytes leaves when the entry is cleared or replaced, and its copies with it. The
// test is inline; the rare giving back is a call.
void ShrinkToText(std::string& text);
TAMBRIT_ALWAYS_INLINE void GiveBackSpareRoom(std::string& text) {
    if (text.capacity() > kKeptRoom && text.size() < text.capacity() / 4) [[unlikely]]
        ShrinkToText(text);
}

// Makes `text` `n` bytes long for the caller to overwrite, within the capacity it has: a shorter
// text is cut inline (and gives back storage it no longer needs), and only a longer one calls into
// the library, which fills the added bytes.
inline void ResizeForOverwrite(std::string& text, std::size_t n) {
    if (n <= text.size()) {
        text.erase(n);
        GiveBackSpareRoom(text);
    } else {
        text.append(n - text.size(), '\0');
    }
}

// Makes room in `text` for `n` bytes and, when it has to move, for as many again: a text that
// grows a byte a key (a digit typed on a million pasted ones) then moves only now and then, and
// never straight after it has been filled.
inline void MakeRoom(std::string& text, std::size_t n) {
    if (n > text.capacity()) text.reserve(2 * n);
}

// Overwrites `text` with `with`, which must not view `text` itself.
void OverwriteText(std::string& text, std::string_view with);

}  // namespace tambrit
