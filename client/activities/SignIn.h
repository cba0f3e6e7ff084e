// The welfare hall's sign-in calendar: one cell "签到02" per day of the month with the day's
// rewards and its state (signed, signable, missed, to come); today's signable cell is the
// guide's node.
#pragma once

#include <cstdint>
#include <vector>

#include "client/activities/WelfareState.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

struct DataRow;

struct SignIn_Row {
    const DataRow* data = nullptr;
    int64_t get = 0;
    int64_t reach = 0;
};
inline constexpr const char* kSignCellLayout = "签到02";
inline constexpr int kSignButtonTag = 568;

const std::vector<SignIn_Row>& signInRows();
// The rows of the month of the date: the sign-in days of the table, with the kept masks.
void buildSignInRows(const LocalDate& month);
// A 28-7's sign-in masks: the rows take their elements, a built calendar is redrawn.
void updateSignInRows(const RewardMasks& masks);
// Builds the calendar list under the placeholder (or redraws it), scrolled to today's row.
void showCalendar(engine::Node* placeholder, const LocalDate& today);
void releaseCalendar();
engine::Node* signGuideNode();
// The calendar's held cell of row n (from 1), or null.
engine::Widget* calendarCell(int row);
void dropSignGuideNode();
// The guide's entry for the cell's sign button, at start-up.
void registerSignGuideButton();
void resetSignIn();

}  // namespace client
