/*
 * Checks that a covered pointer hides presses and holds from Input while positions and releases
 * still pass, and that the block belongs to owners. The pointer is free again only when each owner
 * that blocked it has let go.
 */
#include "engine/input/Input.h"
#include "tests/support/HeadlessTest.h"

namespace {

using engine::Input;

class InputBlockTest : public test::HeadlessTest {
protected:
    static engine::InputState& State() { return Input::State(); }
    // Only the addresses of these two members count, as the identities of two owners; their values
    // are not read.
    const int m_cover = 0;
    const int m_otherCover = 0;
};

TEST_F(InputBlockTest, ABlockedPointerHidesPressesAndHoldsButLetsReleasesThrough) {
    State().BeginFrame();
    State().SetPointerBlocked(&m_cover, true);
    State().PointerDown({10, 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a press under the cover never reaches the game";
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 10.0f) << "the position is still known";

    State().BeginFrame();
    State().PointerUp({10, 20});
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "a release still ends whatever was grabbed";

    State().BeginFrame();
    State().SetPointerBlocked(&m_cover, false);
    State().PointerDown({10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "unblocked, presses come through again";
}

TEST_F(InputBlockTest, ThePointerStaysBlockedUntilEveryOwnerLetsGo) {
    State().SetPointerBlocked(&m_cover, true);
    // Owners are kept as a set, not counted: this second call needs no second release.
    State().SetPointerBlocked(&m_cover, true);
    State().SetPointerBlocked(&m_otherCover, true);
    State().SetPointerBlocked(&m_cover, false);
    EXPECT_TRUE(State().pointerBlocked()) << "one owner still covers the screen";
    State().SetPointerBlocked(&m_otherCover, false);
    EXPECT_FALSE(State().pointerBlocked()) << "an owner blocking twice lets go with one call";
}

}  // namespace
