/*
 * Fills both boxes with the application title. The error text goes through ErrorBoxText and
 * os::NativeToUnicode and gets the stop icon; the About text is kAboutText, with no icon.
 */
#include "window/MessageBoxContent.h"

#include "os/TextCodec.h"
#include "search/ErrorBoxText.h"
#include "window/ApplicationTexts.h"

namespace zengero {

TMessageBoxContent ErrorBoxContent(const std::string &message)
{
    return {std::string(kApplicationTitle), os::NativeToUnicode(ErrorBoxText(message)), TMessageBoxIcon::Stop};
}

TMessageBoxContent AboutBoxContent()
{
    return {std::string(kApplicationTitle), std::string(kAboutText), TMessageBoxIcon::None};
}

} // namespace zengero
