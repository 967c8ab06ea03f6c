#pragma once
// The user driver on a tree list: nodes are named by their text in column 0 and found among
// the shown rows (scrolled into view first, as a person scrolls to them); every action goes
// through the mouse at the node part's centre, so selection, hit tests and events run as for
// a person. A node or column that is not there fails with EDriverFailure.
#include "platform/ui/driver/DriverForm.h"
#include "platform/ui/packs/TreeList.h"

#include <string_view>

namespace ui::driver {

packs::TdxTreeList& findTreeList(Form& f, std::string_view list);
packs::TdxTreeListNode& findNode(Form& f, std::string_view list, std::string_view nodeText);

void clickNode(Form& f, std::string_view list, std::string_view nodeText,
               packs::TdxTreeListHitPart part = packs::htLabel, TShiftState shift = 0,
               TMouseButton button = mbLeft);
void doubleClickNode(Form& f, std::string_view list, std::string_view nodeText);
// Selects the nodes in order: the first by a plain click, the others with Ctrl held.
void selectNodes(Form& f, std::string_view list, std::initializer_list<std::string_view> nodeTexts);
void clickHeader(Form& f, std::string_view list, std::string_view columnCaption, TShiftState shift = 0);
// Drags the node onto another; an empty target drops below the last row.
void dragNode(Form& f, std::string_view list, std::string_view nodeText, std::string_view targetText);

} // namespace ui::driver
