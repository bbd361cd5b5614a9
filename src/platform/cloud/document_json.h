#pragma once

#include "platform/cloud/value.h"
#include "platform/json.h"

/// Documents as typed JSON, such as {"Name": {"S": "Ada"}}: the wire's form, and that of the embedded store.
namespace Nimbra::Platform::Cloud {

Json DocumentToJson(const Document& document);
/// A value of a type that is not known reads as Null.
Document DocumentFromJson(const Json& json);

}  // namespace Nimbra::Platform::Cloud
