/*
 * Builds the error and About box specs under the application title. The error text goes through
 * ErrorBoxText and os::NativeToUnicode with the stop icon; the About text is kAboutText, with no
 * icon.
 */
#include "window/MessageBoxSpec.h"

#include "os/TextCodec.h"
#include "search/ErrorBoxText.h"
#include "window/ApplicationTexts.h"

namespace zengero {

TMessageBoxSpec ErrorBoxSpec(const std::string &message)
{
    return {std::string(kApplicationTitle), os::NativeToUnicode(ErrorBoxText(message)), TMessageBoxIcon::Stop};
}

TMessageBoxSpec AboutBoxSpec()
{
    return {std::string(kApplicationTitle), std::string(kAboutText), TMessageBoxIcon::None};
}

} // namespace zengero
