/*
 * Constructs the application inside a no-display guard, releases the guard once construction
 * returns, then runs it.
 */
#include "window/qt/NoDisplay.h"
#include "window/qt/Startup.h"
#include "window/qt/ZengeroApplication.h"

int main(int argc, char **argv)
{
    zengero::TNoDisplayGuard noDisplay;
    zengero::TZengeroApplication application(argc, argv);
    noDisplay.Release();
    return zengero::RunZengero(application);
}
