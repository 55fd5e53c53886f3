#pragma once

#include "window/MessageBoxContent.h"

#include <QMessageBox>

#include <functional>
#include <memory>

namespace zengero {

// The box as it is shown: modal for the whole application, one OK button
// that is both its default and its escape button.
std::unique_ptr<QMessageBox> MakeMessageBox(const TMessageBoxContent &content);

// Tests replace the modal box so that nothing waits for a user. Returns the
// presenter that was in place; an empty function restores the real box.
using TMessageBoxPresenter = std::function<void(const TMessageBoxContent &)>;
TMessageBoxPresenter SetMessageBoxPresenter(TMessageBoxPresenter presenter);

} // namespace zengero
