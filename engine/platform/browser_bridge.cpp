/*
 * Builds small scripts as text and, in the web build, runs them in the page to offer a download,
 * open a file chooser or exchange clipboard text. A pick takes several calls: `start_pick` clears
 * the page variable and opens the chooser, the chooser's event handlers later store an answer
 * there, and `poll_pick` collects it. The script builders and the answer parser compile on both
 * kinds of build, while the calls that need a page report failure or nothing elsewhere.
 */
#include "engine/platform/browser_bridge.h"

#include <nlohmann/json.hpp>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

// The poll answers with this mark before the text, and with nothing at all
// while the page variable is still null.
constexpr char ANSWER_MARK = '=';

// The result carries its own double quotes, so callers splice it in where a script expects an
// expression: a"b becomes "a\"b".
std::string js_string(std::string_view s) {
    // Invalid UTF-8 becomes U+FFFD rather than an exception.
    return nlohmann::json(std::string(s))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Joins the entries with commas before quoting, as the input's `accept` wants one string:
// {".json", ".txt"} gives ".json,.txt".
std::string js_accept(const std::vector<std::string>& accept) {
    std::string joined;
    for (const std::string& a : accept) joined += (joined.empty() ? "" : ",") + a;
    return js_string(joined);
}

}  // namespace

std::string BrowserBridge::download_script(std::string_view file_name, std::string_view text,
                                           std::string_view media_type) {
    // The object URL is revoked from a zero timeout, after the click has been dispatched; until
    // then the link still needs it.
    return "(function(){var b=new Blob([" + js_string(text) + "],{type:" + js_string(media_type) +
           "});var a=document.createElement('a');a.href=URL.createObjectURL(b);a.download=" +
           js_string(file_name) +
           ";a.style.display='none';document.body.appendChild(a);a.click();"
           "setTimeout(function(){URL.revokeObjectURL(a.href);a.remove();},0);})();";
}

std::string BrowserBridge::pick_script(const std::vector<std::string>& accept) {
    // Resetting the variable to null drops an answer nobody collected, so a new pick can't return
    // the previous file.
    return "(function(){window.__bwick_pick=null;var i=document.createElement('input');"
           "i.type='file';i.accept=" +
           js_accept(accept) +
           ";i.style.display='none';"
           "var done=function(t){window.__bwick_pick=t;i.remove();};"
           "i.addEventListener('change',function(){var f=i.files&&i.files[0];"
           "if(!f){done('');return;}f.text().then(done,function(){done('');});});"
           "i.addEventListener('cancel',function(){done('');});"
           "document.body.appendChild(i);i.click();})();";
}

std::string BrowserBridge::poll_script() {
    // Setting undefined after reading makes the next poll come back empty until another pick
    // answers.
    return "(function(){var v=window.__bwick_pick;if(v===null||v===undefined)return '';"
           "window.__bwick_pick=undefined;return '=' + String(v);})()";
}

// The mark keeps an empty answer apart from none: "=" gives "", "=abc" gives "abc", and "" gives
// nothing.
std::optional<std::string> BrowserBridge::read_poll_answer(std::string_view result) {
    if (result.empty() || result.front() != ANSWER_MARK) return std::nullopt;
    return std::string(result.substr(1));
}

#ifdef __EMSCRIPTEN__

bool BrowserBridge::available() {
    return true;
}

bool BrowserBridge::offer_download(std::string_view file_name, std::string_view text,
                                   std::string_view media_type) {
    emscripten_run_script(download_script(file_name, text, media_type).c_str());
    return true;
}

bool BrowserBridge::start_pick(const std::vector<std::string>& accept) {
    emscripten_run_script(pick_script(accept).c_str());
    return true;
}

std::optional<std::string> BrowserBridge::poll_pick() {
    // The returned pointer belongs to Emscripten's buffer, which a later call may reuse, so the
    // text is copied out at once.
    const char* result = emscripten_run_script_string(poll_script().c_str());
    return read_poll_answer(result ? result : "");
}

std::optional<std::string> BrowserBridge::clipboard_text() {
    const char* text = emscripten_run_script_string("String(Module.bwickClipboard || '')");
    return std::string(text ? text : "");
}

bool BrowserBridge::set_clipboard_text(const std::string& text) {
    EM_ASM({ Module.bwickSetClipboard(UTF8ToString($0)); }, text.c_str());
    return true;
}

#else

bool BrowserBridge::available() {
    return false;
}

bool BrowserBridge::offer_download(std::string_view, std::string_view, std::string_view) {
    return false;
}

bool BrowserBridge::start_pick(const std::vector<std::string>&) {
    return false;
}

std::optional<std::string> BrowserBridge::poll_pick() {
    return std::nullopt;
}

std::optional<std::string> BrowserBridge::clipboard_text() {
    return std::nullopt;
}

bool BrowserBridge::set_clipboard_text(const std::string&) {
    return false;
}

#endif

}  // namespace engine
