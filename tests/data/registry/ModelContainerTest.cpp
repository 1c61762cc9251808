/*
 * Checks that registering a model type creates nothing by itself: the instance comes with the
 * ModelContainer, and a type registered twice is still executed once.
 */
#include "data/registry/ModelContainer.h"

#include "support/EngineTest.h"

namespace Games::Scripts::Model {

using ModelContainerTest = Testing::EngineTest;

struct QuestModel final : BaseModel<QuestModel> {
    // The log text tells whether Instance() was already set when Execute ran.
    void Execute() override { Log::Info(Instance() == this ? "executed as the instance" : "executed too early"); }
};

TEST_F(ModelContainerTest, ARegisteredModelExistsFromTheContainersCreationOn)
{
    ModelContainer::Register<QuestModel>();
    ModelContainer::Register<QuestModel>();
    EXPECT_EQ(QuestModel::Instance(), nullptr);
    EXPECT_EQ(CountLogged("Null instance of Games::Scripts::Model::QuestModel - Init on start game"), 1);

    // The model must outlive the container that created it.
    Make<ModelContainer>().Object().Destroy();
    Step();
    EXPECT_NE(QuestModel::Instance(), nullptr);
    EXPECT_EQ(CountLogged("executed as the instance"), 1);
}

} // namespace Games::Scripts::Model
