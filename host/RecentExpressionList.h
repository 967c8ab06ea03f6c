#pragma once
// The filter expressions a server's user typed recently, each with a description. Entry 0 is
// always "(All)"; at most 100 entries. The list reads the user's file at creation (or the
// example file that comes with the platform) and writes the registry copy and the user's
// file when it is freed.
//
// File names, for a module name M:
//   user file     <maker data folder>\MRecentFilters.Txt   (none without a maker folder)
//   example file  <host folder>System\ExampleMFilters.Txt
#include "host/RecentExpressionStore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

struct TRecentExpression {
    std::string Expression;
    std::string Description;
    bool IsAll = false;
};

inline constexpr size_t kMaxRecentExpressions = 100;

class TRecentExpressionList {
public:
    using TChangeHandler = std::function<void(TRecentExpressionList&)>;

    // Takes the module name from the process-wide server module.
    TRecentExpressionList();
    ~TRecentExpressionList();
    TRecentExpressionList(const TRecentExpressionList&) = delete;
    TRecentExpressionList& operator=(const TRecentExpressionList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(Items_.size()); }
    // Null outside 0 to Count() - 1.
    const TRecentExpression* GetExpression(int32_t index) const;
    // Nothing for an empty expression or when the list is full.
    void Add(const std::string& expression, const std::string& description);
    // Indexes outside the list are ignored.
    void Delete(int32_t index);
    void Move(int32_t from, int32_t to);
    void AddChangeHandler(TChangeHandler handler) { ChangeHandlers_.push_back(std::move(handler)); }

    void LoadFromFile(const std::string& fileName);
    void SaveTo(TRecentExpressionStore& store) const;

    const std::string& ModuleName() const { return ModuleName_; }
    std::string SectionName() const;
    std::string UserFileName() const;
    std::string ExampleFileName() const;

private:
    void LoadCurrentFormat(const std::string& fileName);
    void LoadOldFormat(const std::string& fileName);

    std::vector<std::unique_ptr<TRecentExpression>> Items_;
    std::vector<TChangeHandler> ChangeHandlers_;
    std::string ModuleName_;
};

} // namespace host
