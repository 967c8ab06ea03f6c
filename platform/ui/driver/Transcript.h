#pragma once
// What the user driver did and saw, one line per step, in order:
//   show TEditAskBoxDlg EditAskBoxDlg 'Enter Value'
//   type Edit1 "top_copper"
//   click OKBtn
//   close TEditAskBoxDlg EditAskBoxDlg 'Enter Value' result 1
//   message 'Confirm' "Delete the layer?" [Yes No]
#include <string>
#include <string_view>
#include <vector>

namespace ui::driver {

class TTranscript {
public:
    void Add(std::string line) { Lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return Lines_; }
    // Every line followed by "\n".
    std::string Text() const;
    bool Contains(std::string_view fragment) const;
    void Clear() { Lines_.clear(); }

private:
    std::vector<std::string> Lines_;
};

} // namespace ui::driver
