#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/value.h"

struct sqlite3;

namespace Nimbra::Backends::Local {

/// Documents in an SQLite file that several threads and processes may share. Failures throw std::runtime_error.
class DocumentDatabase {
public:
    using Document = Platform::Cloud::Document;

    explicit DocumentDatabase(const std::filesystem::path& file);

    std::optional<Document> Get(const std::string& table, const std::string& key);
    void Put(const std::string& table, const std::string& key, const Document& document);
    void Delete(const std::string& table, const std::string& key);
    /// Deletes, in every table, the documents whose key is the user's id or starts with it and "_".
    void DeleteAllOf(const std::string& userId);

    /// Runs `work` with everyone else kept out. When it throws, nothing it wrote is kept.
    void Transaction(const std::function<void()>& work);

private:
    /// Gives the first column of the first row, if there is one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> values = {});

    std::recursive_mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Nimbra::Backends::Local
