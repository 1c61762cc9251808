// The fixture of a test on the bare engine. A logged exception that the test has not taken fails it.
#pragma once

#include "engine/scene/SceneObject.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

namespace Testing {

class EngineTest : public testing::Test, public Harness {
protected:
    // A fixture that needs other settings changes them in its constructor.
    void SetUp() override;
    void TearDown() override;

    // A new object that carries a T.
    template <class T>
    static T& Make(std::string name = "Object")
    {
        return Engine::SceneObject::Create(std::move(name)).Add<T>();
    }
};

testing::AssertionResult IsNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3F);

} // namespace Testing
