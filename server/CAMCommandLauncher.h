#pragma once
// The plug-in's command launcher: it launches as the base does, and its state query adds the
// "CommandMode" rule (a command so marked is enabled only while the editor of its CAM document
// is in that mode). Neither lets an exception out to the platform: the error is shown and the
// failure answered.
#include "host/CommandLauncher.h"

namespace plotwise {

// The parameter naming the editor a command belongs to, and its two values.
inline constexpr const char* kCommandModeParameter = "CommandMode";
inline constexpr const char* kCamEditorMode = "CAM";
inline constexpr const char* kNcEditorMode = "NC";

class TCAMCommandLauncher : public host::TCommandLauncher {
public:
    // 0 when the command failed with an error.
    int32_t LaunchCommand(const char* processName, char* parameters, int32_t unused,
                          win::IUnknown* context) override;
    void GetCommandState(const char* processName, const char* parameters, win::IUnknown* context,
                         win::BOOL& enabled, win::BOOL& checked, win::BOOL& visible, char* caption,
                         char* imageFile) override;
};

} // namespace plotwise
