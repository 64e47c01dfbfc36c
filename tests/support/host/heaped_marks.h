#pragma once

#include <string>

/// One letter under `count` combining marks, above and below it by turns: what stacks higher than any box.
[[nodiscard]] std::string HeapedMarks(int count);
