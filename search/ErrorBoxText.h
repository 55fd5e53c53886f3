#pragma once

#include <string>

namespace zengero {

// The text the error box shows for a failure's message: a period is added
// when the message is not empty and its last character's code is above the
// period's (46).
inline std::string ErrorBoxText(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace zengero
