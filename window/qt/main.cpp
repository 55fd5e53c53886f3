#include "window/qt/Startup.h"
#include "window/qt/ZengeroApplication.h"

int main(int argc, char **argv)
{
    zengero::TZengeroApplication application(argc, argv);
    return zengero::RunZengero(application);
}
