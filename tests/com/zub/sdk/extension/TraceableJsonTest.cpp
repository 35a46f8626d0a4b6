/*
 * Pins which JSON keys count as secret and how a record is masked for tracing: blank edits the
 * record in place and returns whether it replaced something, while text returns the masked JSON as
 * a string.
 */
#include "com/zub/sdk/extension/TraceableJson.h"

#include <gtest/gtest.h>

using com::zub::sdk::extension::TraceableJson;
using nlohmann::json;

TEST(TraceableJson, KeysThatNameThePlayerOrTheSessionAreSecret) {
  // Letter case, "_" and "-" make no difference, so "user_id" matches like "userID"; a bare "user"
  // or an empty key does not.
  for (const char* key : {"userID", "sdkUserID", "username", "sdkUsername", "token", "TOKEN", "UserId", "user_id",
                          "SDK-USER-ID", "accessToken", "refresh_token", "password", "uid"})
    EXPECT_TRUE(TraceableJson::isSecretKey(key)) << key;
  for (const char* key : {"isSuc", "propNumber", "msg", "videoResult", "user", "name", "roleLevel", ""})
    EXPECT_FALSE(TraceableJson::isSecretKey(key)) << key;
}

TEST(TraceableJson, SecretsAreBlankedAtAnyDepth) {
  json record = json::parse(R"({
    "isSuc": true,
    "Token": "T-1",
    "data": {"player": {"UserID": 77, "friends": [{"sdkUserName": "N-2"}, {"name": "kept"}]}},
    "list": [[{"access_token": {"nested": "T-3"}}]]
  })");
  // The whole value goes, whatever its type: the number 77 and the object under "access_token"
  // both become "***".
  EXPECT_TRUE(TraceableJson::blank(record));
  EXPECT_EQ(record, json::parse(R"({
    "isSuc": true,
    "Token": "***",
    "data": {"player": {"UserID": "***", "friends": [{"sdkUserName": "***"}, {"name": "kept"}]}},
    "list": [[{"access_token": "***"}]]
  })"));

  json plain = {{"propType", "Tips"}, {"propNumber", 1}};
  EXPECT_FALSE(TraceableJson::blank(plain));
  EXPECT_EQ(TraceableJson::text(json{{"a", {{"token", "x"}}}}), R"({"a":{"token":"***"}})");
}
