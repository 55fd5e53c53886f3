#pragma once

#include "search/SearchSettings.h"

namespace zengero {

// The four numeric boxes' values as a search takes them, from either
// window's TForm1.
template <class Form> TSearchSettings SearchSettingsOf(const Form &form)
{
    TSearchSettings settings;
    settings.SuffixLetters = form.SpinEdit1->Value();
    settings.MatchPercent = form.SpinEdit4->Value();
    settings.MinLength = form.SpinEdit2->Value();
    settings.MaxLength = form.SpinEdit3->Value();
    return settings;
}

} // namespace zengero
