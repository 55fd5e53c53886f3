/*
 * Builds the application object and returns the exit code RunZengero gives back.
 */
#include "window/Startup.h"
#include "window/ZengeroApplication.h"

int main(int argc, char **argv)
{
    zengero::TZengeroApplication application(argc, argv);
    return zengero::RunZengero(application);
}
