#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/http.h"

namespace Nimbra::Backends::Local {

/// Ends a request with an error status. Nothing that the request has written is kept.
struct Refusal : std::runtime_error {
    static constexpr int Malformed = 400;
    static constexpr int Forbidden = 403;
    static constexpr int Conflict = 409;

    Refusal(int status, const std::string& reason) : runtime_error(reason), status(status) {}

    int status;
};

/// The fields of a request, and the path that it was sent to. The readers that demand a shape throw a Refusal. The form
/// notes which fields were asked for, present or not: those are what the answer rests on.
class Form {
public:
    Form(std::string path, Platform::Http::Fields fields) : path(std::move(path)), fields(std::move(fields)) {}

    const std::string& Path() const { return path; }
    const Platform::Http::Fields& All() const { return fields; }
    /// The fields asked for so far that the request has, in the order that it gives them.
    Platform::Http::Fields Read() const;

    bool Has(const std::string& name) const;
    /// Empty when the field is missing.
    std::string Text(const std::string& name) const;
    int Integer(const std::string& name, int least = INT32_MIN, int most = INT32_MAX) const;
    bool Flag(const std::string& name) const { return Integer(name, 0, 1) == 1; }
    /// For the fields that travel as Base64.
    std::string DecodedText(const std::string& name) const;
    int DecodedInteger(const std::string& name, int least = INT32_MIN) const;
    /// A field enciphered with the shared key; nothing when it is not.
    std::optional<std::string> Secret(const std::string& name, const std::string& base64Key) const;

private:
    std::string path;
    Platform::Http::Fields fields;
    mutable std::set<std::string> asked;
};

}  // namespace Nimbra::Backends::Local
