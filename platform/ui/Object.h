#pragma once
// The root of the class library: every object knows its class name, as the platform's
// run-time type information gives it (the C++ class name without its namespaces), so that
// forms can be matched by class and help keys built from class names.
#include <string>

namespace ui {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // "TButton" for a ui::TButton, "TEditAskBoxDlg" for a dialog class of the system.
    std::string ClassName() const;
    // True when this object is of class T or derives from it.
    template <class T> bool Is() const { return dynamic_cast<const T*>(this) != nullptr; }
};

// The class name of a type name as the compiler mangles it, without namespaces or templates.
std::string ClassNameOfMangled(const char* mangled);

} // namespace ui
