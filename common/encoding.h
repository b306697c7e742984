// Files are written in the single-byte code page Windows-1250; the texts are
// kept in UTF-8. ASCII passes unchanged, so English files come out as ASCII.
#pragma once

#include <string>
#include <string_view>

std::string ToWindows1250(std::string_view utf8);
