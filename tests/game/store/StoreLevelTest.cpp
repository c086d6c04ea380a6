#include "game/store/CustomerManager.h"
#include "game/store/CustomerSlot.h"
#include "support/GameFixture.h"

namespace {

class StoreLevelTest : public testing_support::GameFixture {};

TEST_F(StoreLevelTest, AFreshLevelOpensOneSlotAndItsCustomerSitsDown) {
  Launch();
  StepSeconds(12.0);
  const auto slots = world->FindObjectsOfType<game::CustomerSlot>();
  ASSERT_EQ(slots.size(), 1u) << "a fresh save has one slot";
  EXPECT_NE(slots[0]->GetCurrentCustomer(), nullptr);
}

}  // namespace
