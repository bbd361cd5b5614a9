#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cloud/value.h"

struct sqlite3;

namespace Nimbra::Backends::Local {

/// Documents in an SQLite file that several threads and processes may share. Failures throw std::runtime_error.
class DocumentDatabase {
public:
    using Document = Platform::Cloud::Document;

    /// A conditional write found the stored document changed, and wrote nothing.
    struct Conflict : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Tables that are kept elsewhere, such as the cloud's own when the game's documents live there.
    class SharedTables {
    public:
        virtual ~SharedTables() = default;
        virtual bool Holds(const std::string& table) const = 0;
        virtual std::optional<Document> Get(const std::string& table, const std::string& key) = 0;
        virtual void Put(const std::string& table, const std::string& key, const Document& document) = 0;
        /// Throws a Conflict where the stored document does not hold `expected` (see DocumentDatabase::PutIf).
        virtual void PutIf(const std::string& table, const std::string& key, const Document& document,
                           const Document& expected) = 0;
        virtual void Delete(const std::string& table, const std::string& key) = 0;
        virtual void DeleteAllOf(const std::string& userId) = 0;
    };

    explicit DocumentDatabase(const std::filesystem::path& file);

    /// From now on the tables that `tables` holds are read and written there. A transaction keeps others out of them
    /// too, but what it wrote there stays when it fails.
    void Share(std::unique_ptr<SharedTables> tables);

    std::optional<Document> Get(const std::string& table, const std::string& key);
    void Put(const std::string& table, const std::string& key, const Document& document);
    /// Writes the document where each attribute of `expected` still holds that value in the stored one (a null value
    /// for one that is absent, as in a document that is not there); otherwise throws a Conflict.
    void PutIf(const std::string& table, const std::string& key, const Document& document, const Document& expected);
    /// Writes a document that more than one writer changes, as read and then changed: only where the store still holds
    /// the revision that it was read at, and raised by one, which `document` then holds too. Otherwise throws a
    /// Conflict, upon which the caller reads again and works its change out afresh.
    void PutRevised(const std::string& table, const std::string& key, Document& document);
    void Delete(const std::string& table, const std::string& key);
    /// Deletes, in every table, the documents whose key is the user's id or starts with it and "_".
    void DeleteAllOf(const std::string& userId);
    /// Of a table kept here, deletes the documents whose key starts with `prefix` but the `count` written last.
    void KeepNewest(const std::string& table, const std::string& prefix, size_t count);
    /// Whether the table is kept elsewhere (see Share), so that a transaction here does not hold back its writes.
    bool IsKeptElsewhere(const std::string& table);
    /// How many rows the statements so far have stepped over in full scans of a table: what a look-up costs apart
    /// from the machine's speed, and 0 where every statement went by the key's index.
    uint64_t RowsScanned();

    /// Runs `work` with everyone else kept out. When it throws, nothing it wrote is kept. Inside another transaction it
    /// is part of that one.
    void Transaction(const std::function<void()>& work);
    /// Called inside a transaction: runs `job` once it has been committed and the others are let in again, such as
    /// a slow call that should not hold them up. Nothing when it fails. A job that throws fails the transaction's
    /// caller, but what the transaction wrote stays.
    void AfterCommit(std::function<void()> job);

private:
    /// Gives the first column of the first row, if there is one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> values = {});

    SharedTables* SharedHolding(const std::string& table) const;

    std::recursive_mutex mutex;
    uint64_t rowsScanned = 0;
    std::unique_ptr<SharedTables> shared;
    std::vector<std::function<void()>> afterCommit;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Nimbra::Backends::Local
