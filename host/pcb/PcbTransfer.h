#pragma once
// Texts of the model pass the editor as length-prefixed copies: written before the query, read
// back after it when it reads.
#include "platform/boardmill/PcbRecords.h"

#include <array>
#include <cstdint>
#include <string>

namespace host {

class TPcbTextField {
public:
    explicit TPcbTextField(std::string& text) : Text(text), Copy(PcbShortString(text)) {}
    TPcbTextField(const TPcbTextField&) = delete;
    TPcbTextField& operator=(const TPcbTextField&) = delete;
    TPcbShortString* Data() { return &Copy; }
    // Takes the editor's text when the query read.
    void Finish(uint8_t mode) {
        if (mode == 1) Text = PcbText(Copy);
    }

private:
    std::string& Text;
    TPcbShortString Copy;
};

template <size_t Count> class TPcbTextFields {
public:
    explicit TPcbTextFields(std::array<std::string, Count>& texts) : Texts(texts) {
        for (size_t i = 0; i < Count; ++i) Copies[i] = PcbShortString(texts[i]);
    }
    TPcbShortString* Data() { return Copies.data(); }
    void Finish(uint8_t mode) {
        if (mode == 1)
            for (size_t i = 0; i < Count; ++i) Texts[i] = PcbText(Copies[i]);
    }

private:
    std::array<std::string, Count>& Texts;
    std::array<TPcbShortString, Count> Copies{};
};

} // namespace host
