#pragma once
// The writing tasks of the Gerber export: one file per composite sub-layer, or one file for
// the whole layer with layer blocks and step-and-repeat blocks.
#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

class TGerberExportLogic;

// What a task asks of the window it runs under.
class IExportProgress {
public:
    virtual bool Continue() const = 0;
    // Done units of work out of Total.
    virtual void Step(int32_t Done, int32_t Total) = 0;

protected:
    ~IExportProgress() = default;
};

struct TCAMActions {
    static void WriteGerberComposites(TGerberExportLogic& Writer, IExportProgress& Progress);
    static void WriteGerberFile(TGerberExportLogic& Writer, IExportProgress& Progress);
};

// The name of a later composite file, FileCount its running number: the name up to the last
// dot of its file part (the whole name without one), then ".C" and the number.
std::string CompositeFileName(std::string_view FileName, int32_t FileCount);

inline constexpr const char* kOpenFileError = "Error occurred when opening the file: ";

} // namespace dialogs
