#pragma once
// The Info tab: rows of a name and a value that the query and measure reports add, flat or
// grouped under header rows. Every row a report adds is also handed to the engine as an Info
// line ("name|value", level 0 for a header, 2 otherwise), so that the list can be rebuilt from
// the engine alone; the panel never reads its own rows back.
#include "platform/ui/packs/TreeList.h"

#include <cstdint>
#include <string>

namespace plotwise {

class TPLOTWISEPanel;

enum TInfoRowKind : uint8_t { kInfoHeader = 0, kInfoFlat = 1, kInfoChild = 2 };
// Levels of the Info lines the engine keeps.
inline constexpr int32_t kInfoHeaderLevel = 0;
inline constexpr int32_t kInfoRowLevel = 2;

// Splits "name|value" at its first "|"; without one the value is empty and the line stays whole.
void SplitInfoRow(std::string& line, std::string& value);

class TInfoList {
public:
    explicit TInfoList(TPLOTWISEPanel& panel);

    // nullptr for a kind other than the three.
    ui::packs::TdxTreeListNode* AddInfoRow(ui::packs::TdxTreeListNode* parent, const std::string& name,
                                           uint8_t kind, const std::string& value);
    // AddInfoRow, then the row's Info line to the engine.
    ui::packs::TdxTreeListNode* AddReportRow(ui::packs::TdxTreeListNode* parent, const std::string& name,
                                             uint8_t kind, const std::string& value);
    // The Info line of a row as the engine keeps it.
    void SendInfoLine(const std::string& name, const std::string& value, int32_t level);
    // An Info line that is just a text, without "|".
    void SendInfoText(const std::string& text, int32_t level);
    void ClearInfoList();
    void SetInfoTitle(const std::string& title);
    void LoadInfoReport(int32_t engineDocument);
    void RebuildInfoReport();

    void SetFlatMode();
    void SetGroupedMode();
    ui::packs::TdxTreeList& List() { return ListControl; }

private:
    TPLOTWISEPanel& Panel;
    ui::packs::TdxTreeList& ListControl;
};

} // namespace plotwise
