#pragma once

#include <ace/Recursive_Thread_Mutex.h>
#include <ace/Singleton.h>

namespace vkvr {

/// Gives T one process-wide object, created on first use and destroyed by ACE's object manager.
template <class T>
struct Singleton {
    static T& instance() { return *ACE_Singleton<T, ACE_Recursive_Thread_Mutex>::instance(); }
};

} // namespace vkvr
