#pragma once

#include <map>
#include <memory>
#include <string>

#include "backends/local/document_database.h"
#include "platform/json.h"

namespace Nimbra::Backends::Http {
class CurlClient;
}

namespace Nimbra::Backends::Aws {

/// The tables of a DynamoDB endpoint, for the local web service: it then keeps the game's documents where the game
/// does. Each call waits for its answer; a failure throws std::runtime_error.
class DynamoTables : public Local::DocumentDatabase::SharedTables {
public:
    using Document = Platform::Cloud::Document;

    /// Learns which tables there are, and the key of each. Throws std::runtime_error when the endpoint cannot tell.
    DynamoTables(std::string endpoint, std::string region);
    ~DynamoTables() override;

    bool Holds(const std::string& table) const override { return keys.contains(table); }
    std::optional<Document> Get(const std::string& table, const std::string& key) override;
    void Put(const std::string& table, const std::string& key, const Document& document) override;
    void PutIf(const std::string& table, const std::string& key, const Document& document,
               const Document& expected) override;
    void Delete(const std::string& table, const std::string& key) override;
    void DeleteAllOf(const std::string& userId) override;

private:
    Platform::Json Addressed(const std::string& table, const std::string& key) const;
    Platform::Json Call(const std::string& operation, const Platform::Json& body);

    const std::string endpoint, region;
    std::unique_ptr<Http::CurlClient> client;
    /// The name of each table's key.
    std::map<std::string, std::string> keys;
};

}  // namespace Nimbra::Backends::Aws
