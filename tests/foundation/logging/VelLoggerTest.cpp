/*
 * Checks two ways of logging: through the instance, which has a severity filter and an on/off
 * switch, and through static entry points, which write only in a build that has them compiled in.
 */
#include "foundation/logging/VelLogger.h"

#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using VelLoggerTest = Testing::EngineTest;

TEST_F(VelLoggerTest, TheFilterPassesWhatIsAsSevereAndTheSwitchStopsEverything)
{
    VelLogger& logger = VelLogger::Instance();
    const auto passed = [&] {
        std::string names;
        log.clear();
        logger.Log(LogType::Error, "error ");
        logger.Log(LogType::Assert, "assert ");
        logger.Log(LogType::Warning, "warning ");
        logger.Log(LogType::Log, "log ");
        logger.Log(LogType::Exception, "exception");
        for (const Testing::LogLine& line : log) {
            names += line.text;
        }
        return names;
    };

    // Errors, asserts and exceptions pass a filter set to Warning too; only the plain log line is
    // missing from the result.
    logger.SetLogFilter(LogType::Warning);
    EXPECT_EQ(passed(), "error assert warning exception");
    TakeExceptions();
    logger.SetEnableLog(false);
    EXPECT_EQ(passed(), "");
}

TEST_F(VelLoggerTest, TheStaticEntryPointsFollowTheBuild)
{
    VelLogger::LogError("diagnosis");
    EXPECT_EQ(CountLogged("diagnosis"), VelLogger::IS_COMPILED_IN ? 1 : 0);

    int evaluations = 0;
    // The argument has a side effect, so the count shows whether the macro drops the whole call,
    // argument included.
    VEL_LOG(LogError(std::to_string(++evaluations)));
    EXPECT_EQ(evaluations, VelLogger::IS_COMPILED_IN ? 1 : 0);
}

} // namespace
} // namespace Games::Scripts
