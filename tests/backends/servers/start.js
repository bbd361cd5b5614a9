// Usage: node start.js FOLDER
// Starts both stand-ins on free loopback ports with an empty table "Things" and an empty bucket "saves", prints the two
// ports, and ends when whoever started it closes its standard input.
const dynalite = require("dynalite");
const S3rver = require("s3rver");
const http = require("http");

function createTable(port) {
  const headers = {
    "Content-Type": "application/x-amz-json-1.0",
    "X-Amz-Target": "DynamoDB_20120810.CreateTable",
    "X-Amz-Date": "20300301T090000Z",
    Authorization: "AWS4-HMAC-SHA256 Credential=setup, SignedHeaders=host, Signature=none",
  };
  const table = {
    TableName: "Things",
    AttributeDefinitions: [{ AttributeName: "ID", AttributeType: "S" }],
    KeySchema: [{ AttributeName: "ID", KeyType: "HASH" }],
    ProvisionedThroughput: { ReadCapacityUnits: 1, WriteCapacityUnits: 1 },
  };
  return new Promise((resolve, reject) => {
    const answered = (response) => (response.statusCode === 200 ? resolve() : reject(new Error(response.statusMessage)));
    http.request({ host: "127.0.0.1", port, method: "POST", headers }, answered).end(JSON.stringify(table));
  });
}

async function main() {
  process.stdin.on("end", () => process.exit()).resume();

  const documents = dynalite({ createTableMs: 0 });
  await new Promise((resolve) => documents.listen(0, "127.0.0.1", resolve));
  await createTable(documents.address().port);

  const objects = await new S3rver({
    address: "127.0.0.1",
    port: 0,
    silent: true,
    directory: process.argv[2],
    configureBuckets: [{ name: "saves" }],
  }).run();
  console.log(documents.address().port, objects.port);
}

main();
