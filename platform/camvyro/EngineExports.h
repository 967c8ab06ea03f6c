#pragma once
// Every entry the engine exports, by name.
#include <map>
#include <string>

namespace camvyro {

std::map<std::string, void*> EngineExports();

} // namespace camvyro
