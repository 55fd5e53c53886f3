#pragma once

#include "export/EditorLauncher.h"
#include "window/qt/MessageBoxes.h"
#include "window/qt/Startup.h"
#include "window/qt/ZengeroApplication.h"

#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace zengero::testing_support {

// Records the message boxes the program would show instead of showing them.
class TRecordedMessageBoxes {
public:
    TRecordedMessageBoxes()
    {
        previous_ = SetMessageBoxPresenter([this](const TMessageBoxContent &content) { shown.push_back(content); });
    }
    ~TRecordedMessageBoxes() { SetMessageBoxPresenter(previous_); }
    TRecordedMessageBoxes(const TRecordedMessageBoxes &) = delete;
    TRecordedMessageBoxes &operator=(const TRecordedMessageBoxes &) = delete;

    std::vector<TMessageBoxContent> shown;

private:
    TMessageBoxPresenter previous_;
};

// Records the files the program would open in the editor.
class TRecordingEditor final : public TEditorLauncher {
public:
    void Open(const std::string &path) override { opened.push_back(path); }
    std::vector<std::string> opened;
};

inline bool ShowAndActivate(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace zengero::testing_support

// A test main with the program's own application object, so that failures
// reach its error box as in the program.
#define ZENGERO_WINDOW_TEST_MAIN(TestClass)                                                                            \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        zengero::TZengeroApplication application(argc, argv);                                                          \
        zengero::PrepareApplication(application);                                                                      \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
