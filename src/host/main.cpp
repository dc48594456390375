// Starts the host; the start sequence lives in app/HostApplication.
#include "app/HostApplication.h"

int main(int argc, char** argv)
{
    return HostApplication::Run(argc, argv);
}
