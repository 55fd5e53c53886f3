/*
 * Supplies the real editor launcher: one function-local static instance, built on first call,
 * whose Open passes the path to os::OpenInTextEditor.
 */
#include "export/EditorLauncher.h"

#include "os/OpenInEditor.h"

namespace zengero {

namespace {

class TSystemEditorLauncher final : public TEditorLauncher {
public:
    void Open(const std::string &path) override { os::OpenInTextEditor(path); }
};

} // namespace

TEditorLauncher &SystemEditorLauncher()
{
    static TSystemEditorLauncher launcher;
    return launcher;
}

} // namespace zengero
