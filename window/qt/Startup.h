#pragma once

namespace zengero {

class TForm1;
class TZengeroApplication;

// Sets up the application object: the icon and the window font.
void PrepareApplication(TZengeroApplication &application);

// Shows the window at its place with its outer size, frame included.
void ShowMainWindow(TForm1 &form);

// The whole program after the application object exists: the main window,
// then the message loop until the application is told to end. Returns the
// exit code.
int RunZengero(TZengeroApplication &application);

} // namespace zengero
