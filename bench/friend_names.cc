// Prints the nicknames of the friends the picker benchmarks generate
// (generatedFriends(count, 7), as BM_LoadFriends loads them) as one JSON
// array on standard output, for bench/es_hangul_compare.mjs. Not a
// benchmark itself: `make bench` does not run it.
//
//   friend_names [count]    count defaults to 10000
#include <cstdlib>
#include <iostream>

#include "platform/foundation/json.h"
#include "testing/picker_fixtures.h"

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (count <= 0) {
    std::cerr << "usage: friend_names [count > 0]\n";
    return 2;
  }
  foundation::Json names = foundation::Json::array();
  for (const foundation::Json& entry : quoba::testing::generatedFriends(count, 7)) {
    names.push_back(entry.at("profile_nickname"));
  }
  std::cout << names.dump() << '\n';
  return 0;
}
