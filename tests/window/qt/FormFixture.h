#pragma once

#include "tests/support/CurrentDirectory.h"
#include "tests/support/TempDirectory.h"
#include "tests/window/qt/WindowTestSupport.h"
#include "window/qt/Form1.h"

#include <memory>
#include <optional>
#include <string>

namespace zengero::testing_support {

// The window a Qt window test works on, made afresh in each test's init()
// and gone in its cleanup(), since a QTest suite is one object for all its
// tests. What a suite needs besides (a program folder of the window's own,
// another current directory, recorded message boxes) it asks for before
// CreateForm; a suite that asks for nothing gets the program's folder and
// the real message boxes.
class TFormFixture {
protected:
    // The window reads its word lists from, and writes its hit list to, a
    // fresh folder instead of the program's.
    void UseFreshProgramFolder() { folder_.emplace(); }
    // The current directory is another fresh folder until TearDownForm.
    void RunFromElsewhere()
    {
        elsewhere_.emplace();
        current_.emplace(elsewhere_->Path());
    }
    void RecordMessageBoxes() { boxes_.emplace(); }

    // The window, with a recording editor; the suite shows it its own way.
    TForm1 &CreateForm()
    {
        editor_.emplace();
        if (folder_) {
            const std::string folder = (folder_->Path() / "").string();
            form_ = std::make_unique<TForm1>(*editor_, [folder] { return folder; });
        } else {
            form_ = std::make_unique<TForm1>(*editor_);
        }
        return *form_;
    }

    // In the reverse order of making: the window still uses the rest while
    // it closes.
    void TearDownForm()
    {
        form_.reset();
        editor_.reset();
        boxes_.reset();
        current_.reset();
        elsewhere_.reset();
        folder_.reset();
    }

    std::optional<TTempDirectory> folder_, elsewhere_;
    std::optional<TCurrentDirectory> current_;
    std::optional<TRecordedMessageBoxes> boxes_;
    std::optional<TRecordingEditor> editor_;
    std::unique_ptr<TForm1> form_;
};

} // namespace zengero::testing_support
