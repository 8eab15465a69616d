// The copy idiom of the classes that own what their pointer members point to (axes, axis lists,
// marker and connector lists): assignment first copies everything owned, the only step that can
// fail, and only then replaces the members, so a failed assignment leaves the target unchanged.
#pragma once

#include <memory>

// An object of its own with the same content as source, or null for a null source.
template <class T>
std::unique_ptr<T> QJ_CopyOwned(const T *source)
{
    return source != nullptr ? std::make_unique<T>(*source) : nullptr;
}

// Deletes what owner points to and makes it own replacement instead.
template <class T>
void QJ_ReplaceOwned(T *&owner, std::unique_ptr<T> replacement)
{
    delete owner;
    owner = replacement.release();
}
