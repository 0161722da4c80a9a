#pragma once
// The settings document of a network service this game talks to: a JSON file
// in the data folder when there is one, else a text resource of the game. The
// checks every such document shares (a plain host name, a port number, a key
// of lowercase hexadecimal digits) live here too, so that each service only
// names its fields.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class ServiceSettingsDocument {
public:
    // Reads `file_name` in the running engine's data folder, else the text
    // resource `resource`. found() is false when neither exists.
    static ServiceSettingsDocument Read(const std::string& file_name, const std::string& resource);

    bool found() const { return !from_.empty(); }
    // Where the document came from, for log lines ("/data/x.json", "the resource X").
    const std::string& from() const { return from_; }
    bool is_object() const { return json_.is_object(); }

    // Copies a string field into `out`; leaves `out` as it is when the field
    // is missing. A field of another kind leaves it too and is a problem().
    void read(const char* name, std::string& out);
    // Copies a number of seconds, above 0 and at most `max_seconds`, into
    // `out`; anything else in the field (a text such as "nan", 1e308) is a
    // problem() and leaves `out` as it is.
    void read_seconds(const char* name, double& out, double max_seconds);

    // The first reason the document cannot be used: "it is not a file" (a
    // folder under the file's name), "it cannot be read", "it is not a JSON
    // object", "its <field> is ..."; empty while there is none.
    const std::string& problem() const { return problem_; }

    // problem(), else why a service address read from this document cannot be
    // used ("its host is not a plain host name", "its port is not a port
    // number"), or empty when it can.
    std::string address_problem(const std::string& host, const std::string& port) const;

    static bool PlainHost(const std::string& host);
    static bool PlainPort(const std::string& port);
    static bool LowerHex(const std::string& text, std::size_t digits);

private:
    void note(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
    }
    std::string from_;
    std::string problem_;
    nlohmann::json json_;
};

} // namespace engine
