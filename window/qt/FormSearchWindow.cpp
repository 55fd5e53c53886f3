#include "window/qt/FormSearchWindow.h"

#include "os/TextCodec.h"
#include "window/FormDescription.h"
#include "window/SearchSettingsOf.h"
#include "window/qt/Announcement.h"
#include "window/qt/Form1.h"
#include "window/qt/Gauge.h"
#include "window/qt/ListBox.h"
#include "window/qt/RadioButton.h"
#include "window/qt/SpinEdit.h"

#include <QGroupBox>
#include <QLineEdit>

namespace zengero {

TFormSearchWindow::TFormSearchWindow(TForm1 &form) : form_(form)
{
    form_.ListBox1->BeginUpdate();
}

// A screen reader hears the count once the list holds the hits, wherever
// the focus is. Ending the update only tells the views of rows the model
// already holds, so it cannot fail here; the Win32 list box may refuse a
// count, which is why its adapter ends the update before the caption and
// guards it in its destructor.
TFormSearchWindow::~TFormSearchWindow()
{
    form_.ListBox1->EndUpdate();
    if (!hitCountCaption_.isNull())
        form_.Announcement()->Announce(hitCountCaption_);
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
    return os::UnicodeToAnsi(form_.Edit1->text().toStdString());
}

TSearchSettings TFormSearchWindow::Settings() const
{
    return SearchSettingsOf(form_);
}

int TFormSearchWindow::CheckedDictionary() const
{
    return zengero::CheckedDictionary([this](std::string_view name) {
        const auto *button =
            form_.findChild<const TRadioButton *>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        return button && button->isChecked();
    });
}

void TFormSearchWindow::SetProgress(std::int32_t progress)
{
    form_.Gauge1->SetProgress(progress);
}

void TFormSearchWindow::SetHitCountCaption(const std::string &caption)
{
    const QString text = QString::fromStdString(caption);
    form_.GroupBox2->setTitle(text);
    // The list is named after its frame, so a screen reader tells the count
    // when it reaches the list; the new name is announced to it.
    form_.ListBox1->setAccessibleName(text);
    hitCountCaption_ = text;
}

} // namespace zengero
