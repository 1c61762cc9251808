/*
 * Starts and stops the bare engine around each test, and compares points with a tolerance.
 */
#include "support/EngineTest.h"

namespace Testing {

void EngineTest::SetUp()
{
    Start();
}

void EngineTest::TearDown()
{
    Stop();
    // Read after the stop, so exceptions logged while stopping count too, and each one is reported
    // as a failure of its own.
    for (const std::string& exception : TakeExceptions()) {
        ADD_FAILURE() << "An exception was logged: " << exception;
    }
}

testing::AssertionResult IsNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance)
{
    if (Engine::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace Testing
