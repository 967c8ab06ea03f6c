#pragma once
// Every export of the library is a barrier: nothing its dialog raises (the class library's
// string-list and file errors and the like) crosses the C boundary. What is caught is shown in
// the platform's error box and the export answers its failure value.
#include <exception>
#include <type_traits>

namespace dialogs {

void ShowExportError(const char* message) noexcept;

template <class F> auto Guarded(F&& body, std::invoke_result_t<F&> failure) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        ShowExportError(error.what());
    } catch (...) {
        ShowExportError("internal error");
    }
    return failure;
}

template <class F> void Guarded(F&& body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        ShowExportError(error.what());
    } catch (...) {
        ShowExportError("internal error");
    }
}

} // namespace dialogs
