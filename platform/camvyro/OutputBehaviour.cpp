/*
 * Exchanges the output names and lists kept on a document, and the box kept on a view, with a
 * caller's buffers. A caller can ask for a list's upper index and then go through the entries from
 * 0 up to it. Entries can be replaced but not added here, since an index past the end is refused
 * in both directions.
 */
#include "platform/camvyro/OutputBehaviour.h"

namespace camvyro {

int32_t TOutputBehaviour::CAMAPI_QueryHeaderFolderNames(int32_t mode, int32_t handle, char* header,
                                                        char* folder) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    ExchangeText(mode, header, document->OutputFiles.Header);
    ExchangeText(mode, folder, document->OutputFiles.Folder);
    return 1;
}

int32_t TOutputBehaviour::CAMAPI_QueryListSize(int32_t kind, int32_t handle, int32_t* upper) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Cast before subtracting, so an empty list gives 0 - 1 = -1 in signed arithmetic.
    int32_t value = static_cast<int32_t>(document->OutputFiles.Lists[kind].size()) - 1;
    Exchange(kRead, upper, value);
    return 1;
}

int32_t TOutputBehaviour::CAMAPI_QueryStringsList(int32_t mode, int32_t handle, int32_t kind, int32_t index,
                                                  char* entry) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    std::vector<std::string>& list = document->OutputFiles.Lists[kind];
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return 0;
    ExchangeText(mode, entry, list[static_cast<size_t>(index)]);
    return 1;
}

int32_t TOutputBehaviour::CAMAPI_QueryViewData_BoundBox(int32_t mode, int32_t handle, int32_t* corner,
                                                        int32_t* size) {
    // The handle names a view here, not a document as in the other entries.
    TEngineView* view = Engine().View(handle);
    if (!view) return 0;
    TViewBoundBox& box = view->BoundBox;
    if (corner) Exchange(mode, &corner[0], box.CornerX), Exchange(mode, &corner[1], box.CornerY);
    if (size) Exchange(mode, &size[0], box.Width), Exchange(mode, &size[1], box.Height);
    return 1;
}

} // namespace camvyro
