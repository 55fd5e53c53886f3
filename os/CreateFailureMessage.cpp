#include "os/CreateFailureMessage.h"

namespace zengero::os {

std::string CreateFailureMessage(const std::string &fullPath, std::string systemDescription)
{
    // System texts end in ".", CR LF or both; the message must end in the
    // description's last word.
    while (!systemDescription.empty()
           && (systemDescription.back() == '.' || static_cast<unsigned char>(systemDescription.back()) <= 0x20))
        systemDescription.pop_back();
    return "Cannot create file \"" + fullPath + "\". " + systemDescription;
}

} // namespace zengero::os
