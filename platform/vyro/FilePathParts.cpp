/*
 * Cuts a path at two positions, the start of the name and the start of the extension, so that
 * folder, name and extension joined give the path again.
 */
#include "platform/vyro/FilePathParts.h"

namespace vyro {
namespace {

size_t NameStart(std::string_view path) {
    size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

size_t ExtStart(std::string_view path) {
    size_t dot = path.rfind('.');
    // A dot in a folder name does not count: "a.b/c" has no extension.
    return dot == std::string_view::npos || dot < NameStart(path) ? path.size() : dot;
}

} // namespace

std::string FileDirOf(std::string_view path) {
    return std::string(path.substr(0, NameStart(path)));
}

std::string FileBaseNameOf(std::string_view path) {
    size_t start = NameStart(path);
    return std::string(path.substr(start, ExtStart(path) - start));
}

std::string FileExtOf(std::string_view path) {
    return std::string(path.substr(ExtStart(path)));
}

} // namespace vyro
