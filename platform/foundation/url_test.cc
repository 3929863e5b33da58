#include "platform/foundation/url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace foundation {
namespace {

struct ParseCase {
  std::string text;
  std::string scheme;
  std::string host;
  std::optional<std::uint16_t> port;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;
};

TEST(UrlTest, ParsesComponents) {
  const ParseCase cases[] = {
      {"https://api.quoba.example/v1/friends?limit=10#top", "https", "api.quoba.example",
       std::nullopt, "/v1/friends", "limit=10", "top"},
      {"HTTP://API.Quoba.Example:8080", "http", "api.quoba.example", 8080, "", std::nullopt,
       std::nullopt},
      {"http://127.0.0.1:65535/a%20b", "http", "127.0.0.1", 65535, "/a%20b", std::nullopt,
       std::nullopt},
      {"http://[::1]:4321/p?", "http", "[::1]", 4321, "/p", "", std::nullopt},
      {"http://[::1]/", "http", "[::1]", std::nullopt, "/", std::nullopt, std::nullopt},
      {"https://user:secret@host.example/x", "https", "host.example", std::nullopt, "/x",
       std::nullopt, std::nullopt},
      // The user part ends at the last '@': the host is the one a client connects to.
      {"https://a@b@host.example", "https", "host.example", std::nullopt, "", std::nullopt,
       std::nullopt},
      {"http://h?q=1", "http", "h", std::nullopt, "", "q=1", std::nullopt},
      {"http://h#f?not-a-query", "http", "h", std::nullopt, "", std::nullopt, "f?not-a-query"},
      {"custom+app.v2://host", "custom+app.v2", "host", std::nullopt, "", std::nullopt,
       std::nullopt},
      // Only the scheme and the host are lower-cased.
      {"HTTPS://Me@CDN.Example:443/Pic/A.PNG?Size=L#Top", "https", "cdn.example", 443,
       "/Pic/A.PNG", "Size=L", "Top"},
      {"http://h/#", "http", "h", std::nullopt, "/", std::nullopt, ""},
      {"http://h?#", "http", "h", std::nullopt, "", "", ""},
      {"http://h/a?b?c#d#e", "http", "h", std::nullopt, "/a", "b?c", "d#e"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<URL> url = URL::parse(c.text);
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->absoluteString(), c.text);
    EXPECT_EQ(url->scheme(), c.scheme);
    EXPECT_EQ(url->host(), c.host);
    EXPECT_EQ(url->port(), c.port);
    EXPECT_EQ(url->path(), c.path);
    EXPECT_EQ(url->query(), c.query);
    EXPECT_EQ(url->fragment(), c.fragment);
    const URL copy = *url;  // a copy has its own text
    EXPECT_EQ(copy.host(), c.host);
    EXPECT_EQ(copy.query(), c.query);
  }
}

TEST(UrlTest, RejectsMalformedText) {
  const std::string cases[] = {
      "",
      "api.quoba.example/v1",     // no scheme
      "//api.quoba.example/v1",   // no scheme
      "https:api.quoba.example",  // no "//"
      "1http://host",             // scheme must start with a letter
      "https://",                 // no host
      "https:///path",            // no host
      "https://user@/path",       // no host after the user part
      "https://host:",            // empty port
      "https://host:http",        // port not a number
      "https://host:-1",
      "https://host:65536",   // port out of range
      "https://host:000080",  // too many digits
      "https://host:80:81",
      "https://[::1",  // unclosed IPv6 literal
      "https://[::1]x",
      "https://[host]",      // not an IPv6 literal
      "https://host name/",  // space in the host
      "https://host/a b",    // space in the path
      "https://host/a\tb",   // control character
      "https://host/\x7F",
      "https://host/caf\xC3\xA9",              // raw non-ASCII
      "https://evil.example\\@host.example/",  // backslash: hosts disagree between readers
      "https://host/{x}",
      "https://ho%73t/",  // escapes in a host name
  };
  for (const std::string& text : cases) {
    EXPECT_FALSE(URL::parse(text).has_value()) << testing::PrintToString(text);
  }
}

TEST(UrlTest, LoopbackHosts) {
  const std::pair<std::string, bool> cases[] = {
      {"http://127.0.0.1:8080/", true},
      {"http://127.255.3.4", true},
      {"http://localhost/", true},
      {"http://LOCALHOST", true},
      {"http://[::1]:9/", true},
      {"http://128.0.0.1/", false},
      {"http://127.0.0/", false},
      {"http://127.0.0.1.5/", false},
      {"http://127.0.0.256/", false},
      {"http://127.example/", false},
      {"http://localhost.example/", false},
      {"http://[::2]/", false},
  };
  for (const auto& [text, loopback] : cases) {
    const std::optional<URL> url = URL::parse(text);
    ASSERT_TRUE(url.has_value()) << text;
    EXPECT_EQ(url->isLoopback(), loopback) << text;
  }
}

TEST(PercentEncodingTest, EncodesAllButUnreservedAndRoundTrips) {
  EXPECT_EQ(percentEncode("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(percentEncode("a b+c&d=e/f?%"), "a%20b%2Bc%26d%3De%2Ff%3F%25");
  EXPECT_EQ(percentEncode("친"), "%EC%B9%9C");
  EXPECT_EQ(percentEncode(std::string("\0", 1)), "%00");

  const std::string samples[] = {
      "", "plain", "a b+c", "100%", "친구 목록 ✓", "{\"id\":[1,2]}", "🙂&=?#"};
  for (const std::string& text : samples) {
    EXPECT_EQ(percentDecode(percentEncode(text)), text);
    EXPECT_EQ(percentDecode(percentEncode(text), /*plusAsSpace=*/true), text);
  }
}

TEST(PercentEncodingTest, DecodesEscapesAndPlus) {
  EXPECT_EQ(percentDecode("a%20b%2bc%2B"), "a b+c+");
  EXPECT_EQ(percentDecode("%ec%b9%9c"), "친");
  EXPECT_EQ(percentDecode("a+b"), "a+b");
  EXPECT_EQ(percentDecode("a+b", /*plusAsSpace=*/true), "a b");
}

TEST(PercentEncodingTest, MalformedEscapesOrNonUtf8YieldNoValue) {
  const std::string cases[] = {"%",    "abc%", "%4",  "%G1",    "%1G",
                               "%%20", "%FF",  "%C3", "%C0%AF", "%ED%A0%80"};
  for (const std::string& text : cases) {
    EXPECT_EQ(percentDecode(text), std::nullopt) << text;
  }
}

TEST(PercentEncodingTest, FormEncodesFieldsInOrder) {
  EXPECT_EQ(formEncode({}), "");
  EXPECT_EQ(formEncode({{"b", "x y"}, {"a", "1&2"}, {"채팅 id", ""}}),
            "b=x%20y&a=1%262&%EC%B1%84%ED%8C%85%20id=");
}

TEST(UrlQueryTest, ItemsKeepOrderAndSkipWhatDoesNotDecode) {
  const std::optional<URL> url = URL::parse(
      "https://h/p?offset=%2B7&name=a%20b&flag&empty=&&x=%ZZ&%GG=1&name=second&plus=a+b&=v&eq=a=b");
  ASSERT_TRUE(url.has_value());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"offset", "+7"},   {"name", "a b"}, {"flag", ""}, {"empty", ""},
      {"name", "second"}, {"plus", "a+b"}, {"", "v"},    {"eq", "a=b"},
  };
  EXPECT_EQ(url->queryItems(), expected);

  const std::optional<std::map<std::string, std::string>> params = url->params();
  ASSERT_TRUE(params.has_value());
  EXPECT_EQ(params->at("name"), "a b");  // the first of repeated names wins
  EXPECT_EQ(params->at("flag"), "");
  EXPECT_EQ(params->count("x"), 0u);
  EXPECT_EQ(params->size(), 7u);
}

TEST(UrlQueryTest, ParamsDistinguishNoQueryFromEmptyQuery) {
  EXPECT_EQ(URL::parse("https://h/p")->params(), std::nullopt);
  EXPECT_TRUE(URL::parse("https://h/p")->queryItems().empty());
  EXPECT_EQ(URL::parse("https://h/p?")->params(), (std::map<std::string, std::string>{}));
  EXPECT_EQ(URL::parse("https://h/p?&&")->params(), (std::map<std::string, std::string>{}));
  EXPECT_EQ(URL::parse("https://h/p?a=1#b=2")->params(),
            (std::map<std::string, std::string>{{"a", "1"}}));
}

}  // namespace
}  // namespace foundation
