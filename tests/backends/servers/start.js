// Usage: node start.js FOLDER [game]
// Starts both stand-ins on free loopback ports, prints their ports, and ends when whoever started it closes its
// standard input. By default they hold an empty table "Things" and an empty bucket "saves". With "game" they hold the
// game's own empty tables and buckets instead, and a third port answers the exchange of an identity for credentials.
const dynalite = require("dynalite");
const S3rver = require("s3rver");
const http = require("http");

const kContract = {
  tables: { Things: "ID" },
  buckets: ["saves"],
};
const kGame = {
  tables: {
    User: "ID",
    UserMeta: "ID",
    SaveState: "S_ID",
    LifeTimeChat: "SID",
    LifeTimePhone: "SID",
    LifeTimeGuest: "ID",
    LifeTimePhoto: "ID",
  },
  buckets: ["nimbra-saves", "nimbra-saves-tw"],
};
// The key that s3rver knows. The game runs on a virtual clock of its own, so the credentials never run out.
const kCredentials = { AccessKeyId: "S3RVER", SecretKey: "S3RVER", SessionToken: "local", Expiration: 4102444800 };

function createTable(port, name, key) {
  const headers = {
    "Content-Type": "application/x-amz-json-1.0",
    "X-Amz-Target": "DynamoDB_20120810.CreateTable",
    "X-Amz-Date": "20300301T090000Z",
    Authorization: "AWS4-HMAC-SHA256 Credential=setup, SignedHeaders=host, Signature=none",
  };
  const table = {
    TableName: name,
    AttributeDefinitions: [{ AttributeName: key, AttributeType: "S" }],
    KeySchema: [{ AttributeName: key, KeyType: "HASH" }],
    ProvisionedThroughput: { ReadCapacityUnits: 1, WriteCapacityUnits: 1 },
  };
  return new Promise((resolve, reject) => {
    const answered = (response) => (response.statusCode === 200 ? resolve() : reject(new Error(response.statusMessage)));
    http.request({ host: "127.0.0.1", port, method: "POST", headers }, answered).end(JSON.stringify(table));
  });
}

/// Hands the same credentials to any identity that brings a token: on this machine the local web service vouches.
function answerIdentities(request, response) {
  let body = "";
  request.on("data", (part) => (body += part));
  request.on("end", () => {
    let asked = {};
    try {
      asked = JSON.parse(body);
    } catch {}
    const tokens = Object.values(asked.Logins || {});
    const isExchange = request.headers["x-amz-target"] === "AWSCognitoIdentityService.GetCredentialsForIdentity";
    const isKnown = isExchange && asked.IdentityId && tokens.length === 1 && tokens[0];
    response.writeHead(isKnown ? 200 : 400, { "Content-Type": "application/x-amz-json-1.1" });
    response.end(JSON.stringify(isKnown ? { IdentityId: asked.IdentityId, Credentials: kCredentials }
                                        : { message: "Invalid login token." }));
  });
}

async function main() {
  process.stdin.on("end", () => process.exit()).resume();
  const isGame = process.argv[3] === "game";
  const wanted = isGame ? kGame : kContract;

  const documents = dynalite({ createTableMs: 0 });
  await new Promise((resolve) => documents.listen(0, "127.0.0.1", resolve));
  for (const [name, key] of Object.entries(wanted.tables)) await createTable(documents.address().port, name, key);

  // The local web service signs with a key of its own, which s3rver has to know as well as its own.
  require("s3rver/lib/models/account").DUMMY_ACCOUNT.createKeyPair("nimbra-local-web", "nimbra-local-web");
  const objects = await new S3rver({
    address: "127.0.0.1",
    port: 0,
    silent: true,
    directory: process.argv[2],
    configureBuckets: wanted.buckets.map((name) => ({ name })),
  }).run();
  const ports = [documents.address().port, objects.port];

  if (isGame) {
    const identities = http.createServer(answerIdentities);
    await new Promise((resolve) => identities.listen(0, "127.0.0.1", resolve));
    ports.push(identities.address().port);
  }
  console.log(...ports);
}

main();
