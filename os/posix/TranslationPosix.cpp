#include "os/Translation.h"

#include "os/ProgramDirectory.h"

#include <clocale>
#include <libintl.h>

namespace zengero::os {

namespace {
const char *chosenDomain = nullptr;
}

void ChooseUserLanguage(const char *domain, std::span<const TTranslation>)
{
    // Only the messages follow the locale: LC_CTYPE and the rest stay "C",
    // so nothing else of the program changes; the texts come in UTF-8,
    // whatever the locale's own character set.
    if (!std::setlocale(LC_MESSAGES, ""))
        return;
    const std::string folder = ProgramDirectory() + "locale";
    if (!bindtextdomain(domain, folder.c_str()) || !bind_textdomain_codeset(domain, "UTF-8"))
        return;
    chosenDomain = domain;
}

const char *Translate(const char *english)
{
    return chosenDomain ? dgettext(chosenDomain, english) : english;
}

} // namespace zengero::os
