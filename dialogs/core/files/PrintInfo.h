#pragma once
// The print settings of a document as the engine exchanges them.
#include <cstdint>

namespace dialogs {

class TPrintInfo {
public:
    explicit TPrintInfo(int32_t Document) : Document(Document) {}
    void Transfer(int32_t Direction);

    int32_t Document;
    int32_t Extents = 0;   // 1 the image extents, 0 the displayed area
    int32_t Color = 0;     // 1 colour, 0 black and white
    int32_t UserScale = 0; // 1 the user's scale, 0 fit to the page
    double Scale = 0;
    uint8_t CenterImage = 0;
    uint8_t PrintHeader = 0;
    uint8_t SeparatePage = 0;
    int32_t PageMode = 0; // 0 single, 1 double, 2 quadrant
};

} // namespace dialogs
