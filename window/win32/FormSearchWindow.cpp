#include "window/win32/FormSearchWindow.h"

#include "window/FormDescription.h"
#include "window/SearchSettingsOf.h"
#include "window/win32/Form1.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/SpinEdit.h"
#include "window/win32/WideText.h"

namespace zengero {

TFormSearchWindow::TFormSearchWindow(TForm1 &form) : form_(form)
{
    form_.ListBox1->BeginUpdate();
}

TFormSearchWindow::~TFormSearchWindow()
{
    // The control may refuse the count (LB_SETCOUNT), and a destructor
    // must not throw: a run that failed shows its own failure, not this one.
    try {
        form_.ListBox1->EndUpdate();
    } catch (...) {
    }
}

void TFormSearchWindow::ClearHits()
{
    form_.ListBox1->Clear();
}

void TFormSearchWindow::AppendHit(std::string_view word)
{
    form_.ListBox1->Append(word);
}

std::string TFormSearchWindow::Query() const
{
    return WideToWord(WindowText(form_.Edit1));
}

TSearchSettings TFormSearchWindow::Settings() const
{
    return SearchSettingsOf(form_);
}

int TFormSearchWindow::CheckedDictionary() const
{
    return zengero::CheckedDictionary([this](std::string_view name) {
        return ::SendMessageW(form_.ControlHandle(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
    });
}

void TFormSearchWindow::SetProgress(std::int32_t progress)
{
    form_.Gauge1->SetProgress(progress);
}

void TFormSearchWindow::SetHitCountCaption(const std::string &caption)
{
    // The list box learns its count first: a count it refuses ends the run
    // before the caption shows it.
    form_.ListBox1->EndUpdate();
    ::SetWindowTextW(form_.GroupBox2, Wide(caption).c_str());
    // The list is named after its frame; a screen reader learns its new name.
    ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, form_.ListBox1->Handle(), OBJID_CLIENT, CHILDID_SELF);
}

} // namespace zengero
