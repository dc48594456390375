#pragma once
// Process-wide singleton of the toolkit: KWSingleton<T>::Instance() returns the one T of the process,
// created on first use on the calling thread (use it from the GUI thread) and never destroyed, so that
// no widget outlives QApplication in a static destructor.

namespace RUZAR {

template <class T>
class KWSingleton {
public:
    static T& Instance()
    {
        static T* instance = new T;
        return *instance;
    }

private:
    KWSingleton() = delete;
};

}  // namespace RUZAR
