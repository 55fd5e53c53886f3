#pragma once

#include <string>

// The program's two message boxes, the error box and the About box, as
// data: each window shows them with its toolkit's own box.
namespace zengero {

enum class TMessageBoxIcon { None, Stop };

// Title and text in UTF-8. Every box has one OK button, which is both its
// default and its cancel button, and is modal for the whole application.
struct TMessageBoxContent {
    std::string Title;
    std::string Text;
    TMessageBoxIcon Icon = TMessageBoxIcon::None;
};

// The error box for a failure's message in the system's narrow encoding:
// the application title, the stop icon, the message with its closing period.
TMessageBoxContent ErrorBoxContent(const std::string &message);

// The About box: the application title and the credit, no icon.
TMessageBoxContent AboutBoxContent();

// Shows the box and returns once the user has closed it; each window
// defines it with its toolkit's own box.
void ShowMessageBox(const TMessageBoxContent &content);

} // namespace zengero
