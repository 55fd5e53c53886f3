#pragma once

#include <string_view>

// Texts of the window that are no control's caption, in UTF-8.
namespace zengero {

// The main window's caption.
inline constexpr std::string_view kWindowCaption = "Zengerő";

// The application title: the taskbar's text and the caption of every
// message box.
inline constexpr std::string_view kApplicationTitle = "Zengerő 1.0";

// Who made the program, as the About box shows it. The trailing blank belongs
// to the text.
inline constexpr std::string_view kAboutText =
    "Készítő: Zengerő fejlesztői - maintainers@users.noreply.c-seed-1b9b53c0.example ";

} // namespace zengero
