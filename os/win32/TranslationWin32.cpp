/*
 * Translates messages on Windows from a table the caller hands in, used only when the user's
 * interface language is Hungarian; otherwise every text comes back in English.
 */
#include "os/Translation.h"

#include <cstring>
#include <windows.h>

namespace zengero::os {

namespace {
std::span<const TTranslation> chosen;
}

void ChooseUserLanguage(const char *, std::span<const TTranslation> hungarian)
{
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_HUNGARIAN)
        chosen = hungarian;
}

const char *Translate(const char *english)
{
    for (const TTranslation &translation : chosen)
        if (std::strcmp(translation.English, english) == 0)
            return translation.Translated;
    return english;
}

} // namespace zengero::os
