/*
 * Builds one letter and `count` marks, which start again from 0x300 after 0x36F, then encodes them
 * as UTF-8.
 */
#include "support/host/heaped_marks.h"

#include "base/utf8.h"

std::string HeapedMarks(int count) {
    constexpr char32_t kFirstMark = 0x300, kMarks = 0x70;
    std::u32string text = U"a";
    for (int i = 0; i < count; ++i)
        text += kFirstMark + static_cast<char32_t>(i) % kMarks;
    return Utf8::Encode(text);
}
