/*
 * Turns a run-time type name into the bare class name that TObject::ClassName answers, falling
 * back to the mangled text when demangling fails.
 */
#include "platform/ui/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace ui {

std::string ClassNameOfMangled(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments go first, so a "::" inside them is not taken for the class's own:
    // "ui::TList<ui::TItem>" gives "TList".
    if (size_t angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::string TObject::ClassName() const {
    return ClassNameOfMangled(typeid(*this).name());
}

} // namespace ui
