#pragma once

#include <string>
#include <string_view>

// What the codec (os/TextCodec.h) offers the Win32 window besides: its
// controls hand their text over in UTF-16, which goes to the word lists'
// code page in one step rather than by way of UTF-8. Windows only.
namespace zengero::os {

// As UnicodeToAnsi: composed first, a character Windows-1250 lacks becomes
// '?', and so does a lone surrogate half or a pair of them.
std::string WideToAnsi(std::wstring_view wide);

} // namespace zengero::os
