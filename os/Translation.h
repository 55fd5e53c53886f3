#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zengero::os {

// One text of a catalogue compiled into the program: its English original
// and its translation.
struct TTranslation {
    const char *English;
    const char *Translated;
};

// Chooses the language of the texts that Translate gives for the user: on
// Linux by the locale (LC_MESSAGES, LANG), from gettext's catalogue
// `domain` in the folder `locale` beside the program; on Windows by the
// user-interface language, where Hungarian takes `hungarian`, the same
// catalogue compiled in. Texts stay English without a catalogue for the
// user's language, and until this is called.
void ChooseUserLanguage(const char *domain, std::span<const TTranslation> hungarian);

// `english` in the chosen language (UTF-8), or `english` itself.
const char *Translate(const char *english);

// `pattern` with each %s replaced by the next of `values`, so that a
// translation keeps whole sentences.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace zengero::os
