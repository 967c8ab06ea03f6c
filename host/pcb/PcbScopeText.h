#pragma once
// Scope expressions of PCB rules as the editor reads them: a text literal is enclosed in single
// quotes, and a quote inside it is written twice. A name from imported data must go through
// this quoting, or a net called  A') or InNet('GND  would close the literal and widen the rule.
#include <string>
#include <string_view>

namespace host {

// "InNet('name')" with the name quoted.
std::string NetScopeExpression(std::string_view net);

// Whether an expression handed over whole (by the CAM engine) is one the editor reads as a
// single term: either no quote at all, or one call whose argument is a single literal, such as
// InNet('GND'), with every quote inside it doubled.
bool IsSingleTermScope(std::string_view expression);

} // namespace host
