#pragma once
// The host's start sequence, kept out of main so that tests can run it too.

class HostApplication {
public:
    // Returns the process exit code: 0 after a normal quit, 1 on a bad command line,
    // 2 when the store cannot be opened, 3 when the plug-in cannot be loaded.
    static int Run(int argc, char** argv);
};
