/*
 * Demangles type names, falling back to the raw name when that fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type)
{
    // The demangler's buffer comes from malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // Searching back from the first template bracket leaves qualifiers in the arguments alone:
    // Engine::Handle<Engine::Rect> gives Handle<Engine::Rect>.
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace Engine
