#pragma once
// The options of NC drill and mill import and export, and the tool choice of the milling
// dialogs, as the engine exchanges them.
#include "camdata/GerbSettings.h"
#include "camdata/GlobalDocumentData.h"
#include "camdata/MillList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dialogs {

class TDrillMillImportInfo {
public:
    explicit TDrillMillImportInfo(int32_t Document) : Document(Document) {}
    void Transfer(int32_t Direction);
    void SetToolSize(double Value) { ToolSize = Value; }

    int32_t Document;
    TGerbSettings Settings;
    TGlobalDocumentData DocumentData;
    double ToolSize = 0; // the default tool size
};

class TMillAddInfo {
public:
    explicit TMillAddInfo(int32_t Document) : Document(Document) {}
    // A write sends the tool number alone.
    void Transfer(int32_t Direction);
    int32_t GetToolNumber() const { return ToolNumber; }
    void SetToolNumber(int32_t Value) { ToolNumber = Value; }
    // Makes that tool's D-code the current aperture, sent when the document data is written.
    void SetCurrentAperture(int32_t ToolNumber);

    int32_t Document;
    int32_t ToolNumber = 0;
    TGlobalDocumentData DocumentData;
    TCAMMillList MillList;
};

inline constexpr size_t kNCHeaderSize = 513; // 512 characters and the terminating zero

class TDrillMillExportInfo {
public:
    explicit TDrillMillExportInfo(int32_t Document) : Document(Document) {}
    void Transfer(int32_t Direction);
    void SetLayer(int32_t Index) { Layer = Index; }
    void SetHeader(std::string_view Text);
    // [Section] "Step" (default 0) and, WithReport, "Report" (default 1), each as 1 or 0.
    void LoadFromIni(std::string_view Section, bool WithReport);
    void SaveToIni(std::string_view Section, bool WithReport) const;

    int32_t Document;
    TGerbSettings Settings;
    int32_t Layer = 0;
    uint8_t Step = 0;
    uint8_t Report = 0;
    std::array<char, kNCHeaderSize> Header{};
    TCAMMillList MillList;
};

} // namespace dialogs
