#pragma once

#include <ace/Bound_Ptr.h>
#include <ace/Null_Mutex.h>

#include <utility>

namespace vkvr {

/// Shared ownership. The count is not atomic: worker threads use references and never copy a shared handle.
template <class T>
using Handle = ACE_Strong_Bound_Ptr<T, ACE_Null_Mutex>;

/// A new T, held as a T or, with MakeHandle<Derived, Base>, as one of its bases.
template <class T, class Held = T, class... Arguments>
Handle<Held> MakeHandle(Arguments&&... arguments)
{
    return Handle<Held>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace vkvr
