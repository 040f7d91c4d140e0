// Every test of this program runs with unexpected boxes failing it instead of blocking:
// a real box would wait for a click that never comes. Tests that expect boxes record
// them with a BoxRecorder.
#include <gtest/gtest.h>

#include "platform/boxes.h"

namespace {

int FailOnUnexpectedBox(const char* text, const char* caption, UINT) {
    ADD_FAILURE() << "unexpected box \"" << (caption ? caption : "") << "\": " << (text ? text : "");
    return IDOK;
}

class UnexpectedBoxGuard : public ::testing::Environment {
public:
    void SetUp() override { SetMessageBoxRecorder(FailOnUnexpectedBox); }
};

::testing::Environment* const guard = ::testing::AddGlobalTestEnvironment(new UnexpectedBoxGuard);

} // namespace
