/*
 * Keeps documents as JSON text in one SQLite table, a row for each collection and key, and passes
 * calls for a shared table on to SharedTables instead. Statements go through Run, which prepares,
 * binds and steps one at a time under the mutex. The mutex is recursive, so the work of a
 * Transaction can call Get and Put on its own thread while other threads wait. Other processes are
 * held back by SQLite's write lock, which BEGIN IMMEDIATE takes. Jobs given to AfterCommit run
 * when the outermost transaction has let go of both.
 */
#include "backends/local/document_database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/cloud/document_json.h"
#include "platform/cloud/revision.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

namespace {

constexpr int kBusyMilliseconds = 10'000;

std::runtime_error Failure(sqlite3* connection) {
    return std::runtime_error(std::string("The document store failed: ") + sqlite3_errmsg(connection));
}

}  // namespace

DocumentDatabase::DocumentDatabase(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a connection even when opening fails. Owned before the status is
    // checked, it can still supply the message and is closed when the constructor throws.
    connection.reset(opened);
    if (status != SQLITE_OK) throw Failure(opened);
    // Set before the first statement, so that each one waits up to 10 seconds for another
    // process's lock instead of failing at once.
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    // In WAL mode this syncs the log at each commit, so that a committed transaction survives a
    // loss of power.
    Run("PRAGMA synchronous = FULL");
    Run("CREATE TABLE IF NOT EXISTS documents (collection TEXT, key TEXT, body TEXT NOT NULL, PRIMARY KEY (collection, "
        "key))");
}

void DocumentDatabase::Share(std::unique_ptr<SharedTables> tables) {
    const std::lock_guard lock(mutex);
    shared = std::move(tables);
}

// Call it with the mutex held, since Share may replace the tables. Null means that the table is
// kept in this file.
DocumentDatabase::SharedTables* DocumentDatabase::SharedHolding(const std::string& table) const {
    return shared && shared->Holds(table) ? shared.get() : nullptr;
}

std::optional<DocumentDatabase::Document> DocumentDatabase::Get(const std::string& table, const std::string& key) {
    const std::lock_guard lock(mutex);
    if (SharedTables* tables = SharedHolding(table)) return tables->Get(table, key);
    const auto body = Run("SELECT body FROM documents WHERE collection = ? AND key = ?", {table, key});
    if (!body) return std::nullopt;
    const std::optional<Json> json = ParseJson(*body);
    if (!json) throw std::runtime_error("A document of " + table + " is damaged");
    return Cloud::DocumentFromJson(*json);
}

void DocumentDatabase::Put(const std::string& table, const std::string& key, const Document& document) {
    const std::lock_guard lock(mutex);
    if (SharedTables* tables = SharedHolding(table)) return tables->Put(table, key, document);
    Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {table, key, JsonText(Cloud::DocumentToJson(document))});
}

void DocumentDatabase::PutIf(const std::string& table, const std::string& key, const Document& document,
                             const Document& expected) {
    const std::lock_guard lock(mutex);
    if (SharedTables* tables = SharedHolding(table)) return tables->PutIf(table, key, document, expected);
    // Comparing and writing need one transaction, or another process could change the document
    // between the two. A Conflict thrown in here rolls it back.
    Transaction([&] {
        const Document stored = Get(table, key).value_or(Document{});
        for (const auto& [name, value] : expected) {
            if (Cloud::Attribute(stored, name) != value) throw Conflict("The document has changed since it was read");
        }
        Put(table, key, document);
    });
}

void DocumentDatabase::PutRevised(const std::string& table, const std::string& key, Document& document) {
    Document revised = document;
    revised[Cloud::RevisionAttribute] = Cloud::NextRevision(document);
    PutIf(table, key, revised, Cloud::AtRevisionOf(document));
    // Only once the write has succeeded: after a Conflict the caller's document still has the
    // revision it came with.
    document = std::move(revised);
}

void DocumentDatabase::Delete(const std::string& table, const std::string& key) {
    const std::lock_guard lock(mutex);
    if (SharedTables* tables = SharedHolding(table)) return tables->Delete(table, key);
    Run("DELETE FROM documents WHERE collection = ? AND key = ?", {table, key});
}

void DocumentDatabase::DeleteAllOf(const std::string& userId) {
    const std::lock_guard lock(mutex);
    // When this throws, the rows in this file have not been touched yet.
    if (shared) shared->DeleteAllOf(userId);
    // In each table, a range of the key's index: from the id to the id and "`", the letter after "_"; the tables are
    // found a step at a time along the same index.
    Run("WITH RECURSIVE tables(name) AS (SELECT min(collection) FROM documents UNION ALL SELECT (SELECT "
        "min(collection) FROM documents WHERE collection > name) FROM tables WHERE name IS NOT NULL) DELETE FROM "
        "documents WHERE collection IN (SELECT name FROM tables WHERE name IS NOT NULL) AND key >= ?1 AND key < ?1 || "
        "'`' AND (key = ?1 OR key >= ?1 || '_')",
        {userId});
}

// With rowids 1 to 5 and a count of 3, the inner SELECT skips 5, 4 and 3 and finds 2, so 1 and 2
// are deleted. With three rows or fewer it finds nothing, the comparison with NULL holds for no
// row, and all of them stay.
void DocumentDatabase::KeepNewest(const std::string& table, const std::string& prefix, size_t count) {
    const std::lock_guard lock(mutex);
    if (SharedHolding(table)) throw std::logic_error("Only a table kept here can keep its newest documents");
    if (prefix.empty()) throw std::logic_error("The documents to keep need a prefix");
    // The key's range is the prefix and whatever follows it: below the prefix with its last byte raised.
    std::string end = prefix;
    // For the prefix "u1_" the end is "u1`", which sorts after every key that starts with "u1_".
    end.back() = static_cast<char>(end.back() + 1);
    // A document written replaces its row by a new one, which takes a rowid above all others.
    Run("DELETE FROM documents WHERE collection = ?1 AND key >= ?2 AND key < ?3 AND rowid <= (SELECT rowid FROM "
        "documents WHERE collection = ?1 AND key >= ?2 AND key < ?3 ORDER BY rowid DESC LIMIT 1 OFFSET CAST(?4 AS "
        "INTEGER))",
        {table, prefix, end, std::to_string(count)});
}

bool DocumentDatabase::IsKeptElsewhere(const std::string& table) {
    const std::lock_guard lock(mutex);
    return SharedHolding(table) != nullptr;
}

uint64_t DocumentDatabase::RowsScanned() {
    const std::lock_guard lock(mutex);
    return rowsScanned;
}

void DocumentDatabase::Transaction(const std::function<void()>& work) {
    std::vector<std::function<void()>> jobs;
    {
        const std::lock_guard lock(mutex);
        // Inside another transaction of this connection, which keeps everyone out already and ends it.
        if (!sqlite3_get_autocommit(connection.get())) return work();
        // Takes the write lock at once. A plain BEGIN would take it at the first write, which
        // fails without waiting if another process has written since this transaction first read.
        Run("BEGIN IMMEDIATE");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            // Otherwise the next transaction to commit would run the jobs of this failed one.
            afterCommit.clear();
            // SQLite ends a transaction by itself on some errors, such as a full disk. A ROLLBACK
            // would then fail too, and its exception would replace the first one.
            if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
            throw;
        }
        // Taken while the mutex is held but run after it is released, so that a job may start a
        // transaction of its own, with a list that starts out empty.
        jobs.swap(afterCommit);
    }
    for (const auto& job : jobs) job();
}

void DocumentDatabase::AfterCommit(std::function<void()> job) {
    // Waits for another thread's transaction to end, so that an open one seen below belongs to
    // this thread.
    const std::lock_guard lock(mutex);
    if (sqlite3_get_autocommit(connection.get())) throw std::logic_error("Only a transaction has a commit to wait for");
    afterCommit.push_back(std::move(job));
}

std::optional<std::string> DocumentDatabase::Run(const char* sql, std::initializer_list<std::string_view> values) {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) throw Failure(connection.get());
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const std::string_view value : values) {
        // SQLITE_STATIC makes no copy, so the values must outlive the statement, which is
        // finalized when this method returns. Positions count from 1.
        sqlite3_bind_text64(prepared, ++position, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    // One step carries a writing statement to its end. A query stops at its first row, and any
    // further rows are never read.
    const int status = sqlite3_step(prepared);
    rowsScanned += sqlite3_stmt_status(prepared, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
    if (status == SQLITE_DONE) return std::nullopt;
    if (status != SQLITE_ROW) throw Failure(connection.get());
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    // The length is asked for after the text, since it counts the bytes of the form the column was
    // last converted to.
    return std::string(text, sqlite3_column_bytes(prepared, 0));
}

}  // namespace Nimbra::Backends::Local
