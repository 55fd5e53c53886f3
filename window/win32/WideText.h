#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The window's texts in UTF-16 for the W functions. Captions are written in
// UTF-8; the query and the hits are Windows-1250 bytes, the word lists' code
// page, whatever the system's ANSI code page is.
namespace zengero {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A word of a word list as the list box shows it.
std::wstring WordToWide(std::string_view word);
// The query's bytes; a character Windows-1250 lacks becomes '?'.
std::string WideToWord(std::wstring_view wide);

std::wstring WindowText(HWND window);

} // namespace zengero
