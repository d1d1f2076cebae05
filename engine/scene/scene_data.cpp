/*
 * Turns scene text into a SceneNodeData tree in two passes. parse_scene first drives the JSON
 * parser through ErrorKeepingSax, where a syntax error or too much nesting ends the run with no
 * result. Reader then walks the finished document from the root down, node() and children()
 * calling each other, and appends problems to the caller's list instead of stopping. A malformed
 * member falls back to an empty value and a refused child is dropped with its subtree, while its
 * siblings are still read. The scene resolver uses child_path and is_node_name too, so both name
 * nodes alike.
 */
#include "engine/scene/scene_data.h"

#include <nlohmann/detail/input/json_sax.hpp>

#include "engine/scene/prop_value.h"

namespace engine {
namespace {

// Builds the document like the library's own parser, but keeps the parse error's
// text (with its line and column) instead of throwing it, and stops at nesting that
// would exhaust the stack when the document is copied.
class ErrorKeepingSax {
  public:
    // False turns off the builder's own throwing; a syntax error arrives in parse_error() below
    // instead.
    explicit ErrorKeepingSax(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) {
        return dom_.number_float(v, s);
    }
    bool string(std::string& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    // The depth test runs before the builder opens the container, so a refused level is not added
    // to the document.
    bool start_object(std::size_t n) { return deeper() && dom_.start_object(n); }
    bool key(std::string& k) { return dom_.key(k); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return deeper() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    // The parser calls this on a syntax error, and returning false ends the parse. The library's
    // text starts with a tag such as "[json.exception.parse_error.101] "; cutting through the
    // first "] " leaves the part that begins "parse error at line".
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        if (auto close = error_.find("] "); error_.starts_with("[json.") && close != error_.npos)
            error_.erase(0, close + 2);
        return false;
    }

    const std::string& error() const { return error_; }

  private:
    // Counts the containers now open, objects and arrays alike; end_object() and end_array() count
    // back down, so siblings do not add up. Returning false stops the parser without a call to
    // parse_error(), so the text set here is the one reported.
    bool deeper() {
        if (++depth_ <= MAX_JSON_DEPTH) return true;
        error_ = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::string error_;
    int depth_ = 0;
};

// The keys Reader looks up. A new key has to be added here as well, or node() reports it as
// unknown even though it is read.
const char* const KNOWN_KEYS[] = {"type",     "name",     "groups",   "props",
                                  "children", "instance", "overrides"};

bool known_key(std::string_view key) {
    for (const char* k : KNOWN_KEYS)
        if (key == k) return true;
    return false;
}

class Reader {
  public:
    explicit Reader(std::vector<SceneIssue>& issues) : issues_(issues) {}

    // Reads one node and, through children(), all below it. The root has depth 0, so a node 128
    // levels below it is still read and one at 129 is refused. An empty result means the node is
    // left out; for the root, that makes the whole parse empty.
    std::optional<SceneNodeData> node(const Json& j, const std::string& path, int depth) {
        if (depth > MAX_SCENE_DEPTH) {
            issue(path, "nested deeper than " + std::to_string(MAX_SCENE_DEPTH) + " levels");
            return std::nullopt;
        }
        if (!j.is_object()) {
            issue(path, "a node must be an object, not " + describe_json(j));
            return std::nullopt;
        }
        SceneNodeData out;
        for (const auto& [key, value] : j.items())
            if (!known_key(key)) issue(path, "unknown key \"" + key + "\" ignored");
        out.instance = text(j, "instance", path);
        out.type = text(j, "type", path);
        // After this check and the next, exactly one of `type` and `instance` is set, which lets
        // the resolver choose its path by looking at `instance` alone.
        if (!out.type.empty() && !out.instance.empty()) {
            issue(path, "\"type\" ignored on an instance: the instanced root's type stands");
            out.type.clear();
        }
        if (out.type.empty() && out.instance.empty()) {
            issue(path, "no \"type\" or \"instance\"; made a plain Node");
            out.type = "Node";
        }
        out.name = name(j, path);
        out.groups = groups(j, path);
        out.props = object(j, "props", path);
        out.overrides = overrides(j, path);
        children(j, path, depth, out);
        return out;
    }

  private:
    void issue(const std::string& path, std::string message) {
        issues_.push_back({path, std::move(message)});
    }

    // Gives an empty string both for an absent key and for a value of the wrong type, so a "type"
    // of 5 is reported here and then once more in node() as missing, unless there is an
    // "instance".
    std::string text(const Json& j, const char* key, const std::string& path) {
        const Json* v = find_member(j, key);
        if (!v) return {};
        if (!v->is_string()) {
            issue(path, std::string("\"") + key + "\" must be a string, not " + describe_json(*v));
            return {};
        }
        return v->get<std::string>();
    }

    // An empty result is not an error: the resolver picks the default name, since for an instance
    // that depends on a file not read yet.
    std::string name(const Json& j, const std::string& path) {
        std::string n = text(j, "name", path);
        if (!n.empty() && !is_node_name(n)) {
            issue(path, "name \"" + n + "\" cannot be used in node paths; default name used");
            return {};
        }
        return n;
    }

    // Keeps the file's order and any duplicates; the resolver drops repeats when it merges groups.
    std::vector<std::string> groups(const Json& j, const std::string& path) {
        std::vector<std::string> out;
        const Json* v = find_member(j, "groups");
        if (!v) return out;
        if (!v->is_array()) {
            issue(path, "\"groups\" must be an array of strings, not " + describe_json(*v));
            return out;
        }
        for (const auto& g : *v) {
            if (g.is_string() && !g.get_ref<const std::string&>().empty())
                out.push_back(g.get<std::string>());
            else
                issue(path, "group must be a non-empty string, not " + describe_json(g));
        }
        return out;
    }

    // Returns a copy, or an empty object when the key is absent or malformed, so callers can
    // iterate without a check.
    Json object(const Json& j, const char* key, const std::string& path) {
        const Json* v = find_member(j, key);
        if (!v) return Json::object();
        if (!v->is_object()) {
            issue(path, std::string("\"") + key + "\" must be an object, not " + describe_json(*v));
            return Json::object();
        }
        return *v;
    }

    Json overrides(const Json& j, const std::string& path) {
        Json all = object(j, "overrides", path);
        if (!all.empty() && !find_member(j, "instance")) {
            issue(path, "\"overrides\" ignored on a node that is not an instance");
            return Json::object();
        }
        Json out = Json::object();
        // Entries can be moved out because `all` is this function's own copy. Those kept are all
        // objects, which merge_props in the resolver counts on when it iterates their keys.
        for (auto& [target, props] : all.items()) {
            if (props.is_object())
                out[target] = std::move(props);
            else
                issue(path, "override of \"" + target + "\" must be an object of props, not " +
                                describe_json(props));
        }
        return out;
    }

    void children(const Json& j, const std::string& path, int depth, SceneNodeData& out) {
        const Json* v = find_member(j, "children");
        if (!v) return;
        if (!v->is_array()) {
            issue(path, "\"children\" must be an array, not " + describe_json(*v));
            return;
        }
        for (const auto& c : *v) {
            // The label serves messages alone and is taken before the child is checked, so even a
            // child that is not an object gets a path: "Table/?" for one under "Table".
            std::string label = c.is_object() ? display_name(c) : "?";
            if (auto child = node(c, child_path(path, label), depth + 1))
                out.children.push_back(std::move(*child));
        }
    }

    // Tries "name", then "type", the order in which the resolver names a plain node. An instance
    // without either cannot show its final name, which comes from the instanced root.
    static std::string display_name(const Json& c) {
        for (const char* key : {"name", "type"})
            if (const Json* v = find_member(c, key);
                v && v->is_string() && !v->get_ref<const std::string&>().empty())
                return v->get<std::string>();
        return "(instance)";
    }

    std::vector<SceneIssue>& issues_;
};

}  // namespace

// The root adds no prefix: "." and "Seat" give "Seat", while "Table" and "Seat" give "Table/Seat".
std::string child_path(std::string_view parent_path, std::string_view name) {
    if (parent_path.empty() || parent_path == ".") return std::string(name);
    std::string out(parent_path);
    out += '/';
    out += name;
    return out;
}

bool is_node_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::optional<SceneNodeData> parse_scene(std::string_view text, std::vector<SceneIssue>& issues) {
    Json root;
    ErrorKeepingSax sax(root);
    // The last two arguments demand that the whole text is one JSON value and that comments count
    // as errors, so text after the closing brace fails the parse.
    if (!Json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, true, false)) {
        issues.push_back({".", "not valid JSON: " + sax.error()});
        return std::nullopt;
    }
    return Reader(issues).node(root, ".", 0);
}

}  // namespace engine
