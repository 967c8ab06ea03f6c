#pragma once
// How a binding finds an entry: by exact name, nullptr when the engine lacks it.
#include <functional>
#include <string_view>

using TEngineLookup = std::function<void*(std::string_view name)>;
