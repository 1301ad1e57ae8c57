// The recorded playthrough of the slice (tests/fixtures/playthrough/slice.input, made by
// mwplaybot) and a home folder that plays it on the build's own data.
#pragma once

#include <string>

#include "support/test_home.h"

// Links the build's data folder into `home` and writes settings for the 320 x 240 window.
// Returns "" or what went wrong.
std::string PrepareGameHome(TestHome* home);
// PrepareGameHome, then schedules every key and message of the recording.
std::string PreparePlaythrough(TestHome* home);
// The same for another recording, named by its path under tests/fixtures.
std::string PrepareRecording(TestHome* home, const std::string& fixture);
