#pragma once

#include "os/BuildSettings.h"

#include <string_view>

// Texts of the window that are no control's caption, in UTF-8.
namespace zengero {

// The main window's caption.
inline constexpr std::string_view kWindowCaption = "Zengerő";

// The application title: the taskbar's text and the caption of every
// message box.
inline constexpr std::string_view kApplicationTitle = ZENGERO_APPLICATION_TITLE;

// Who made the program, as the About box shows it: the name and the address
// are build settings. The trailing blank belongs to the text.
inline constexpr std::string_view kAboutText = "Készítő: " ZENGERO_AUTHOR_NAME " - " ZENGERO_CONTACT_ADDRESS " ";

} // namespace zengero
