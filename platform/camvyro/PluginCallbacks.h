#pragma once
// The plug-in's exports as the engine calls them: one pointer per export of PluginExports.def,
// empty when the plug-in lacks it; a call through an empty pointer does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace camvyro {

struct TPluginCallbacks {
#define PLUGIN_EXPORT(name, params, args) void(*name) params = nullptr;
#include "platform/camvyro/PluginExports.def"
#undef PLUGIN_EXPORT

    // Binds every export through lookup (nullptr for an absent one).
    void Bind(const std::function<void*(std::string_view)>& lookup) {
#define PLUGIN_EXPORT(name, params, args) name = reinterpret_cast<decltype(name)>(lookup(#name));
#include "platform/camvyro/PluginExports.def"
#undef PLUGIN_EXPORT
    }

    // Text callers pass const data; the exports take the platform's plain text pointers.
    static char* Text(const std::string& text) {
        return const_cast<char*>(text.c_str());
    }
};

} // namespace camvyro
