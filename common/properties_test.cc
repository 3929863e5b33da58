#include "common/properties.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/foundation/json.h"
#include "platform/foundation/user_defaults.h"

namespace quoba::dudaruv {
namespace {

// The standard user defaults are shared by the whole test binary (a private
// file per binary); every test starts without a stored phase.
class PropertiesTest : public testing::Test {
 protected:
  void SetUp() override { deletePhase(); }
  void TearDown() override { deletePhase(); }

  foundation::UserDefaults& defaults() { return foundation::UserDefaults::standard(); }

  foundation::Json fileContents() {
    std::ifstream in(defaults().path(), std::ios::binary);
    return foundation::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  }
};

TEST_F(PropertiesTest, SetPhaseReachesTheFile) {
  EXPECT_EQ(phase(), std::nullopt);
  setPhase(Phase::Cbt);
  EXPECT_EQ(defaults().string(PhaseKey()), "Cbt");
  EXPECT_EQ(phase(), Phase::Cbt);

  // A fresh store on the same file sees it: the value is on disk.
  foundation::UserDefaults fresh(defaults().path());
  EXPECT_EQ(fresh.string(PhaseKey()), "Cbt");
  EXPECT_EQ(fileContents().at(PhaseKey()), "Cbt");

  setPhase(Phase::Production);
  fresh.reload();
  EXPECT_EQ(fresh.string(PhaseKey()), "Production");
  EXPECT_EQ(phase(), Phase::Production);
}

TEST_F(PropertiesTest, DeletePhaseForgetsIt) {
  setPhase(Phase::Sandbox);
  deletePhase();
  EXPECT_EQ(phase(), std::nullopt);
  EXPECT_EQ(defaults().string(PhaseKey()), std::nullopt);
  deletePhase();  // deleting again is harmless
  EXPECT_EQ(phase(), std::nullopt);
  EXPECT_FALSE(foundation::UserDefaults(defaults().path()).string(PhaseKey()).has_value());
}

TEST_F(PropertiesTest, StoredTextThatIsNotARawValueReadsAsNoPhase) {
  for (const char* text : {"cbt", "PRODUCTION", "", "Staging", " Dev"}) {
    defaults().set(text, PhaseKey());
    EXPECT_EQ(phase(), std::nullopt) << text;
  }
}

TEST_F(PropertiesTest, OtherEntriesAreLeftAlone) {
  defaults().set("app value", "app.key");
  setPhase(Phase::Dev);
  deletePhase();
  EXPECT_EQ(defaults().string("app.key"), "app value");
  defaults().removeObject("app.key");
}

}  // namespace
}  // namespace quoba::dudaruv
