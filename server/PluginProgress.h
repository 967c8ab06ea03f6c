#pragma once
// Progress of a long step through the plug-in's own progress exports, as the engine reports
// its progress: started with a caption and a total, one step per element, finished on every
// way out. The exports are looked up in the module that holds this code; outside the plug-in
// module there are none and nothing is shown.
#include <cstdint>

namespace plotwise {

class TPluginProgress {
public:
    TPluginProgress(const char* caption, int32_t total);
    ~TPluginProgress();
    TPluginProgress(const TPluginProgress&) = delete;
    TPluginProgress& operator=(const TPluginProgress&) = delete;

    void Step();

private:
    void (*Update_)() = nullptr;
    void (*Finish_)() = nullptr;
};

} // namespace plotwise
