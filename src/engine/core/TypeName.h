// The names of classes as text, for the catalogues that are keyed by them and for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

std::string FullTypeName(const std::type_info& type);

// Without its namespaces.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName()
{
    return ShortTypeName(typeid(T));
}

} // namespace Engine
