/*
 * Builds a complete HTML page in memory, one figure per row in the order given, and leaves writing
 * it out to the caller. Text from the rows is escaped before it enters the markup, while the fixed
 * head and tags go in as they stand.
 */
#include "tools/formshots/IndexPage.h"

namespace formshots {

namespace {

// Works in one pass over the input, so an ampersand it has just written is never escaped again.
// Single quotes pass through unchanged, so attributes filled from it must be delimited by double
// quotes.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

constexpr const char* kHead = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Forms</title>
<style>
body { font-family: sans-serif; background: #f4f4f4; }
figure { display: inline-block; vertical-align: top; margin: 12px; padding: 8px; background: #fff; }
figcaption { margin-top: 6px; } code { color: #555; }
</style></head><body>
<h1>Forms</h1>
)";

} // namespace

std::string IndexPage(const std::vector<TPictureRow>& rows) {
    std::string page = kHead;
    for (const TPictureRow& row : rows) {
        page += "<figure><img src=\"" + Escaped(row.FileName) + "\" alt=\"" + Escaped(row.ClassName) + "\">";
        page += "<figcaption>" + Escaped(row.Caption) + "<br><code>" + Escaped(row.ClassName) +
                "</code></figcaption>";
        page += "</figure>\n";
    }
    page += "</body></html>\n";
    return page;
}

} // namespace formshots
