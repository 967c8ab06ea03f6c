/*
 * Loads a server module's filter expressions from a text file and writes them to the registry and
 * the user's file on destruction. The constructor takes the module name before it loads, because
 * the section and file names are built from it. Loading chooses between a keyed format and an
 * older one of blocks parted by empty lines; both pass their entries through Add, which enforces
 * the limit. SaveTo writes just the keyed format, so a list read from an old file is saved in the
 * new form.
 */
#include "host/RecentExpressionList.h"

#include "host/ExpressionEscaping.h"
#include "host/HostClient.h"
#include "host/HostModule.h"
#include "host/HostUtilities.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/FileSystem.h"
#include "platform/win/Paths.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/ProfileEditSession.h"
#include "platform/win/Registry.h"

#include <fstream>
#include <sstream>

namespace host {
namespace {

constexpr const char* kAllDescription = "(All)";
constexpr const char* kNewFileFormatKey = "NewFileFormat";
constexpr const char* kCountKey = "RecentExpressionCount";
constexpr const char* kExpressionKey = "RecentExpression";
constexpr const char* kDescriptionKey = "RecentDescription";
// The exact forms of texts the platform's keys cannot carry (ExpressionEscaping.h).
constexpr const char* kExactExpressionKey = "RecentExpressionText";
constexpr const char* kExactDescriptionKey = "RecentDescriptionText";

// Lone carriage returns and line feeds become pairs, which the platform's escaping knows.
std::string PairedLineBreaks(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A pair already present is copied as one break, its line feed skipped: "a\nb\r\nc"
        // becomes "a\r\nb\r\nc".
        bool pair = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (pair || text[i] == '\r' || text[i] == '\n') {
            out.append("\r\n");
            i += pair ? 1 : 0;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

// A text under its platform key, and under its exact key when the platform key loses it.
void WriteText(TRecentExpressionStore& store, const std::string& section, const std::string& key,
               const std::string& exactKey, const std::string& platformForm, bool exact,
               const std::string& text) {
    store.WriteString(section, key, platformForm);
    if (!exact) store.WriteString(section, exactKey, PercentEncode(text));
}

std::string ReadText(const std::string& fileName, const std::string& section, const std::string& key,
                     const std::string& exactKey, bool unescape) {
    // The exact key wins over the platform key, so one left from an earlier save would hide newer
    // text; SaveTo prevents that by erasing the section first.
    std::string exact = win::ReadProfileString(fileName, section, exactKey, "");
    if (!exact.empty()) return PercentDecode(exact);
    std::string stored = win::ReadProfileString(fileName, section, key, "");
    return unescape ? UnescapeExpression(stored) : stored;
}

std::vector<std::string> TextLines(const std::string& fileName) {
    std::ifstream in(win::ResolvePath(fileName), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    std::vector<std::string> lines;
    std::string line;
    // A pair, a lone carriage return and a lone line feed each end one line, so "a\r\n\r\nb" gives
    // "a", an empty line and "b".
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] != '\r' && all[i] != '\n') {
            line.push_back(all[i]);
            continue;
        }
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

} // namespace

TRecentExpressionList::TRecentExpressionList() {
    // Pushed directly, since Add refuses an empty expression.
    Items_.push_back(std::make_unique<TRecentExpression>(TRecentExpression{"", kAllDescription, true}));
    if (auto module = GetServerModule()) ModuleName_ = module->GetModuleName();
    std::string userFile = UserFileName();
    if (win::FileExists(userFile))
        LoadFromFile(userFile);
    else
        LoadFromFile(ExampleFileName());
}

// Each store is written once, not once per expression.
TRecentExpressionList::~TRecentExpressionList() {
    {
        // Declared before the store, the batch ends after SaveTo and before the file is written.
        win::RegistryEditSession batch;
        TRegistryExpressionStore registry;
        SaveTo(registry);
    }
    std::string userFile = UserFileName();
    if (userFile.empty()) return;
    win::ProfileEditSession batch(userFile);
    TIniExpressionStore file(userFile);
    SaveTo(file);
}

// The list keeps ownership. Entries live on the heap, so a returned pointer survives Add and Move
// but not the deletion of its entry.
const TRecentExpression* TRecentExpressionList::GetExpression(int32_t index) const {
    return index >= 0 && index < Count() ? Items_[index].get() : nullptr;
}

void TRecentExpressionList::Add(const std::string& expression, const std::string& description) {
    // "(All)" counts towards the limit of 100, which leaves room for 99 typed expressions.
    // Duplicates are not looked for.
    if (expression.empty() || Items_.size() >= kMaxRecentExpressions) return;
    Items_.push_back(std::make_unique<TRecentExpression>(TRecentExpression{expression, description, false}));
}

void TRecentExpressionList::Delete(int32_t index) {
    if (index >= 0 && index < Count()) Items_.erase(Items_.begin() + index);
}

// The target is the index the entry has afterwards: with (All), A, B, C, Move(1, 3) gives (All),
// B, C, A. Handlers run once the list is complete again, and not for a refused move.
void TRecentExpressionList::Move(int32_t from, int32_t to) {
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count()) return;
    std::unique_ptr<TRecentExpression> moved = std::move(Items_[from]);
    Items_.erase(Items_.begin() + from);
    Items_.insert(Items_.begin() + to, std::move(moved));
    for (const TChangeHandler& handler : ChangeHandlers_) handler(*this);
}

std::string TRecentExpressionList::SectionName() const {
    return "Recent " + ModuleName_ + " Filter Expressions";
}

std::string TRecentExpressionList::UserFileName() const {
    std::string folder;
    GetMakerDataFolder(folder);
    return folder.empty() ? std::string() : folder + "\\" + ModuleName_ + "RecentFilters.Txt";
}

std::string TRecentExpressionList::ExampleFileName() const {
    return HostFolder() + "System\\Example" + ModuleName_ + "Filters.Txt";
}

// Adds to the entries already present; neither loader clears the list.
void TRecentExpressionList::LoadFromFile(const std::string& fileName) {
    if (!win::FileExists(fileName)) return;
    if (win::EqualsNoCase(win::ReadProfileString(fileName, SectionName(), kNewFileFormatKey, ""), "True"))
        LoadCurrentFormat(fileName);
    else
        LoadOldFormat(fileName);
}

void TRecentExpressionList::LoadCurrentFormat(const std::string& fileName) {
    const std::string section = SectionName();
    int32_t count = win::ReadProfileInteger(fileName, section, kCountKey, 0);
    // Entries past a full list would be dropped anyway.
    for (int32_t n = 1; n <= count && Items_.size() < kMaxRecentExpressions; ++n) {
        std::string number = std::to_string(n);
        // The count includes "(All)", which has no keys of its own: number 1 reads as empty and
        // Add drops it.
        Add(ReadText(fileName, section, kExpressionKey + number, kExactExpressionKey + number, true),
            ReadText(fileName, section, kDescriptionKey + number, kExactDescriptionKey + number, false));
    }
}

void TRecentExpressionList::LoadOldFormat(const std::string& fileName) {
    std::string pending;
    for (const std::string& line : TextLines(fileName)) {
        if (!line.empty()) {
            // The lines of one block are joined by a carriage return and line feed into one
            // expression; repeated empty lines add nothing, as Add drops an empty text.
            pending += (pending.empty() ? "" : "\r\n") + line;
            continue;
        }
        Add(pending, "");
        pending.clear();
    }
    // The last expression counts also without an empty line after it.
    Add(pending, "");
}

void TRecentExpressionList::SaveTo(TRecentExpressionStore& store) const {
    const std::string section = SectionName();
    store.EraseSection(section);
    store.WriteString(section, kNewFileFormatKey, "True");
    store.WriteString(section, kCountKey, std::to_string(Items_.size()));
    for (size_t i = 1; i < Items_.size(); ++i) {
        const TRecentExpression& entry = *Items_[i];
        // Numbers start at 2: with two typed expressions the count is 3 and the keys end in 2 and
        // 3.
        std::string number = std::to_string(i + 1);
        std::string escaped = EscapeExpression(PairedLineBreaks(entry.Expression));
        // Compared with the original text, not the paired one, so an expression whose lone breaks
        // were changed also gets its exact key.
        bool expressionExact = ReadsBackAsWritten(escaped) && UnescapeExpression(escaped) == entry.Expression;
        WriteText(store, section, kExpressionKey + number, kExactExpressionKey + number, escaped,
                  expressionExact, entry.Expression);
        // Descriptions are not escaped: the platform key gets them on one line, while the test is
        // made on the unchanged text.
        WriteText(store, section, kDescriptionKey + number, kExactDescriptionKey + number,
                  WithoutLineBreaks(entry.Description), ReadsBackAsWritten(entry.Description),
                  entry.Description);
    }
}

} // namespace host
