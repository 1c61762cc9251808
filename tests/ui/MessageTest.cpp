/*
 * Steps the toast and the notification bar through their timetables and reads position and opacity
 * at chosen moments. The waits add up within a test, so changing one shifts every check after it.
 */
#include "UiTest.h"
#include "ui/overlays/NotifyBar.h"
#include "ui/overlays/Toast.h"

namespace Testing {
namespace {

using MessageTest = UiTest;

TEST_F(MessageTest, ANewToastReplacesTheOldAndPlaysInFull)
{
    Toast::Show("Old");
    StepSeconds(0.5F);
    Toast::Show("Not enough gold to upgrade castle!", 1.3F, 200);
    ASSERT_EQ(ToastItem::Instances().size(), 1U);
    const ToastItem& item = *ToastItem::Instances().front();
    // Position and opacity are packed into one vector: x, y, then alpha. The toast starts 100
    // units below its goal of 200, and invisible.
    EXPECT_TRUE(IsNear({item.rectTrs->AnchoredPosition(), item.group->Alpha()}, {0, 100, 0}));

    StepSeconds(1.5F);
    EXPECT_TRUE(IsNear({item.rectTrs->AnchoredPosition(), item.group->Alpha()}, {0, 200, 1}));
    EXPECT_TRUE(IsNear(item.Object().LocalScale(), Vector3(1)));
    EXPECT_GT(item.rectTrs->Size().x, item.toastTxt->PreferredSize().x);
    EXPECT_LT(item.rectTrs->Size().x, REFERENCE_SIZE.x);

    // This makes 1.6 seconds since the second call. The half second that the old toast had already
    // played does not count.
    StepSeconds(0.1F);
    EXPECT_TRUE(ToastItem::Instances().empty());
}

TEST_F(MessageTest, NotificationsEnterInTurnAndAtMostTwoStay)
{
    const auto rows = [this] {
        Events shown;
        for (const NotifyBarItem* row : stage->toasts.Object().FindAllInChildren<NotifyBarItem>()) {
            // Rows still on their way in are left out, since their position is not settled yet.
            if (row->IsCompleteMoveShow()) {
                shown.push_back(row->txtDes->Text() + std::to_string(RoundToInt(row->content->AnchoredPosition().y)));
            }
        }
        return shown;
    };
    // The second time round the rows come back from the pool.
    for (int round = 0; round < 2; ++round) {
        for (const char* text : {"A ", "B ", "C "}) {
            NotifyBar::ShowNotify({MenuSprite("icon-coin"), text});
        }
        StepSeconds(0.3F);
        EXPECT_EQ(rows(), Events{"A -150"});
        StepSeconds(0.8F);
        // A has gone by now, B has moved up by 210 to make room, and C has taken the entry place
        // at -150.
        EXPECT_EQ(rows(), (Events{"B 60", "C -150"}));
        StepSeconds(2.2F);
        EXPECT_EQ(rows(), Events{});
    }
}

} // namespace
} // namespace Testing
